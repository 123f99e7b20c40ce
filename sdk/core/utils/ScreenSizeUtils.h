#pragma once

#include "engine/core/Math.h"

namespace Zantry::Moxel::Core::Utils {

// Conversions between the engine's screen size and the display's native one, for banners.
class ScreenSizeUtils {
public:
    static constexpr int CUTOUT_HEIGHT_ANDROID = 80;

    static float GetDpi();
    // (width, height) of the engine's screen.
    static ::Engine::Vector2 GetEngineResolutions();
    // The display's native size less the cut-out along its long side (width in landscape,
    // height otherwise) unless the app renders outside the safe area; computed once (again
    // while a side is 0).
    static ::Engine::Vector2 GetNativeResolutions();
    // engine / native and native / engine per side; (1, 1) when any side is 0.
    static ::Engine::Vector2 GetResolutionNativeToEngineRatio();
    static ::Engine::Vector2 GetResolutionEngineToNativeRatio();
    // True only when the settings asset exists and sets its flag.
    static bool ReadsRenderOutsideSafeArea();

    // Forgets the cached size and settings (tests).
    static void ResetForTests();
};

}  // namespace Zantry::Moxel::Core::Utils
