#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

class Texture2D;
class RenderTexture;

// The screen as this frame drew it: call from a routine after WaitForEndOfFrame (the
// frame is drawn before those routines resume and shown after them). Headless, without
// an offscreen context, the frame is blank (opaque black) and a warning is logged once.
class ScreenCapture {
public:
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture(
        TextureFormat format = TextureFormat::RGBA32);
    // Copies the screen into `target` (sized to it); false when nothing could be copied.
    static bool CaptureScreenshotIntoRenderTexture(RenderTexture& target);
    // Captures at the end of this frame and writes a PNG to `path` (folders created);
    // encoding and writing run off the main thread.
    static void CaptureScreenshot(const std::string& path);
    // Blocks until every PNG queued so far is written (tests, shutdown).
    static void WaitForPendingWrites();
    static int pendingWrites();
    // Whether a PNG was asked for this frame.
    static bool requested();

    // The end-of-frame step that serves CaptureScreenshot requests.
    static void ProcessRequests();
};

}  // namespace Engine
