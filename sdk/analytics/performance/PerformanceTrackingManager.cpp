/*
 * Turns frame counting into samples for one process-wide sink, in three ways: by fixed interval,
 * by scene and by key. Frame counters built on the shared service gather the frame figures, and
 * SendEvent adds the measurement type and a context before handing them on. Scene and key tracking
 * take the device figures at the moment of sending, while the interval counter supplies them with
 * its callback. Samples sent while no sink is set are dropped.
 */
#include "sdk/analytics/performance/PerformanceTrackingManager.h"

#include <sstream>

#include "sdk/analytics/performance/FixedPointMetricsMemory.h"
#include "sdk/analytics/performance/FrameCounterService.h"
#include "sdk/analytics/performance/MemoryTelemetryLog.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
// Never deleted, so it stays usable during static destruction. It has no lock, which is why
// setting and sending belong on the main thread.
PerformanceTrackingManager::Sink& SampleSink() {
    static auto* sink = new PerformanceTrackingManager::Sink();
    return *sink;
}

// The period as the shortest text that reads back as it ("30", "0.5").
std::string PeriodText(float period) {
    std::ostringstream out;
    out << period;
    return out.str();
}

// The returned value is ignored; the call matters for its side effect. The default reader answers
// from its last fetch and queues a new one, so asking when a key opens gives the figure time to
// arrive before the key closes.
void QueueSystemMemoryRefresh() {
    if (const auto& read = FixedPointMetrics::Bindings().systemMemoryBytes)
        read();
    else
        FixedPointMetricsMemory::GetSystemMemoryBytes();
}
}  // namespace

void PerformanceTrackingManager::SetSampleSink(Sink sink) {
    SampleSink() = std::move(sink);
}

void PerformanceTrackingManager::SendEvent(const std::string& context,
                                           const ContinuousMetrics& continuous,
                                           const FixedPointMetrics& fixed) const {
    if (const auto& sink = SampleSink()) sink({_measurementType, context, continuous, fixed});
}

IntervalBasedPerformanceTrackingManager::IntervalBasedPerformanceTrackingManager(
    std::shared_ptr<FrameCounterService> service, float period)
    : PerformanceTrackingManager(PerformanceTrackingMeasurementType::IntervalBased),
      _eventContext(PeriodText(period) + " seconds") {
    // The callback holds a raw this. The counter is declared after _eventContext and so is
    // destroyed before the text that the callback reads.
    _frameCounter = std::make_unique<FixedIntervalFrameCounter>(
        std::move(service), period,
        [this](const ContinuousMetrics& continuous, const FixedPointMetrics& fixed) {
            SendEvent(_eventContext, continuous, fixed);
        });
}

void IntervalBasedPerformanceTrackingManager::Dispose() {
    if (_frameCounter) _frameCounter->Stop();
}

SceneBasedPerformanceTrackingManager::SceneBasedPerformanceTrackingManager(
    std::shared_ptr<FrameCounterService> service)
    : PerformanceTrackingManager(PerformanceTrackingMeasurementType::SceneBased),
      _frameCounter(std::make_unique<FrameCounter>(std::move(service))) {}

// On a scene change the counter keeps running. The old scene's sample has to go out before the
// name is replaced and the figures are reset, or it would carry the new name or empty figures.
void SceneBasedPerformanceTrackingManager::StartSceneTracking(const std::string& sceneName) {
    if (_frameCounter->IsRunning()) {
        SendEvent(_currentSceneName, _frameCounter->GetContinuousMetricsSnapshot(),
                  FixedPointMetrics::GetSnapshot());
        _currentSceneName = sceneName;
        _frameCounter->Reset();
    } else {
        _frameCounter->Start();
        _currentSceneName = sceneName;
    }
}

// Sends without checking that a scene was running: a stop before any start yields a sample with an
// empty scene name.
void SceneBasedPerformanceTrackingManager::StopSceneTracking() {
    _frameCounter->Stop();
    SendEvent(_currentSceneName, _frameCounter->GetContinuousMetricsSnapshot(),
              FixedPointMetrics::GetSnapshot());
}

// Sends nothing, so the figures of a scene still running are dropped.
void SceneBasedPerformanceTrackingManager::Dispose() {
    _frameCounter->Stop();
}

CustomPerformanceTrackingManager::CustomPerformanceTrackingManager(
    std::shared_ptr<FrameCounterService> service)
    : PerformanceTrackingManager(PerformanceTrackingMeasurementType::Custom),
      _frameCounterService(std::move(service)) {}

// A key already open keeps its first counter and the time gathered so far.
void CustomPerformanceTrackingManager::StartTracking(const std::string& key) {
    if (_activeFrameCounters.count(key)) {
        MemoryTelemetryLog::Warn(TAG,
                                 "Custom performance key '" + key + "' already being tracked.");
        return;
    }
    auto counter = std::make_unique<FrameCounter>(_frameCounterService);
    counter->Start();
    _activeFrameCounters.emplace(key, std::move(counter));
    QueueSystemMemoryRefresh();
}

void CustomPerformanceTrackingManager::StopTracking(const std::string& key) {
    const auto it = _activeFrameCounters.find(key);
    if (it == _activeFrameCounters.end()) {
        MemoryTelemetryLog::Warn(TAG, "Tried to close untracked key: " + key);
        return;
    }
    // Stopping first fixes the figures. Erasing comes last because the snapshot still needs the
    // entry, and it frees the key for another start.
    it->second->Stop();
    SendEvent(key, it->second->GetContinuousMetricsSnapshot(), FixedPointMetrics::GetSnapshot());
    _activeFrameCounters.erase(it);
}

void CustomPerformanceTrackingManager::Dispose() {
    // Keys still open are closed without a sample.
    for (auto& [key, counter] : _activeFrameCounters) counter->Stop();
    _activeFrameCounters.clear();
}

}  // namespace Zantry::Moxel::Internal::Analytics
