#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SceneFrame.h"
#include "engine/render/WindowEvent.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

class IRenderBackend;

// The renderer as the app and the UI toolkit see it: which backend draws, the window's
// events, and the UI list drawn over the 3D scene. The null backend is in place until
// the app opens a window.
class Render {
public:
    // Headless. offscreenCapture: screen captures draw the frame in an offscreen GL
    // context when one can be made (else they are blank).
    static void UseNullBackend(bool offscreenCapture = false);
    // OpenGL in an SDL window; sets the screen size. False (null backend kept) when no
    // window or context can be made.
    static bool OpenWindow(const WindowOptions& options = {});
    // OpenGL with no window at the current screen size; false when impossible.
    static bool OpenOffscreen();
    // Back to the null backend, closing any window.
    static void Shutdown();
    // Replaces the backend (tests).
    static void SetBackend(std::unique_ptr<IRenderBackend> backend);

    static IRenderBackend& backend();
    static const char* backendName();
    static bool isWindowed();
    static bool hasGpu();

    // Window events since the last call (empty headless). Resizes already updated Screen.
    static std::vector<WindowEvent> PollWindowEvents();
    // The player-level part of a window event: focus, pause on minimise, quit.
    static void ApplyToPlayer(const WindowEvent& event);

    // The UI toolkit's list of this frame, drawn after the 3D views.
    using UiProvider = std::function<const UI::UiDrawList&()>;
    static void SetUiProvider(UiProvider provider);

    // Text width in pixels as the GL backend lays it out (DejaVu Sans), also headless.
    static float MeasureText(const std::string& utf8, float fontSize, bool bold = false);

    static const FrameStats& lastFrameStats();

    // Draws and shows one frame in `frames` (1, the default: every frame); a frame asked for
    // a screen capture is always drawn. The rest of the frame (animation, particles, UI
    // layout) runs every frame either way: for runs on a software renderer that only look
    // at some frames.
    static void SetDrawEvery(int frames);

    // Frame-loop steps (registered by RegisterRenderHooks).
    static void AnimateFrame();
    static void DrawFrame();
    static void EndFrame();
};

// Registers the animation, drawing and present steps with the player loop, and the
// texture resource loader.
void RegisterRenderHooks();

}  // namespace Engine
