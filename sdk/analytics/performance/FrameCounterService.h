#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Zantry::Moxel::Internal::Analytics {

class FrameCounter;

// Feeds every running frame counter from one per-frame routine on the SDK host, which runs
// while at least one counter is registered. The frame that spans a pause is not counted.
// Main thread.
class FrameCounterService {
public:
    static constexpr float BadFrameThreshold = 0.05f;
    static constexpr float TerribleFrameThreshold = 1.0f / 6.0f;

    // What the service needs of the SDK host (set at start-up). Without them no routine runs
    // and frames come only through Tick (tests, benchmarks).
    struct Sources {
        std::function<std::shared_ptr<Engine::Coroutine>(Engine::Routine)> invokeCoroutine;
        std::function<void(const std::shared_ptr<Engine::Coroutine>&)> killCoroutine;
        // The host's application-pause event (true: paused, false: resumed).
        std::function<Engine::Event<bool>&()> applicationPauseEvent;
    };
    static Sources& Bindings();

    FrameCounterService();
    ~FrameCounterService();
    FrameCounterService(const FrameCounterService&) = delete;
    FrameCounterService& operator=(const FrameCounterService&) = delete;

    void Register(FrameCounter* counter);
    void Unregister(FrameCounter* counter);
    void Dispose();

    // One frame of `dt` unscaled seconds, as the routine hands it on.
    void Tick(float dt);
    void OnApplicationPause(bool paused);

    size_t RegisteredCount() const;
    bool IsRoutineRunning() const { return static_cast<bool>(_routine); }

private:
    Engine::Routine Run();
    void StartRoutine();
    void StopRoutine();
    void Compact();

    // Registration order; a slot emptied while frames are fed is removed afterwards.
    std::vector<FrameCounter*> _counters;
    std::shared_ptr<Engine::Coroutine> _routine;
    bool _skipNextFrame = false;
    bool _feeding = false;
    bool _disposed = false;
    bool _pauseSubscribed = false;
};

}  // namespace Zantry::Moxel::Internal::Analytics
