#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "sdk/analytics/performance/ContinuousMetrics.h"
#include "sdk/analytics/performance/FixedPointMetrics.h"

namespace Zantry::Moxel::Internal::Analytics {

class FrameCounterService;

// Frame-rate statistics, bad and terrible frames and low-memory notifications while it runs.
// Running means registered with the service, which feeds it every counted frame. The
// figures stay readable after Stop. Main thread.
class FrameCounter {
public:
    explicit FrameCounter(std::shared_ptr<FrameCounterService> service);
    virtual ~FrameCounter();
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;

    void Start();
    void Stop();
    bool IsRunning() const { return _isRunning; }
    void SetTimeout(float seconds) { _timeout = seconds; }
    ContinuousMetrics GetContinuousMetricsSnapshot() const;
    void Dispose() { Stop(); }

    // One counted frame (the service's per-frame routine).
    void OnFrame(float dt, bool bad, float fps, float fpsSquared, bool terrible) {
        _timer += dt;
        if (dt < _minMs) _minMs = dt;
        if (dt > _maxMs) _maxMs = dt;
        _numFrames += 1;
        _sumFps += fps;
        _sumFpsSquared += fpsSquared;
        if (bad) ++_badFrames;
        if (terrible) ++_terribleFrames;
        if (_timeout && _timer >= *_timeout) OnTimeout();
    }

    virtual void Reset();

protected:
    virtual void OnTimeout() {}

private:
    void OnMemoryWarning() { ++_lowMemWarnings; }

    bool _isRunning = false;
    std::optional<float> _timeout;
    float _timer = 0;
    // Both hold seconds, not milliseconds.
    float _minMs = 99.0f;
    float _maxMs = 0;
    float _numFrames = 0;
    float _sumFps = 0;
    float _sumFpsSquared = 0;
    int32_t _badFrames = 0;
    int32_t _terribleFrames = 0;
    int32_t _lowMemWarnings = 0;
    std::shared_ptr<FrameCounterService> _frameCounterService;
};

// Samples every `interval` seconds of counted frames: the callback gets the frames' figures
// and the device figures of that moment, and counting starts again from zero.
class FixedIntervalFrameCounter : public FrameCounter {
public:
    using Callback = std::function<void(const ContinuousMetrics&, const FixedPointMetrics&)>;

    FixedIntervalFrameCounter(std::shared_ptr<FrameCounterService> service, float interval,
                              Callback callback);

protected:
    void OnTimeout() override;

private:
    Callback _callback;
};

}  // namespace Zantry::Moxel::Internal::Analytics
