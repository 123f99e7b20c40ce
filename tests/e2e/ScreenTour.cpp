/*
 * Runs the built app on a display of its own through a scripted tour, then turns the JSON it left
 * behind into readable fault lines. Play hands the script to the app through its saved prefs,
 * waits for the last shot to be logged and returns the folder and log. ReportOf, TraceOf and
 * ThrowAfter look things up in that result, so they come after Play. The fault functions work on
 * parsed JSON alone and touch no files; ThrowFaults applies ViewFaults and ScoreFaults to the
 * samples of a throw.
 */
#include "tests/e2e/ScreenTour.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {

namespace fs = std::filesystem;

namespace {

constexpr const char* kShotStep = "shot:";

// Parsing runs with exceptions off, so a file that is absent and one that holds broken or
// half-written JSON both come back as nullopt.
std::optional<nlohmann::json> ReadJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json value = nlohmann::json::parse(text.str(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string Box(const nlohmann::json& box) {
    if (!box.is_array() || box.size() != 4) return "none";
    char text[96];
    std::snprintf(text, sizeof text, "[%.0f, %.0f, %.0f x %.0f]", box[0].get<double>(),
                  box[1].get<double>(), box[2].get<double>(), box[3].get<double>());
    return text;
}

// What is wrong with one projected box (the ball's or the bowler's).
std::optional<std::string> OutOfView(const nlohmann::json& sample, const char* what) {
    // A missing key falls back to null, so an absent entry and an explicit null both end as "no
    // ball in the match".
    const nlohmann::json& thing = sample.value(what, nlohmann::json());
    if (thing.is_null()) return std::string("no ") + what + " in the match";
    if (thing.value("inside", false)) return std::nullopt;
    const std::string view = sample.contains("view") ? sample["view"].dump() : "?";
    return std::string(what) + " box " + Box(thing.value("box", nlohmann::json())) +
           (thing.value("behind", false) ? " (partly behind the camera)" : "") +
           " not inside the view " + view;
}

}  // namespace

// The 5 is the length of "shot:". In "shot:home@GameCanvas" the '@' is at 9, so 4 characters are
// taken: "home". Without an '@' the count wraps to a huge number and substr takes the rest of the
// step.
std::vector<std::string> ShotsOf(const std::vector<std::string>& script) {
    std::vector<std::string> shots;
    for (const std::string& step : script)
        if (step.rfind(kShotStep, 0) == 0) shots.push_back(step.substr(5, step.find('@') - 5));
    return shots;
}

// An early return leaves the fields at their defaults, which tells the caller how far the run got:
// windowed false means no display, windowed true with an empty log means the app gave nothing to
// read.
TourResult Play(const TourRun& run, const std::string& tourFolder) {
    TourResult result;
    result.folder = (fs::path(tourFolder) / run.name).string();
    std::error_code ec;
    // Clears what an earlier run left, so that an old report cannot pass for one of this run.
    fs::remove_all(result.folder, ec);
    fs::create_directories(result.folder, ec);

    // Displays started side by side by other tests can all lose their race: try again.
    std::optional<Engine::Testing::XvfbDisplay> display;
    // The waits grow by a second each time: 1, 2, 3, then 4. The reset empties the optional after
    // a failed try, which is what the test below the loop relies on.
    for (int attempt = 0; attempt < 4; ++attempt) {
        display.emplace(720, 1280);
        if (display->ready()) break;
        display.reset();
        std::this_thread::sleep_for(std::chrono::seconds(1 + attempt));
    }
    if (!display) return result;
    result.windowed = true;
    // Declared before the app's run, as the display is, so both are destroyed after it.
    Engine::Testing::TempDir data;
    {
        // The inner scope ends this store before the app is started on the same folder. The run's
        // own state goes in first, so the two autoplay keys win if it sets them too.
        Engine::PrefsStore prefs(data.path());
        if (run.state) run.state(prefs);
        std::string taps;
        // Steps are joined by '|', so a step must not contain that character itself.
        for (const std::string& step : run.script) taps += (taps.empty() ? "" : "|") + step;
        prefs.SetString("Autoplay_Taps", taps);
        prefs.SetString("Autoplay_ReportFolder", result.folder);
        if (!prefs.Save()) return result;
    }
#if defined(__SANITIZE_ADDRESS__)
    // The display's system libraries keep blocks to the end that are not ours.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS",
             ((asan && *asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0").c_str(),
             1);
#endif
    std::vector<std::string> args{"--autoplay", "--fast",    "--seed",    std::to_string(run.seed),
                                  "--data-dir", data.path(), "--content", BOWLING_CONTENT_PATH};
    args.insert(args.end(), run.extraArgs.begin(), run.extraArgs.end());
    AppRun app(BOWLING_APP_PATH, args, result.folder + "/bowling.log");
    if (!app.started()) return result;
    const std::vector<std::string> shots = ShotsOf(run.script);
    // The newline keeps a name from matching a longer one that begins with it, such as "home" and
    // "home-after-settings".
    const std::string last = shots.empty() ? "" : "Autoplay: shot " + shots.back() + "\n";
    result.finished =
        app.WaitFor([&last](const std::string& log) { return log.find(last) != std::string::npos; },
                    run.wallLimit);
    // The last report is written at the end of its frame, off the main thread.
    if (result.finished)
        app.WaitFor(
            [&](const std::string&) {
                // This wait's outcome is not kept: if the report never appears, finished stays
                // true and ReportOf returns nothing for that shot.
                return fs::exists(fs::path(result.folder) / (shots.back() + ".json"));
            },
            std::chrono::seconds(20));
    result.exitCode = app.Stop(std::chrono::seconds(30));
    // Read after the stop, so the log also holds what the app wrote while closing.
    result.log = app.Log();
    return result;
}

std::optional<nlohmann::json> ReportOf(const TourResult& result, const std::string& shot) {
    return ReadJson(fs::path(result.folder) / (shot + ".json"));
}

std::optional<nlohmann::json> TraceOf(const TourResult& result, int n) {
    return ReadJson(fs::path(result.folder) / ("throw-" + std::to_string(n) + ".json"));
}

// For a log with the marker followed by "Autoplay: tracing throw 3" this gives 3, as atoi stops at
// the first character that is no digit. Earlier throws are skipped because the search starts at
// the marker.
int ThrowAfter(const std::string& log, const std::string& marker) {
    const size_t at = log.find(marker);
    if (at == std::string::npos) return 0;
    const std::string tracing = "Autoplay: tracing throw ";
    const size_t next = log.find(tracing, at);
    if (next == std::string::npos) return 0;
    return std::atoi(log.c_str() + next + tracing.size());
}

// A report without one of these lists counts as having an empty one, and so adds no fault.
std::vector<std::string> LayoutFaults(const nlohmann::json& report) {
    std::vector<std::string> out;
    for (const auto& o : report.value("overlaps", nlohmann::json::array()))
        out.push_back("text \"" + o.value("a", "") + "\" " + Box(o["boxA"]) + " crosses \"" +
                      o.value("b", "") + "\" " + Box(o["boxB"]) + " (" + o.value("pathA", "") +
                      " / " + o.value("pathB", "") + ")");
    for (const auto& m : report.value("missingPictures", nlohmann::json::array()))
        out.push_back("image without a picture: " + m.get<std::string>());
    return out;
}

// No HUD total means nothing to compare. A HUD total with no standings total is still a fault,
// since a number never equals null.
std::vector<std::string> ScoreFaults(const nlohmann::json& report) {
    const nlohmann::json hud = report.value("hudTotal", nlohmann::json());
    if (hud.is_null()) return {};
    const nlohmann::json roster = report.value("standingsTotal", nlohmann::json());
    if (hud == roster) return {};
    return {"the HUD total reads " + hud.dump() + " while the standings have " + roster.dump()};
}

std::vector<std::string> ViewFaults(const nlohmann::json& sample, bool withBowler) {
    std::vector<std::string> out;
    const nlohmann::json lane = sample.value("laneCameras", nlohmann::json::array());
    const nlohmann::json match = sample.value("matchCamera", nlohmann::json());
    // The size is tested first, so lane[0] is only read when there is exactly one entry. A second
    // camera is a fault even if the match camera is among them.
    if (lane.size() != 1 || lane[0] != match)
        out.push_back("the lane is drawn by " + lane.dump() + ", not the match camera " +
                      match.dump() + " alone");
    if (auto fault = OutOfView(sample, "ball")) out.push_back(*fault);
    if (withBowler)
        if (auto fault = OutOfView(sample, "bowler")) out.push_back(*fault);
    return out;
}

// Only movement up the third coordinate counts: from a start at 0.5, some sample must lie beyond
// 1.5. A ball that moves sideways or backwards has not rolled.
bool Rolled(const nlohmann::json& trace) {
    const nlohmann::json start =
        trace.value("start", nlohmann::json()).value("ballPosition", nlohmann::json());
    if (!start.is_array()) return false;
    for (const auto& sample : trace.value("samples", nlohmann::json::array())) {
        const nlohmann::json at = sample.value("ballPosition", nlohmann::json());
        if (at.is_array() && at[2].get<double>() > start[2].get<double>() + 1.0) return true;
    }
    return false;
}

std::vector<std::string> ThrowFaults(const nlohmann::json& trace) {
    std::vector<std::string> out;
    if (!trace.contains("start")) return {"no start in the trace"};
    for (const std::string& f : ViewFaults(trace["start"], true)) out.push_back("in hand: " + f);
    // The throw lasts until the ball is put back: it leaves the match or jumps back up the
    // lane (its spawn point is at the lane's near end). A fault seen on many samples is told
    // once, at its first, with the count.
    std::vector<std::pair<std::string, std::pair<double, int>>> seen;
    // Lower than any real position, so the first sample cannot look like a jump back.
    double furthest = -1e9;
    int rolled = 0;
    for (const auto& sample : trace.value("samples", nlohmann::json::array())) {
        if (sample.value("ball", nlohmann::json()).is_null() || !sample.contains("ballPosition"))
            break;
        const double z = sample["ballPosition"][2].get<double>();
        // Measured from the furthest point, not the previous sample: with 12.0 reached, 10.5 is
        // still part of the roll and 9.9 ends it.
        if (z < furthest - 2.0) break;
        furthest = std::max(furthest, z);
        ++rolled;
        for (const std::string& f : ViewFaults(sample, false)) {
            // Told apart by what is wrong, not by where the box stood.
            auto kind = [](const std::string& text) {
                // Cuts out the first box only: "ball box [10, 20, 30 x 40] not inside the view V"
                // becomes "ball not inside the view V". Texts without a box are compared whole.
                const size_t box = text.find(" box [");
                const size_t end = text.find(']', box);
                return box == std::string::npos || end == std::string::npos
                           ? text
                           : text.substr(0, box) + text.substr(end + 1);
            };
            // The entry keeps the full text of its first sighting, so the message shows where the
            // box stood then; later ones only raise the count.
            auto it = std::find_if(seen.begin(), seen.end(),
                                   [&](const auto& s) { return kind(s.first) == kind(f); });
            if (it == seen.end())
                seen.push_back({f, {sample.value("t", 0.0), 1}});
            else
                ++it->second.second;
        }
    }
    for (const auto& [fault, when] : seen) {
        char at[64];
        std::snprintf(at, sizeof at, "rolling, from %.2f s on %d samples: ", when.first,
                      when.second);
        out.push_back(at + fault);
    }
    // Without this, a trace with hardly any samples would pass for want of anything to check.
    if (rolled < 3)
        out.push_back("the trace holds " + std::to_string(rolled) + " samples of the roll");
    // The HUD agrees with the standings all through, the roll and what follows it.
    std::vector<nlohmann::json> all{trace["start"]};
    for (const auto& sample : trace.value("samples", nlohmann::json::array()))
        all.push_back(sample);
    // Goes over all samples, including those after the roll's end, and stops at the first mismatch
    // so that one lasting disagreement gives one line.
    for (const auto& sample : all) {
        const std::vector<std::string> scores = ScoreFaults(sample);
        if (scores.empty()) continue;
        char at[48];
        std::snprintf(at, sizeof at, "at %.2f s: ", sample.value("t", 0.0));
        out.push_back(at + scores.front());
        break;
    }
    return out;
}

// Each line brings its own leading newline, so the result can follow a heading directly, and an
// empty list adds nothing.
std::string Lines(const std::vector<std::string>& lines, const std::string& prefix) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + prefix + l;
    return out;
}

}  // namespace E2E
