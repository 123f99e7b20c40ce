#pragma once

#include <array>
#include <string_view>

namespace Zantry::Moxel::Build {

// Build-side constants of the rewards-partner SDK: what it is, what it needs, and the
// asset paths the build tools guard or remove with it.
struct AlmediaDependency {
    static constexpr std::string_view Name = "Almedia";
    static constexpr std::string_view Version = "1.4.0";
    static constexpr std::string_view MinimumAndroidSdk = "21";
    static constexpr std::string_view MinimumIosVersion = "13.0";

    static constexpr std::array<std::string_view, 2> BridgeSources = {
        "sdk/almedia/bridge/AlmediaBridge",
        "sdk/almedia/bridge/AlmediaBridgeAndroid",
    };
    static constexpr std::array<std::string_view, 1> NotificationTemplates = {
        "sdk/almedia/templates/notifications",
    };
    static constexpr std::array<std::string_view, 1> AndroidPlugins = {
        "plugins/android/almedia",
    };
    static constexpr std::array<std::string_view, 1> IosPlugins = {
        "plugins/ios/almedia",
    };
    static constexpr std::array<std::string_view, 1> MappingFiles = {
        "plugins/android/almedia/mapping.txt",
    };
};

}  // namespace Zantry::Moxel::Build
