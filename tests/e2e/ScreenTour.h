#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class PrefsStore;
}

namespace E2E {

// A tester's walk through the built app in a window: the autoplay plays on while a script
// of taps, typing and shots leads it to the screens to look at; every shot leaves a PNG and
// a report of the screen (game/autoplay/ScreenReport.h) in the run's folder, every throw a
// trace of the match camera's view.
struct TourRun {
    std::string name;  // the run's folder under the tour folder
    std::vector<std::string> script;
    std::function<void(Engine::PrefsStore&)> state;
    std::vector<std::string> extraArgs;
    long long seed = 1;
    std::chrono::seconds wallLimit{600};
};

// What a run left.
struct TourResult {
    std::string folder;
    std::string log;
    bool windowed = false;  // a display was there for it
    bool finished = false;  // every shot of the script was taken
    int exitCode = -1;
};

// The shots of a script, in order.
std::vector<std::string> ShotsOf(const std::vector<std::string>& script);
// Starts the app in a window on its own display, plays the run and waits for its last shot.
TourResult Play(const TourRun& run, const std::string& tourFolder);
// The report a shot left, or nothing.
std::optional<nlohmann::json> ReportOf(const TourResult& result, const std::string& shot);
// The trace of throw `n` (from 1), or nothing.
std::optional<nlohmann::json> TraceOf(const TourResult& result, int n);
// The number of the throw traced first after `marker` in the log; 0 when none.
int ThrowAfter(const std::string& log, const std::string& marker);

// ---- what is asserted of a screen ----
// Each returns what is wrong, one line each; empty when nothing is.
// Two texts crossing, images without a picture.
std::vector<std::string> LayoutFaults(const nlohmann::json& report);
// The HUD total beside the roster's, when the HUD shows one.
std::vector<std::string> ScoreFaults(const nlohmann::json& report);
// One camera drawing the lane, the match camera; the local bowler and ball inside its view.
std::vector<std::string> ViewFaults(const nlohmann::json& sample, bool withBowler);
// Whether the ball left the spot it was in at the throw's start: a swipe that an ad or the
// phase's start swallowed throws nothing.
bool Rolled(const nlohmann::json& trace);
// A throw from its start (ball in hand) until the ball is put back: the bowler and ball in
// view at the start, the ball and only the match camera's view of the lane all the way, the
// HUD's total the standings' on every sample.
std::vector<std::string> ThrowFaults(const nlohmann::json& trace);
// The lines joined for a failure message, each with `prefix`.
std::string Lines(const std::vector<std::string>& lines, const std::string& prefix);

}  // namespace E2E
