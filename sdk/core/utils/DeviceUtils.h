#pragma once

#include <optional>
#include <string>

#include "engine/core/Application.h"

namespace Zantry::Moxel::Core::Utils {

// Device facts that analytics events and remote-configuration requests carry, read through
// the engine's Android bridge. Each is computed once and then served from its cache; a
// failing bridge call gives the type's default, and a fact that came out as none is asked
// again next time. Safe from any thread.
class DeviceUtils {
public:
    static constexpr const char* TAG = "DeviceUtils";
    static constexpr const char* BuildClassName = "android.os.Build";
    static constexpr const char* VersionClassName = "android.os.Build$VERSION";
    static constexpr const char* LocaleHelperClassName = "io.zantry.tools.deviceutils.LocaleHelper";
    static constexpr const char* InstallStoreClassName =
        "io.zantry.tools.installstore.InstallStore";
    static constexpr const char* ConnectivityOffline = "Offline";
    static constexpr const char* ConnectivityNetwork = "Network";
    static constexpr const char* ConnectivityWifi = "Wifi";
    static constexpr const char* ConnectivityUnknown = "Unknown";

    // "Android API <SDK_INT>".
    static std::string OperatingSystemVersion();
    // Empty when the bridge cannot tell.
    static std::string Manufacturer();
    static std::string Model();
    // Larger side, "x", smaller side: "2400x1080" in either orientation.
    static std::string GetResolution();
    static std::optional<std::string> GetLocale();
    // The installing store's package, or "no_source"/"not_found" as the plug-in answers.
    static std::optional<std::string> GetAndroidInstallStore();

    // The safe area is narrower or shorter than the screen.
    static bool HasNotch();
    // The safe area stops short of the top of the screen (positions count from the bottom,
    // so despite the name this is a gap at the top).
    static bool HasBottomSafeArea();

    // The SDK host keeps the label current: 0 "Offline", 1 "Network", 2 "Wifi", else
    // "Unknown".
    static void UpdateConnectivity(int reachability);
    static void UpdateConnectivity(::Engine::NetworkReachability reachability) {
        UpdateConnectivity(static_cast<int>(reachability));
    }
    // The label; while it is still "Unknown" an error is logged first.
    static std::string GetConnectivity();

    // Forgets every cached fact (tests).
    static void ResetForTests();
};

}  // namespace Zantry::Moxel::Core::Utils
