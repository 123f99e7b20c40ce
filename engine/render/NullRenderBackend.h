#pragma once

#include <memory>

#include "engine/render/RenderBackend.h"

namespace Engine {

// Headless: opens no window and needs no GPU; every component still works. Screen
// capture gives a blank frame, or, with offscreenCapture, a frame drawn in an offscreen
// GL context when one can be made (tried at the first capture only).
class NullRenderBackend : public IRenderBackend {
public:
    explicit NullRenderBackend(bool offscreenCapture = false);
    ~NullRenderBackend() override;

    const char* name() const override { return "null"; }
    bool drawsFrames() const override { return offscreenCapture_; }
    void Draw(const SceneFrame& frame, const UI::UiDrawList* ui) override;
    std::shared_ptr<Texture2D> ReadScreen(TextureFormat format) override;

private:
    bool offscreenCapture_;
    bool offscreenTried_ = false;
    std::unique_ptr<IRenderBackend> offscreen_;
    SceneFrame last_;
    UI::UiDrawList lastUi_;
};

}  // namespace Engine
