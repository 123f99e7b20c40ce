#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Application.h"

namespace Zantry::Moxel::Core::Utils {

// How the running build was installed.
enum class ApplicationInstallMode : int32_t {
    Unknown = 0,
    Store = 1,
    DeveloperBuild = 2,
    Adhoc = 3,
    Enterprise = 4,
    Editor = 5
};

// Platform facts read once at load time on the main thread, so any thread can read them
// later without touching the engine.
class PlatformUtils {
public:
    static constexpr bool ENGINE_ANDROID = true;
    static constexpr bool ENGINE_IOS = false;
    static constexpr bool ENGINE_EDITOR = false;

    // Fills the facts (at subsystem registration). The version code comes from the core
    // settings asset, "0" without it.
    static void Initialize();

    static std::string Version();
    static std::string VersionCode();
    static ApplicationInstallMode InstallMode();
    static ::Engine::RuntimePlatform Platform();
    static std::string PlatformString();
    static std::string BundleId();
    static std::string DeviceModel();
    static bool IsEditor();
};

}  // namespace Zantry::Moxel::Core::Utils
