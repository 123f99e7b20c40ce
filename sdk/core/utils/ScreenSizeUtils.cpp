#include "sdk/core/utils/ScreenSizeUtils.h"

#include <memory>
#include <mutex>

#include "engine/core/Screen.h"
#include "sdk/core/utils/ZantryScreenUtilsConfig.h"

namespace Zantry::Moxel::Core::Utils {

namespace {
struct State {
    std::mutex mutex;
    ::Engine::Vector2 native;
    bool configLoaded = false;
    std::shared_ptr<ZantryScreenUtilsConfig> config;
};
State& S() {
    static State state;
    return state;
}

std::shared_ptr<ZantryScreenUtilsConfig> Config() {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.configLoaded) return s.config;
    }
    auto config = ZantryScreenUtilsConfig::Load();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.configLoaded) {
        s.config = std::move(config);
        s.configLoaded = true;
    }
    return s.config;
}

::Engine::Vector2 Ratio(::Engine::Vector2 top, ::Engine::Vector2 bottom) {
    if (top.x == 0 || top.y == 0 || bottom.x == 0 || bottom.y == 0) return {1, 1};
    return {top.x / bottom.x, top.y / bottom.y};
}
}  // namespace

float ScreenSizeUtils::GetDpi() {
    return ::Engine::Screen::dpi();
}

::Engine::Vector2 ScreenSizeUtils::GetEngineResolutions() {
    return {static_cast<float>(::Engine::Screen::width()),
            static_cast<float>(::Engine::Screen::height())};
}

bool ScreenSizeUtils::ReadsRenderOutsideSafeArea() {
    const auto config = Config();
    return config && config->IsAndroidRenderOutsideSafeArea;
}

::Engine::Vector2 ScreenSizeUtils::GetNativeResolutions() {
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        if (S().native.x != 0 && S().native.y != 0) return S().native;
    }
    const bool outsideSafeArea = ReadsRenderOutsideSafeArea();
    ::Engine::Vector2 size(static_cast<float>(::Engine::Screen::nativeWidth()),
                           static_cast<float>(::Engine::Screen::nativeHeight()));
    if (!outsideSafeArea) {
        const auto orientation = ::Engine::Screen::orientation();
        if (orientation == ::Engine::ScreenOrientation::LandscapeLeft ||
            orientation == ::Engine::ScreenOrientation::LandscapeRight)
            size.x -= CUTOUT_HEIGHT_ANDROID;
        else
            size.y -= CUTOUT_HEIGHT_ANDROID;
    }
    std::lock_guard<std::mutex> lock(S().mutex);
    S().native = size;
    return size;
}

::Engine::Vector2 ScreenSizeUtils::GetResolutionNativeToEngineRatio() {
    return Ratio(GetEngineResolutions(), GetNativeResolutions());
}

::Engine::Vector2 ScreenSizeUtils::GetResolutionEngineToNativeRatio() {
    return Ratio(GetNativeResolutions(), GetEngineResolutions());
}

void ScreenSizeUtils::ResetForTests() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().native = {};
    S().configLoaded = false;
    S().config.reset();
}

}  // namespace Zantry::Moxel::Core::Utils
