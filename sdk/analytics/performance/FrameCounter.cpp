/*
 * Accumulates frame durations and rates from one Reset to the next and turns the totals into
 * minimum, maximum, average and variance on request. Start and Stop tie the counter to the frame
 * service and the low-memory event. The fixed-interval kind starts itself on construction, then
 * hands out a snapshot and resets whenever the counted seconds reach its interval.
 */
#include "sdk/analytics/performance/FrameCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "sdk/analytics/performance/FrameCounterService.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
constexpr float kMaxVariance = 1048576.0f;
}

FrameCounter::FrameCounter(std::shared_ptr<FrameCounterService> service)
    : _frameCounterService(std::move(service)) {}

FrameCounter::~FrameCounter() {
    // The service keeps a raw pointer to this counter, so it must be unregistered before it goes.
    Stop();
}

void FrameCounter::Start() {
    if (_isRunning) return;
    Reset();
    _isRunning = true;
    if (_frameCounterService) _frameCounterService->Register(this);
    Engine::Application::lowMemory().Add(
        Engine::Delegate<void()>::Bind(this, &FrameCounter::OnMemoryWarning));
}

void FrameCounter::Stop() {
    if (!_isRunning) return;
    _isRunning = false;
    if (_frameCounterService) _frameCounterService->Unregister(this);
    Engine::Application::lowMemory().Remove(
        Engine::Delegate<void()>::Bind(this, &FrameCounter::OnMemoryWarning));
}

void FrameCounter::Reset() {
    _timer = 0;
    _minMs = 99.0f;
    _maxMs = 0;
    _numFrames = 0;
    _sumFps = 0;
    _sumFpsSquared = 0;
    _badFrames = 0;
    _terribleFrames = 0;
    _lowMemWarnings = 0;
}

ContinuousMetrics FrameCounter::GetContinuousMetricsSnapshot() const {
    ContinuousMetrics m;
    m.Duration = _timer;
    m.BadFrames = _badFrames;
    m.TerribleFrames = _terribleFrames;
    m.LowMemoryWarnings = _lowMemWarnings;
    // Without a frame the rates would be 1/0; readers get 0 instead.
    if (_numFrames <= 0) return m;
    m.MinFps = 1.0f / _maxMs;
    m.MaxFps = 1.0f / _minMs;
    m.AvgFps = _timer > 0 ? _numFrames / _timer : 0.0f;
    // Mean of the per-frame rates, not AvgFps. Frames of 0.02 s and 0.05 s give rates 50 and 20,
    // mean 35 and variance 1450 - 1225 = 225, while AvgFps is 2 / 0.07, about 28.6.
    const float mean = _sumFps / _numFrames;
    const float variance = (_sumFpsSquared / _numFrames) - mean * mean;
    // Rounding can push the difference just below 0, and clamp alone would let a NaN through.
    m.VarFps = std::isnan(variance) ? 0.0f : std::clamp(variance, 0.0f, kMaxVariance);
    return m;
}

FixedIntervalFrameCounter::FixedIntervalFrameCounter(std::shared_ptr<FrameCounterService> service,
                                                     float interval, Callback callback)
    : FrameCounter(std::move(service)), _callback(std::move(callback)) {
    SetTimeout(interval);
    Start();
}

void FixedIntervalFrameCounter::OnTimeout() {
    const ContinuousMetrics continuous = GetContinuousMetricsSnapshot();
    // Comes after the copy, which would otherwise be empty, and leaves the timeout set, so the
    // next interval begins at once.
    Reset();
    const FixedPointMetrics fixed = FixedPointMetrics::GetSnapshot();
    if (_callback) _callback(continuous, fixed);
}

}  // namespace Zantry::Moxel::Internal::Analytics
