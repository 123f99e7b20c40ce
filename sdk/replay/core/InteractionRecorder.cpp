#include "sdk/replay/core/InteractionRecorder.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Exceptions.h"

namespace OstrimCore {

bool InteractionRecorder::Start(double replayOrigin) {
    if (!std::isfinite(replayOrigin))
        throw Engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter "
            "'replayOrigin')");
    if (session_) return false;
    session_.emplace();
    session_->Origin = replayOrigin;
    return true;
}

void InteractionRecorder::Record(const std::shared_ptr<const TouchSurface>& surface,
                                 const TouchSample& sample) {
    if (!surface)
        throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'surface')");
    if (!session_ || !std::isfinite(sample.Time) || !std::isfinite(sample.PixelX) ||
        !std::isfinite(sample.PixelY))
        return;
    Session& s = *session_;
    const double time = sample.Time - s.Origin;
    switch (sample.Phase) {
        case FingerPhase::Began: {
            InFlightTouch touch;
            touch.Surface = surface;
            touch.StartTime = time;
            std::tie(touch.StartX, touch.StartY) =
                surface->FromEnginePixels(sample.PixelX, sample.PixelY);
            touch.LastX = touch.StartX;
            touch.LastY = touch.StartY;
            s.InFlight[sample.TouchId] = std::move(touch);
            break;
        }
        case FingerPhase::Moved: {
            const auto it = s.InFlight.find(sample.TouchId);
            if (it == s.InFlight.end()) break;
            InFlightTouch& touch = it->second;
            std::tie(touch.LastX, touch.LastY) =
                touch.Surface->FromEnginePixels(sample.PixelX, sample.PixelY);
            break;
        }
        case FingerPhase::Ended:
        case FingerPhase::Canceled: {
            const auto it = s.InFlight.find(sample.TouchId);
            if (it == s.InFlight.end()) break;
            const InFlightTouch touch = std::move(it->second);
            s.InFlight.erase(it);
            const auto [x, y] = touch.Surface->FromEnginePixels(sample.PixelX, sample.PixelY);
            if (auto gesture =
                    TryClassify(touch, time, x, y, sample.Phase == FingerPhase::Canceled))
                s.Completed.push_back(*gesture);
            break;
        }
    }
}

std::optional<ReplayInteraction> InteractionRecorder::TryClassify(const InFlightTouch& touch,
                                                                  double endTime, double endX,
                                                                  double endY, bool cancelled) {
    const TouchSurface& surface = *touch.Surface;
    // A cancel may report a point nearer than where the finger really went.
    if (cancelled && surface.PointsBetween(touch.StartX, touch.StartY, touch.LastX, touch.LastY) >
                         surface.PointsBetween(touch.StartX, touch.StartY, endX, endY)) {
        endX = touch.LastX;
        endY = touch.LastY;
    }
    const double distance = surface.PointsBetween(touch.StartX, touch.StartY, endX, endY);
    const double duration = std::max(0.0, endTime - touch.StartTime);
    ReplayGesture type = ReplayGesture::Swipe;
    if (distance < SwipeMinPoints) {
        if (cancelled) return std::nullopt;
        type = ReplayGesture::Tap;
        if (duration >= LongPressMinSeconds && distance <= LongPressMaxPoints) {
            endX = touch.StartX;
            endY = touch.StartY;
        }
    }
    ReplayInteraction out;
    out.Type = type;
    out.Time = std::max(0.0, touch.StartTime);
    out.Duration = duration;
    std::tie(out.X, out.Y) = surface.Normalize(touch.StartX, touch.StartY);
    std::tie(out.X2, out.Y2) = surface.Normalize(endX, endY);
    return out;
}

std::vector<ReplayInteraction> InteractionRecorder::Snapshot() const {
    return session_ ? session_->Completed : std::vector<ReplayInteraction>{};
}

std::vector<ReplayInteraction> InteractionRecorder::Stop() {
    if (!session_) return {};
    std::vector<ReplayInteraction> completed = std::move(session_->Completed);
    session_.reset();
    return completed;
}

}  // namespace OstrimCore
