/*
 * Drives the frame and the program's start and end. Systems sit in one list, and Frame filters it
 * by phase as it interleaves them with world callbacks and routine passes. Scaled frame time goes
 * into an accumulator that fixed steps consume, and the remainder feeds fixedStepFraction. Boot
 * resets time before any stage or scene runs, and Shutdown tells listeners before it destroys
 * objects.
 */
#include "engine/core/PlayerLoop.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/LoadStages.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
struct System {
    LoopPhase phase;
    std::string name;
    std::function<void()> fn;
};
struct LoopState {
    std::vector<System> systems;
    // Scaled time not yet consumed by fixed steps; rounding can leave it slightly below zero.
    double fixedAccumulator = 0;
    double fixedTime = 0;
    int fixedStepsLastFrame = 0;
};
LoopState& L() {
    static LoopState s;
    return s;
}

void RunSystems(LoopPhase phase) {
    // Indexed rather than iterated, because a system that adds another may reallocate the vector.
    for (size_t i = 0; i < L().systems.size(); ++i) {
        if (L().systems[i].phase != phase) continue;
        auto fn = L().systems[i].fn;  // a system may add or remove systems
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}
}  // namespace

void PlayerLoop::AddSystem(LoopPhase phase, const std::string& name, std::function<void()> fn) {
    // Names are unique across all phases. A replaced system keeps its place in the list even when
    // its phase changes.
    for (auto& s : L().systems)
        if (s.name == name) {
            s.phase = phase;
            s.fn = std::move(fn);
            return;
        }
    L().systems.push_back({phase, name, std::move(fn)});
}

void PlayerLoop::RemoveSystem(const std::string& name) {
    std::erase_if(L().systems, [&](const System& s) { return s.name == name; });
}

bool PlayerLoop::HasSystem(const std::string& name) {
    for (auto& s : L().systems)
        if (s.name == name) return true;
    return false;
}

int PlayerLoop::fixedStepsLastFrame() {
    return L().fixedStepsLastFrame;
}

float PlayerLoop::fixedStepFraction() {
    const double step = Time::fixedDeltaTime();
    if (step <= 0) return 1.0f;
    // With a step of 0.02 and 0.005 left over this gives 0.25. The clamp hides a slightly negative
    // remainder.
    return static_cast<float>(std::clamp(L().fixedAccumulator / step, 0.0, 1.0));
}

void PlayerLoop::ResetTiming() {
    L().fixedAccumulator = 0;
    L().fixedTime = 0;
    L().fixedStepsLastFrame = 0;
}

void PlayerLoop::Frame() {
    LoopState& l = L();
    const float dt = Time::Internal::BeginFrame();
    Application::FlushQueuedLogMessages();
    SceneManager::ProcessPendingLoad();
    RunSystems(LoopPhase::Initialization);
    World::RunPendingStarts();

    // Fixed steps consume scaled time; at most as many as the maximum frame delta allows.
    const double step = Time::fixedDeltaTime();
    l.fixedAccumulator += dt;
    int steps = 0;
    // A maximum delta of 0.1 and a step of 0.02 give 5 steps; the result is never below 1.
    const int maxSteps = std::max(1, static_cast<int>(Time::maximumDeltaTime() / step + 0.5));
    // The tolerance keeps a step that is due from slipping a frame through rounding.
    while (l.fixedAccumulator + 1e-7 >= step && steps < maxSteps) {
        l.fixedAccumulator -= step;
        l.fixedTime += step;
        ++steps;
        Time::Internal::EnterFixedStep(static_cast<float>(l.fixedTime));
        World::RunFixedUpdate();
        RunSystems(LoopPhase::FixedUpdate);
        // Counted before the pass, so a wait begun in this step's RunFixedUpdate at count 4 sees 5
        // and resumes now.
        CoroutineScheduler::CountFixedStep();
        CoroutineScheduler::Step(RoutinePhase::FixedUpdate);
        Time::Internal::LeaveFixedStep();
    }
    // Drops the backlog after a capped frame, so a long stall is not carried into later frames.
    if (steps == maxSteps && l.fixedAccumulator > step) l.fixedAccumulator = 0;
    l.fixedStepsLastFrame = steps;

    RunSystems(LoopPhase::PreUpdate);
    // Catches starts that became pending during the fixed steps or PreUpdate systems, before
    // Update runs.
    World::RunPendingStarts();
    World::RunUpdate();
    CoroutineScheduler::Step(RoutinePhase::Update);
    RunSystems(LoopPhase::Update);
    World::RunLateUpdate();
    RunSystems(LoopPhase::PostLateUpdate);
    CoroutineScheduler::Step(RoutinePhase::EndOfFrame);
    RunSystems(LoopPhase::EndOfFrame);
    World::ProcessDestroys();
}

void Player::Boot(const std::string& firstScene, std::shared_ptr<IClock> clock) {
    Application::MarkMainThread();
    Application::ResetQuit();
    Time::Reset(std::move(clock));
    PlayerLoop::ResetTiming();
    Application::SetPlaying(true);
    LoadStages::RunBeforeFirstScene();
    if (!firstScene.empty()) SceneManager::LoadSceneNow(firstScene);
    LoadStages::Run(LoadStage::AfterFirstScene);
}

void Player::Shutdown() {
    World::BroadcastQuit();
    Application::quitting().InvokeGuarded();
    World::DestroyAll();
    // Ends the routines that remain, including those without an owner.
    CoroutineScheduler::Clear();
    Application::SetPlaying(false);
}

void Player::SetFocus(bool focused) {
    if (Application::isFocused() == focused) return;
    // Set before the broadcast, so handlers that query the state see the new value.
    Application::SetFocusState(focused);
    World::BroadcastFocus(focused);
    Application::focusChanged().InvokeGuarded(focused);
}

void Player::SetPause(bool paused) {
    if (Application::isPaused() == paused) return;
    Application::SetPauseState(paused);
    World::BroadcastPause(paused);
}

}  // namespace Engine
