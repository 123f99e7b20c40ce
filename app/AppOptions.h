#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct AppOptions {
    bool headless = false;
    bool autoplay = false;
    bool fast = false;            // virtual clock, no sleeping
    bool openDebugger = false;    // asks the SDK host to open the debugger once init is done
    bool logScreenTexts = false;  // logs the labels on screen as they appear or change
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<uint32_t> seed;  // the autoplay's and the game's random draws
    // Pins what the program reads as its internet reachability (0 none, 1 carrier, 2 LAN).
    std::optional<int> reachability;
    // A window draws one frame in this many (screen captures always drawn): tests that only
    // look at some frames, on a software renderer.
    std::optional<int> drawEvery;
    std::string dataDir;
    std::string contentDir;
    std::string error;  // set when the arguments were not understood
    bool help = false;
};

AppOptions ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace App
