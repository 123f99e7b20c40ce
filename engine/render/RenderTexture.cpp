/*
 * Tracks the size and created state of a render target and reads its contents back through the
 * active backend.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/Render.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture2D.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depth) : depth_(depth) {
    // Sizes below 1 are raised to 1, so 0 or -5 gives a texture one pixel wide.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    wrapMode = TextureWrapMode::Clamp;
}

bool RenderTexture::SetSize(int width, int height) {
    if (created_) {
        Debug::LogError(
            "Setting the size of an already created RenderTexture is not supported; "
            "release it first");
        return false;
    }
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    ++revision_;
    return true;
}

void RenderTexture::Release() {
    created_ = false;
    ++revision_;
}

bool RenderTexture::Create() {
    // Only marks the texture as created, which locks its size until Release.
    created_ = true;
    return true;
}

std::shared_ptr<Texture2D> RenderTexture::ReadPixels() const {
    if (auto t = Render::backend().ReadRenderTexture(*this)) return t;
    // A backend that returns null leads to a transparent image of the same size, so callers need
    // no null check.
    auto blank = std::make_shared<Texture2D>(width_, height_);
    blank->Fill(Color::clear());
    return blank;
}

}  // namespace Engine
