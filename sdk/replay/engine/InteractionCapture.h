#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "sdk/replay/core/ITouchSource.h"
#include "sdk/replay/core/InteractionRecorder.h"
#include "sdk/replay/core/TouchSurface.h"

namespace OstrimEngine {

class InteractionCaptureHost;

// Records the player's gestures while a replay captures: its host reads the touch source
// once a frame and feeds the recorder.
class InteractionCapture {
public:
    static constexpr size_t InitialSampleCapacity = 8;

    // pointsPerPixel above 0 and finite.
    explicit InteractionCapture(double pointsPerPixel);
    ~InteractionCapture();
    InteractionCapture(const InteractionCapture&) = delete;
    InteractionCapture& operator=(const InteractionCapture&) = delete;

    bool IsRecording() const { return recorder_.IsRecording(); }
    // The origin is the engine's real time since start-up.
    bool Start();
    void Tick();
    std::vector<OstrimCore::ReplayInteraction> Snapshot() const;
    std::vector<OstrimCore::ReplayInteraction> Stop();

    // For tests: what a frame reads into, and the surface in use.
    const std::vector<OstrimCore::TouchSample>& Samples() const { return samples_; }
    const OstrimCore::TouchSurface* Surface() const { return surface_.get(); }
    InteractionCaptureHost* Host() const;

private:
    OstrimCore::InteractionRecorder recorder_;
    std::vector<OstrimCore::TouchSample> samples_;
    double pointsPerPixel_;
    std::shared_ptr<const OstrimCore::TouchSurface> surface_;
    std::unique_ptr<OstrimCore::ITouchSource> source_;
    Engine::Ref<InteractionCaptureHost> host_;
};

}  // namespace OstrimEngine
