#pragma once

#include <memory>
#include <vector>

#include "engine/render/SceneFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowEvent.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

class Texture2D;
class RenderTexture;

// Where frames go: nowhere (headless) or a GPU. The game never asks which it has.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual const char* name() const = 0;
    virtual bool isWindowed() const { return false; }
    virtual bool hasGpu() const { return false; }
    // Whether what Draw is given is ever looked at; when not, visual-only work (the UI draw
    // list, skinned meshes) is left until someone asks for it.
    virtual bool drawsFrames() const { return true; }

    // Draws the 3D views, then the UI on top (ui may be null).
    virtual void Draw(const SceneFrame& frame, const UI::UiDrawList* ui) = 0;
    // What the screen shows after this frame's drawing; null when the backend has no
    // pixels to give.
    virtual std::shared_ptr<Texture2D> ReadScreen(TextureFormat format) = 0;
    // Copies the screen into a render texture; false when the backend keeps no pixels.
    virtual bool CopyScreenTo(RenderTexture& target) { return false; }
    virtual std::shared_ptr<Texture2D> ReadRenderTexture(const RenderTexture& source) {
        return nullptr;
    }
    // Shows the finished frame.
    virtual void Present() {}
    virtual std::vector<WindowEvent> PollEvents() { return {}; }
};

}  // namespace Engine
