#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace Engine {

struct WindowOptions {
    std::string title = "Bowling";
    int width = 540;  // a portrait phone at half size
    int height = 960;
    bool resizable = true;
};

// OpenGL 3.3 core in an SDL2 window, or (offscreen) in a hidden context of SDL's offscreen
// video driver, which needs no display. Null (with a warning) when no context can be made.
std::unique_ptr<IRenderBackend> CreateGlWindowBackend(const WindowOptions& options);
std::unique_ptr<IRenderBackend> CreateGlOffscreenBackend(int width, int height);

}  // namespace Engine
