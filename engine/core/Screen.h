#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// The screen the game draws to. The window (or the headless default, a 1080 x 1920
// portrait phone) sets it.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // In pixels, y counted from the bottom.
    static Rect safeArea();
    static ScreenOrientation orientation();
    static int nativeWidth();
    static int nativeHeight();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace Engine
