#pragma once

#include <memory>

#include "engine/core/Clock.h"

namespace Engine {

// Frame time as the frame loop sees it. All values are updated by the loop at the start
// of a frame; inside FixedUpdate deltaTime reads the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float fixedTime();
    static float fixedDeltaTime();
    static float fixedUnscaledDeltaTime();
    static float maximumDeltaTime();
    static float timeScale();
    static int frameCount();
    static bool inFixedTimeStep();
    // Real seconds since the clock was installed (moves between frames with a real clock).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float seconds);
    static void SetMaximumDeltaTime(float seconds);

    // Installs the clock and restarts all counters at zero. The frame values belong to the
    // main thread; the clock may be read from any thread while Reset swaps it.
    static void Reset(std::shared_ptr<IClock> clock);
    // Shared: a clock another thread holds outlives a Reset that replaces it.
    static std::shared_ptr<IClock> clock();

    // Frame loop internals.
    struct Internal;
};

struct Time::Internal {
    // Reads the clock, updates the frame values; returns the scaled delta of this frame.
    static float BeginFrame();
    static void EnterFixedStep(float fixedTime);
    static void LeaveFixedStep();
};

}  // namespace Engine
