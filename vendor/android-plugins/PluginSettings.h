#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Vendor::AndroidPlugins {

// What the stand-in plug-ins cannot learn from the machine, and the switches tests use.
// Reset() restores the defaults. Thread-safe.
class PluginSettings {
public:
    static void Reset();

    // The keychain plug-in's readiness (true by default).
    static void SetKeychainReady(bool ready);
    static bool KeychainReady();

    // The store that installed the app (its package name); none by default, so
    // InstallStore.get answers its "no source" argument.
    static void SetInstaller(std::optional<std::string> installer);
    static std::optional<std::string> Installer();

    // The network monitor's source: by default the machine (a default route on an
    // interface that is up); a value pins it. Changing it wakes every running monitor.
    static void SetNetworkConnected(std::optional<bool> connected);
    static std::optional<bool> NetworkConnectedOverride();
    // How often a running monitor looks at the machine again.
    static void SetNetworkPollInterval(std::chrono::milliseconds interval);
    static std::chrono::milliseconds NetworkPollInterval();

    // The app-update service: the store's version code of this app (none by default: no
    // store lists it, so a lookup fails) and the installed one (1 by default).
    static void SetStoreVersionCode(std::optional<int64_t> versionCode);
    static std::optional<int64_t> StoreVersionCode();
    static void SetInstalledVersionCode(int64_t versionCode);
    static int64_t InstalledVersionCode();
};

}  // namespace Vendor::AndroidPlugins
