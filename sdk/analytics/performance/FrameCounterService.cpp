/*
 * Hands each counted frame's duration and rate to the registered counters. The first registration
 * starts a coroutine, if an invoker is bound, that calls Tick once per frame; it ends when the
 * list is empty. Counters may come and go from within a frame's callbacks, so while _feeding is
 * set Unregister blanks the slot instead of shifting the list, and Compact drops the blanks
 * afterwards. A resume sets a flag that makes Tick drop one frame.
 */
#include "sdk/analytics/performance/FrameCounterService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "sdk/analytics/performance/FrameCounter.h"

namespace Zantry::Moxel::Internal::Analytics {

FrameCounterService::Sources& FrameCounterService::Bindings() {
    static auto* sources = new Sources();
    return *sources;
}

FrameCounterService::FrameCounterService() {
    // The event must be bound before construction; a source set later is not subscribed.
    if (const auto& pause = Bindings().applicationPauseEvent) {
        pause().Add(
            Engine::Delegate<void(bool)>::Bind(this, &FrameCounterService::OnApplicationPause));
        _pauseSubscribed = true;
    }
}

FrameCounterService::~FrameCounterService() {
    Dispose();
}

void FrameCounterService::Register(FrameCounter* counter) {
    if (!counter || _disposed) return;
    // A counter listed twice would receive every frame twice.
    if (std::find(_counters.begin(), _counters.end(), counter) != _counters.end()) return;
    _counters.push_back(counter);
    if (!_routine) StartRoutine();
}

void FrameCounterService::Unregister(FrameCounter* counter) {
    const auto it = std::find(_counters.begin(), _counters.end(), counter);
    if (it == _counters.end()) return;
    if (_feeding) {
        *it = nullptr;  // removed once this frame is fed
        return;
    }
    _counters.erase(it);
    if (_counters.empty()) StopRoutine();
}

void FrameCounterService::Dispose() {
    if (_disposed) return;
    // Set first, so that nothing can register while the counters are being stopped.
    _disposed = true;
    StopRoutine();
    if (_pauseSubscribed) {
        if (const auto& pause = Bindings().applicationPauseEvent)
            pause().Remove(
                Engine::Delegate<void(bool)>::Bind(this, &FrameCounterService::OnApplicationPause));
        _pauseSubscribed = false;
    }
    // Works on a copy, because Stop comes back through Unregister, which changes _counters.
    const auto counters = _counters;
    for (FrameCounter* counter : counters)
        if (counter) counter->Stop();
    _counters.clear();
}

size_t FrameCounterService::RegisteredCount() const {
    return static_cast<size_t>(std::count_if(_counters.begin(), _counters.end(),
                                             [](const FrameCounter* c) { return c != nullptr; }));
}

void FrameCounterService::OnApplicationPause(bool paused) {
    if (!paused) _skipNextFrame = true;
}

void FrameCounterService::Tick(float dt) {
    if (_skipNextFrame) {
        _skipNextFrame = false;
        return;
    }
    // A frame without a duration would make its rate infinite; it is not counted.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    const float fps = 1.0f / dt;
    const float fpsSquared = fps * fps;
    // A terrible frame counts as bad too: 0.1 s is 10 fps and bad, 0.2 s is 5 fps and both, and
    // exactly 0.05 s is neither.
    const bool bad = dt > BadFrameThreshold;
    const bool terrible = dt > TerribleFrameThreshold;
    _feeding = true;
    // Counters registered by a callback of this frame start with the next one.
    const size_t count = _counters.size();
    // Goes by index, since a registration may reallocate the vector. A counter that stops and
    // starts again in its callback lands past count and waits for the next frame.
    for (size_t i = 0; i < count; ++i)
        if (FrameCounter* counter = _counters[i])
            counter->OnFrame(dt, bad, fps, fpsSquared, terrible);
    _feeding = false;
    Compact();
}

void FrameCounterService::Compact() {
    std::erase(_counters, nullptr);
}

void FrameCounterService::StartRoutine() {
    // Without an invoker _routine stays empty, and the next registration tries again.
    if (const auto& invoke = Bindings().invokeCoroutine) _routine = invoke(Run());
}

void FrameCounterService::StopRoutine() {
    if (!_routine) return;
    auto routine = std::move(_routine);
    // Cleared before the kill, so _routine is already empty if the kill leads back here.
    _routine.reset();
    if (const auto& kill = Bindings().killCoroutine) kill(routine);
}

Engine::Routine FrameCounterService::Run() {
    while (true) {
        co_await Engine::NextFrame{};
        Tick(Engine::Time::unscaledDeltaTime());
        // Emptied by a callback of this frame: the routine ends itself rather than being
        // killed while it runs.
        if (_counters.empty()) {
            // Lets a later Register start a fresh routine.
            _routine.reset();
            co_return;
        }
    }
}

}  // namespace Zantry::Moxel::Internal::Analytics
