// A whole league match, headless on the virtual clock, played by the autoplay from a state of
// one completed game until it taps its way out of the end screen. Reports game seconds per
// wall second (the whole run and the match alone), the wall time of a frame and peak RSS.
// Usage: bench_match [seed]; exits non-zero when the end screen is not reached.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/Composition.h"
#include "engine/core/Engine.h"
#include "engine/storage/PrefsStore.h"
#include "engine/sys/EngineShutdown.h"

namespace {

using WallClock = std::chrono::steady_clock;

std::atomic<bool> matchStarted{false};
std::atomic<bool> endScreenLeft{false};

double Wall(WallClock::time_point since) {
    return std::chrono::duration<double>(WallClock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string seed = argc > 1 ? argv[1] : "7";
    const auto dataDir = std::filesystem::temp_directory_path() /
                         ("bench_match_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    {
        // One completed game (the tutorial): the launch starts a league match.
        Engine::PrefsStore prefs(dataDir.string());
        prefs.SetInt("SavedLevelId", 1);
        prefs.Save();
    }

    App::AppOptions options =
        App::ParseOptions({"--headless", "--autoplay", "--fast", "--seed", seed, "--data-dir",
                           dataDir.string(), "--content", BOWLING_CONTENT_PATH});
    Engine::Application::SetPersistentDataPath(options.dataDir);
    Engine::Resources::SetRoot(
        (std::filesystem::path(options.contentDir) / "resources").string());

    // The game's log would drown the figures: it goes to /dev/null for the run.
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = ::dup(STDOUT_FILENO);
    const int savedErr = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::close(null);

    Engine::Application::logMessageReceived().Add(
        [](const std::string& message, const std::string&, Engine::LogType) {
            if (message.find("RoundManager: TransitionToGame(False, -1)") != std::string::npos)
                matchStarted = true;
            if (matchStarted &&
                message.find("Autoplay: tap GameCanvas/SafeArea/EndGame/") != std::string::npos)
                endScreenLeft = true;
        });

    auto clock = std::make_shared<Engine::VirtualClock>();
    const auto begin = WallClock::now();
    App::Compose(options);
    Engine::Player::Boot(App::FirstScene(), clock);

    constexpr long long kFrameCap = 60LL * 60 * 12;  // twelve minutes of game time
    long long frame = 0;
    long long matchFrames = 0;
    double matchWall = 0;
    double matchGame = 0;
    WallClock::time_point matchBegin{};
    double matchGameBegin = 0;
    bool inMatch = false;
    while (!Engine::Application::quitRequested() && frame < kFrameCap && !endScreenLeft) {
        const int target = Engine::Application::targetFrameRate() > 0
                               ? Engine::Application::targetFrameRate()
                               : 60;
        clock->Advance(1.0 / target);
        App::PumpPlatform();
        Engine::PlayerLoop::Frame();
        ++frame;
        if (!inMatch && matchStarted) {
            inMatch = true;
            matchBegin = WallClock::now();
            matchGameBegin = Engine::Time::realtimeSinceStartupAsDouble();
        }
        if (inMatch) ++matchFrames;
    }
    const double wall = Wall(begin);
    const double game = Engine::Time::realtimeSinceStartupAsDouble();
    if (inMatch) {
        matchWall = Wall(matchBegin);
        matchGame = game - matchGameBegin;
    }
    const bool reached = endScreenLeft;
    Engine::Player::Shutdown();
    App::Teardown();
    Engine::EngineShutdown::Run();

    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOut, STDOUT_FILENO);
    ::dup2(savedErr, STDERR_FILENO);
    ::close(savedOut);
    ::close(savedErr);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::filesystem::remove_all(dataDir);

    std::printf("bench_match seed %s: %s after %lld frames\n", seed.c_str(),
                reached ? "end screen left" : "END SCREEN NOT REACHED", frame);
    std::printf("  whole run  %8.1f game s in %6.2f wall s: %6.1fx real time, %.3f ms a frame\n",
                game, wall, game / wall, 1000.0 * wall / static_cast<double>(frame));
    if (matchFrames > 0)
        std::printf("  match only %8.1f game s in %6.2f wall s: %6.1fx real time, %.3f ms a frame\n",
                    matchGame, matchWall, matchGame / matchWall,
                    1000.0 * matchWall / static_cast<double>(matchFrames));
    std::printf("  peak RSS   %8.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return reached ? 0 : 1;
}
