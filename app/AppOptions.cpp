/*
 * Reads the command line in one pass from left to right and keeps the matching usage text. A word
 * that cannot be accepted puts a message in error, which also ends the loop; options read before
 * it stay set. Callers must therefore check error before relying on the rest.
 */
#include "app/AppOptions.h"

#include <cstdlib>

namespace App {

const char* Usage() {
    return "usage: bowling [--headless] [--autoplay] [--fast] [--frames N] [--seconds S]\n"
           "               [--seed N] [--data-dir DIR] [--content DIR] [--open-debugger]\n"
           "               [--reachability none|carrier|lan] [--log-screen-texts]\n"
           "               [--draw-every N]\n";
}

// The list must not include the program name: the first word is parsed like any other and would be
// reported as an unknown argument.
AppOptions ParseOptions(const std::vector<std::string>& args) {
    AppOptions o;
    // Moves i onto the value, and the loop's ++i then steps past it: for "--frames 300" i goes
    // from 0 to 1 here and to 2 in the loop. The next word is taken even if it starts with a dash,
    // so "-3" reaches the number check. At the end of the list i stays put and the result is null.
    auto value = [&](size_t& i) -> const std::string* {
        if (i + 1 >= args.size()) {
            o.error = args[i] + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--open-debugger") {
            o.openDebugger = true;
        } else if (a == "--log-screen-texts") {
            o.logScreenTexts = true;
        } else if (a == "--help" || a == "-h") {
            // Does not stop the pass, so a bad word after --help still sets error beside help.
            o.help = true;
        } else if (a == "--frames") {
            if (auto v = value(i)) {
                char* end = nullptr;
                long long n = std::strtoll(v->c_str(), &end, 10);
                // A nonzero *end means text was left over: "ten" stops at its first letter and
                // "3x" at the x.
                if (!end || *end || n < 0)
                    o.error = "--frames takes a whole number";
                else
                    o.frames = n;
            }
        } else if (a == "--seconds") {
            if (auto v = value(i)) {
                char* end = nullptr;
                double s = std::strtod(v->c_str(), &end);
                if (!end || *end || s < 0)
                    o.error = "--seconds takes a number of seconds";
                else
                    o.seconds = s;
            }
        } else if (a == "--seed") {
            if (auto v = value(i)) {
                char* end = nullptr;
                const long long n = std::strtoll(v->c_str(), &end, 10);
                // An empty value parses as 0 with nothing left over, so it needs its own test.
                // Numbers too big for long long are clamped to its maximum and fail the upper
                // bound, which keeps the cast exact.
                if (!end || *end || v->empty() || n < 0 || n > 0xFFFFFFFFLL)
                    o.error = "--seed takes a whole number from 0 to 4294967295";
                else
                    o.seed = static_cast<uint32_t>(n);
            }
        } else if (a == "--reachability") {
            if (auto v = value(i)) {
                // 0 is a real choice here, so test whether the optional is set, not whether its
                // number is nonzero. Compose casts the number straight to
                // Engine::NetworkReachability.
                if (*v == "none")
                    o.reachability = 0;
                else if (*v == "carrier")
                    o.reachability = 1;
                else if (*v == "lan")
                    o.reachability = 2;
                else
                    o.error = "--reachability takes none, carrier or lan";
            }
        } else if (a == "--draw-every") {
            if (auto v = value(i)) {
                char* end = nullptr;
                const long n = std::strtol(v->c_str(), &end, 10);
                // The range keeps 0 out and makes the narrowing from long to int lossless.
                if (!end || *end || v->empty() || n < 1 || n > 600)
                    o.error = "--draw-every takes a whole number of frames from 1 to 600";
                else
                    o.drawEvery = static_cast<int>(n);
            }
        } else if (a == "--data-dir") {
            if (auto v = value(i)) o.dataDir = *v;
        } else if (a == "--content") {
            if (auto v = value(i)) o.contentDir = *v;
        } else {
            o.error = "unknown argument: " + a;
        }
    }
    return o;
}

}  // namespace App
