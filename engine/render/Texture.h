#pragma once

#include "engine/core/Object.h"

namespace Engine {

enum class TextureFormat { RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

// Base of the textures a material can sample: images (Texture2D) and camera targets
// (RenderTexture).
class Texture : public Object {
public:
    using Object::Object;
    ~Texture() override = default;

    int width() const { return width_; }
    int height() const { return height_; }
    // Bumped by every change the GPU copy must follow.
    int revision() const { return revision_; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

protected:
    int width_ = 0;
    int height_ = 0;
    int revision_ = 0;
};

}  // namespace Engine
