#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

class Texture2D;

// A texture a camera renders into (the reflection camera) or the screen is copied into
// (capture). Its pixels live on the GPU; with the null backend it holds nothing.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 24);

    int depth() const { return depth_; }
    // The size can change only while released.
    bool SetSize(int width, int height);
    void Release();
    bool Create();
    bool IsCreated() const { return created_; }

    // The current contents as an image (a blank one when the backend keeps no pixels).
    std::shared_ptr<Texture2D> ReadPixels() const;

private:
    int depth_;
    bool created_ = false;
};

}  // namespace Engine
