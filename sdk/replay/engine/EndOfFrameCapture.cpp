#include "sdk/replay/engine/EndOfFrameCapture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "sdk/replay/engine/FrameSinks.h"

namespace OstrimEngine {

CaptureScheduler::CaptureScheduler(int framesPerSecond) : framesPerSecond_(framesPerSecond) {
    if (framesPerSecond <= 0)
        throw Engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter "
            "'framesPerSecond')");
}

bool CaptureScheduler::ShouldCapture(double timeSeconds) {
    if (!std::isfinite(timeSeconds) || timeSeconds < 0)
        throw Engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter "
            "'timeSeconds')");
    const auto bucket = static_cast<int64_t>(std::floor(framesPerSecond_ * timeSeconds));
    if (started_ && bucket <= lastBucket_) return false;
    started_ = true;
    lastBucket_ = bucket;
    return true;
}

EndOfFrameCapture::~EndOfFrameCapture() = default;

void EndOfFrameCapture::StartCapture() {
    if (routine_) return;
    accepting_ = true;
    if (!isActiveAndEnabled())
        throw Engine::InvalidOperationException("EndOfFrameCapture is inactive.");
    scheduler_.emplace(FramesPerSecond > 0 ? FramesPerSecond : 15);
    sink_ = FrameSinks::Create();
    auto side = [](int pixels) { return pixels < 3 ? 2 : pixels; };
    target_ = std::make_unique<Engine::RenderTexture>(side(Engine::Screen::width()),
                                                      side(Engine::Screen::height()), TargetDepth);
    target_->name = TargetName;
    target_->Create();
    routine_ = StartCoroutine(Loop());
}

Engine::Routine EndOfFrameCapture::Loop() {
    for (;;) {
        co_await Engine::WaitForEndOfFrame();
        if (!accepting_ || !routine_ || !target_ || !scheduler_ || !sink_) co_return;
        if (scheduler_->ShouldCapture(Engine::Time::realtimeSinceStartupAsDouble())) {
            // A backend that copies nothing (headless) still hands on its blank frame.
            Engine::ScreenCapture::CaptureScreenshotIntoRenderTexture(*target_);
            sink_->Submit(*target_);
            ++submitted_;
        }
    }
}

void EndOfFrameCapture::StopCapture() {
    accepting_ = false;
    if (routine_) {
        auto routine = std::move(routine_);
        if (routine->IsRunning()) StopCoroutine(routine);
    }
    if (target_) {
        target_->Release();
        target_.reset();
    }
    if (sink_) {
        auto sink = std::move(sink_);
        sink->Stop();
    }
    scheduler_.reset();
}

}  // namespace OstrimEngine
