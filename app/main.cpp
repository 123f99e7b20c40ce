/*
 * Runs the game from the command line: it parses the options, sets the data and content paths,
 * picks a real or virtual clock, composes the app, boots its first scene and then runs one engine
 * frame per turn. A quit request, a signal, the frame limit or the time limit ends the loop, and
 * each leads to the same shutdown sequence.
 */
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "app/Composition.h"
#include "engine/core/Engine.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Render.h"
#include "engine/sys/EngineShutdown.h"

namespace {
// A signal handler may do little more than store to this type, so it just raises the flag; the
// loop sees it before its next frame and the shutdown still runs.
volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int) {
    interrupted = 1;
}
}  // namespace

int main(int argc, char** argv) {
    App::AppOptions options = App::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
        std::fputs(App::Usage(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "bowling: %s\n%s", options.error.c_str(), App::Usage());
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    if (!options.contentDir.empty())
        Engine::Resources::SetRoot(
            (std::filesystem::path(options.contentDir) / "resources").string());

    std::shared_ptr<Engine::IClock> clock;
    std::shared_ptr<Engine::VirtualClock> virtualClock;
    if (options.fast) {
        virtualClock = std::make_shared<Engine::VirtualClock>();
        clock = virtualClock;
    } else {
        clock = std::make_shared<Engine::RealClock>();
    }

    App::Compose(options);
    if (options.drawEvery) Engine::Render::SetDrawEvery(*options.drawEvery);
    Engine::Player::Boot(App::FirstScene(), clock);

    Engine::FramePacer pacer;
    long long frame = 0;
    while (!Engine::Application::quitRequested() && !interrupted) {
        if (options.frames && frame >= *options.frames) break;
        if (options.seconds && Engine::Time::realtimeSinceStartupAsDouble() >= *options.seconds)
            break;
        if (virtualClock) {
            // Nothing sleeps here: time jumps one frame ahead, by 1/30 s at a target of 30. A
            // target of 0 or less counts as 60, which keeps the division valid.
            const int target = Engine::Application::targetFrameRate() > 0
                                   ? Engine::Application::targetFrameRate()
                                   : 60;
            virtualClock->Advance(1.0 / target);
        } else {
            pacer.Wait();
        }
        App::PumpPlatform();
        Engine::PlayerLoop::Frame();
        ++frame;
    }
    Engine::Player::Shutdown();
    App::Teardown();
    Engine::EngineShutdown::Run();
    return Engine::Application::exitCode();
}
