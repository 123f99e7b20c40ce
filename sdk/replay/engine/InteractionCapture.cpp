/*
 * Collects touches into gestures while a recording runs. Start starts the recorder, takes a touch
 * source and creates the host whose frame update calls Tick. Tick records the samples it reads
 * against a surface of the current screen size. Stop takes down host, source and surface, then
 * returns the recorder's gestures.
 */
#include "sdk/replay/engine/InteractionCapture.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "sdk/replay/core/TouchSources.h"
#include "sdk/replay/engine/InteractionCaptureHost.h"

namespace OstrimEngine {

InteractionCapture::InteractionCapture(double pointsPerPixel) : pointsPerPixel_(pointsPerPixel) {
    // Written as a negation so that NaN, which compares false, is rejected too; isfinite then
    // catches infinity.
    if (!(pointsPerPixel > 0) || !std::isfinite(pointsPerPixel))
        throw Engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter "
            "'pointsPerPixel')");
    samples_.reserve(InitialSampleCapacity);
}

InteractionCapture::~InteractionCapture() {
    if (InteractionCaptureHost* host = host_.Get()) {
        // The host holds a raw pointer to this capture, so it is cleared in case the host outlives
        // this call.
        host->Detach();
        Engine::Object::Destroy(host->gameObject());
    }
}

InteractionCaptureHost* InteractionCapture::Host() const {
    return host_.Get();
}

bool InteractionCapture::Start() {
    if (!recorder_.Start(Engine::Time::realtimeSinceStartupAsDouble())) return false;
    source_ = OstrimCore::TouchSources::Create();
    if (!source_) {
        Engine::Debug::LogWarning("Ostrim replay has no touch source.");
        // The recorder is already running, so this counts as started; it just receives no samples.
        return true;
    }
    host_ = InteractionCaptureHost::Create(this);
    return true;
}

void InteractionCapture::Tick() {
    if (!source_ || !recorder_.IsRecording()) return;
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    if (width <= 0 || height <= 0) return;
    // The surface is shared with the recorder and immutable, so a resize makes a new one instead
    // of altering one in use.
    if (!surface_ || surface_->PixelWidth() != width || surface_->PixelHeight() != height)
        surface_ = std::make_shared<const OstrimCore::TouchSurface>(width, height, pointsPerPixel_);
    samples_.clear();
    source_->Read(samples_);
    for (const OstrimCore::TouchSample& sample : samples_) recorder_.Record(surface_, sample);
}

std::vector<OstrimCore::ReplayInteraction> InteractionCapture::Snapshot() const {
    return recorder_.Snapshot();
}

std::vector<OstrimCore::ReplayInteraction> InteractionCapture::Stop() {
    if (InteractionCaptureHost* host = host_.Get()) {
        host->Detach();
        host->SetEnabled(false);
        Engine::Object::Destroy(host->gameObject());
    }
    host_.Reset();
    source_.reset();
    surface_.reset();
    return recorder_.Stop();
}

}  // namespace OstrimEngine
