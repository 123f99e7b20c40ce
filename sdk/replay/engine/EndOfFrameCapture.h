#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

namespace OstrimEngine {

class IFrameSink;

// One frame per real-time bucket of 1/fps seconds.
class CaptureScheduler {
public:
    // framesPerSecond above 0, else an argument-out-of-range error.
    explicit CaptureScheduler(int framesPerSecond);
    // timeSeconds finite and not negative, else an argument-out-of-range error.
    bool ShouldCapture(double timeSeconds);

private:
    int framesPerSecond_;
    bool started_ = false;
    int64_t lastBucket_ = 0;
};

// Copies the screen at the end of frames into one reused target and hands it to the
// platform's frame sink.
class EndOfFrameCapture : public Engine::Component {
public:
    static constexpr const char* TargetName = "Ostrim Replay Frame";
    // The engine's render targets hold 32-bit colour (ARGB32 on the native side).
    static constexpr int TargetDepth = 0;

    int FramesPerSecond = 15;

    ~EndOfFrameCapture() override;
    // An inactive component is an invalid-operation error.
    void StartCapture();
    void StopCapture();
    // No more frames are taken (before a native capture stop).
    void CloseGate() { accepting_ = false; }
    bool IsRunning() const { return routine_ != nullptr; }
    const Engine::RenderTexture* Target() const { return target_.get(); }
    int SubmittedFrames() const { return submitted_; }

    void OnDisable() override { StopCapture(); }

private:
    Engine::Routine Loop();

    std::optional<CaptureScheduler> scheduler_;
    std::shared_ptr<IFrameSink> sink_;
    std::unique_ptr<Engine::RenderTexture> target_;
    std::shared_ptr<Engine::Coroutine> routine_;
    bool accepting_ = false;
    int submitted_ = 0;
};

}  // namespace OstrimEngine
