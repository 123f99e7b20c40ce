#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/analytics/performance/ContinuousMetrics.h"
#include "sdk/analytics/performance/FixedPointMetrics.h"
#include "sdk/analytics/performance/FrameCounter.h"
#include "sdk/analytics/performance/PerformanceTrackingMeasurementType.h"

namespace Zantry::Moxel::Internal::Analytics {

class FrameCounterService;

// One performance sample as a manager sends it.
struct PerformanceSample {
    PerformanceTrackingMeasurementType type = PerformanceTrackingMeasurementType::IntervalBased;
    std::string context;
    ContinuousMetrics continuous;
    FixedPointMetrics fixed;
};

// Turns frame counters into performance samples. The hub, which stands above this module,
// hands in where the samples go. Main thread.
class PerformanceTrackingManager {
public:
    using Sink = std::function<void(const PerformanceSample&)>;
    static void SetSampleSink(Sink sink);

    explicit PerformanceTrackingManager(PerformanceTrackingMeasurementType type)
        : _measurementType(type) {}
    virtual ~PerformanceTrackingManager() = default;
    virtual void Dispose() = 0;

protected:
    void SendEvent(const std::string& context, const ContinuousMetrics& continuous,
                   const FixedPointMetrics& fixed) const;

private:
    PerformanceTrackingMeasurementType _measurementType;
};

// A sample every `period` seconds of counted frames, from creation to Dispose.
class IntervalBasedPerformanceTrackingManager : public PerformanceTrackingManager {
public:
    IntervalBasedPerformanceTrackingManager(std::shared_ptr<FrameCounterService> service,
                                            float period);
    void Dispose() override;
    const std::string& EventContext() const { return _eventContext; }

private:
    std::string _eventContext;
    std::unique_ptr<FixedIntervalFrameCounter> _frameCounter;
};

// A sample per scene: starting the next scene sends the last one's.
class SceneBasedPerformanceTrackingManager : public PerformanceTrackingManager {
public:
    explicit SceneBasedPerformanceTrackingManager(std::shared_ptr<FrameCounterService> service);
    void StartSceneTracking(const std::string& sceneName);
    void StopSceneTracking();
    void Dispose() override;

private:
    std::unique_ptr<FrameCounter> _frameCounter;
    std::string _currentSceneName;
};

// A sample per key the game opens and closes.
class CustomPerformanceTrackingManager : public PerformanceTrackingManager {
public:
    static constexpr const char* TAG = "CustomPerformanceTrackingManager";

    explicit CustomPerformanceTrackingManager(std::shared_ptr<FrameCounterService> service);
    void StartTracking(const std::string& key);
    void StopTracking(const std::string& key);
    void Dispose() override;

private:
    std::map<std::string, std::unique_ptr<FrameCounter>> _activeFrameCounters;
    std::shared_ptr<FrameCounterService> _frameCounterService;
};

}  // namespace Zantry::Moxel::Internal::Analytics
