#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"

namespace Engine {

// Where engine modules hook into the frame. Order inside one frame:
//   time -> queued log lines -> pending scene load -> Initialization systems -> Start
//   -> fixed steps (FixedUpdate, FixedUpdate systems, WaitForFixedUpdate routines)
//   -> PreUpdate systems -> Update -> routines -> Update systems -> LateUpdate
//   -> PostLateUpdate systems (rendering) -> WaitForEndOfFrame routines
//   -> EndOfFrame systems (capture) -> deferred destruction
enum class LoopPhase { Initialization, FixedUpdate, PreUpdate, Update, PostLateUpdate, EndOfFrame };

class PlayerLoop {
public:
    // Replaces a system of the same name. Systems of a phase run in registration order.
    static void AddSystem(LoopPhase phase, const std::string& name, std::function<void()> fn);
    static void RemoveSystem(const std::string& name);
    static bool HasSystem(const std::string& name);

    // Runs one frame.
    static void Frame();
    static int fixedStepsLastFrame();
    // How far the frame's time has run past the last fixed step, in steps (0..1): where
    // interpolated poses are drawn between the last two steps.
    static float fixedStepFraction();
    // Restarts the fixed-step accumulator (start-up and test worlds).
    static void ResetTiming();
};

// Start-up and shutdown of the whole program.
class Player {
public:
    // Installs the clock, marks the main thread, runs the stages before the first scene,
    // builds the first scene at once, then runs the after-first-scene stage.
    static void Boot(const std::string& firstScene, std::shared_ptr<IClock> clock);
    // Quit callbacks, the quitting notification, then every object is destroyed.
    static void Shutdown();

    static void SetFocus(bool focused);
    static void SetPause(bool paused);
};

}  // namespace Engine
