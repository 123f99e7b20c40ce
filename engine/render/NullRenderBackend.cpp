/*
 * Draws nothing itself: it keeps a copy of the latest frame and UI list, and renders that copy
 * through an offscreen GL backend only when a capture asks for it.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlBackend.h"

namespace Engine {

NullRenderBackend::NullRenderBackend(bool offscreenCapture) : offscreenCapture_(offscreenCapture) {}
NullRenderBackend::~NullRenderBackend() = default;

void NullRenderBackend::Draw(const SceneFrame& frame, const UI::UiDrawList* ui) {
    if (!offscreenCapture_) return;
    last_ = frame;
    if (ui)
        lastUi_ = *ui;
    else
        lastUi_.clear();
}

std::shared_ptr<Texture2D> NullRenderBackend::ReadScreen(TextureFormat format) {
    if (!offscreenCapture_) return nullptr;
    if (!offscreenTried_) {
        offscreenTried_ = true;
        // The backend takes the size of the frame held at this first capture; later captures reuse
        // it.
        offscreen_ = CreateGlOffscreenBackend(last_.screenWidth, last_.screenHeight);
    }
    if (!offscreen_) return nullptr;
    offscreen_->Draw(last_, &lastUi_);
    return offscreen_->ReadScreen(format);
}

}  // namespace Engine
