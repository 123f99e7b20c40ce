/*
 * Gives a test a clean engine by resetting the global state on construction and again on
 * destruction. Frames run only when the test asks: the virtual clock moves first, then the player
 * loop runs once. Because that state is global, two TestWorld objects alive together would reset
 * each other.
 */
#include "engine/testing/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine::Testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "bowling-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a mutable buffer.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}
TempDir::~TempDir() {
    std::error_code ec;
    // The error code overload reports a failed removal without throwing, which a destructor must
    // not do.
    fs::remove_all(path_, ec);
}

TestWorld::TestWorld() : clock_(std::make_shared<VirtualClock>()) {
    World::DestroyAll();
    CoroutineScheduler::Clear();
    SceneManager::Reset();
    Application::MarkMainThread();
    Application::ResetQuit();
    Application::SetPlaying(true);
    Application::SetInternetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    Time::Reset(clock_);
    PlayerLoop::ResetTiming();
    std::string tmpl = (fs::temp_directory_path() / "bowling-world-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    dataPath_ = tmpl;
    Application::SetPersistentDataPath(dataPath_);
}

TestWorld::~TestWorld() {
    World::DestroyAll();
    CoroutineScheduler::Clear();
    SceneManager::Reset();
    Application::SetInternetReachabilityOverride(std::nullopt);
    Time::Reset(nullptr);
    Application::SetPersistentDataPath("");
    std::error_code ec;
    fs::remove_all(dataPath_, ec);
}

void TestWorld::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(dt);
        PlayerLoop::Frame();
    }
}

void TestWorld::Advance(float seconds, float dt) {
    // The small tolerance keeps a rounding error in the summed steps from costing an extra frame.
    // Advance(0.5, 0.125) runs four.
    const double end = clock_->Now() + seconds - 1e-9;
    while (clock_->Now() < end) Step(1, dt);
}

}  // namespace Engine::Testing
