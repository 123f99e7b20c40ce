#pragma once

#include <functional>

namespace Engine {
class Object;
}

// The game's timer service: runs an action once after a delay in scaled game seconds,
// files every pending call under an owner object so that its calls can be cancelled
// together. Each call is a routine on a host object ("CoroutineManager") that the scheduler
// creates in the current scene, so a scene reload ends every pending call; the owner map is
// cleared with it. A call whose owner was destroyed is dropped, never run. Main thread only.
class ActionScheduler {
public:
    ActionScheduler() = delete;

    // A delay of 0 runs on a later frame, never inside this call. A null or destroyed owner
    // is refused with an error line.
    static void DelayedCall(float delay, const Engine::Object* owner, std::function<void()> action);
    // Filed under the scheduler's own host object.
    static void DelayedCall(float delay, std::function<void()> action);
    // Stops every call filed under `owner` (also from inside one of them) and forgets it.
    static void Cancel(const Engine::Object* owner);
    static void CancelAll();
};
