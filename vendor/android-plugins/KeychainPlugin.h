#pragma once

#include <filesystem>
#include <memory>

#include "engine/android/JavaObject.h"
#include "engine/android/SharedPreferencesFile.h"

namespace Vendor::AndroidPlugins {

// com.zantry.moxel.core.keychain.KeychainPlugin, built with the current activity:
// isReady, hasKey, setString, getString, deleteKey. Entries are kept in one file of the
// app's private files that only the user can read (0600 in a 0700 folder), replaced
// atomically at every change; a change that cannot be written answers false and is not
// kept. While not ready (PluginSettings) every call answers its "nothing" value.
class KeychainPlugin : public Engine::Android::JavaObject {
public:
    static constexpr const char* ClassName = "com.zantry.moxel.core.keychain.KeychainPlugin";

    explicit KeychainPlugin(std::filesystem::path file);

    static void Register();
    // <persistent data>/android/files/zantry_keychain.prefs
    static std::filesystem::path DefaultFile();

private:
    std::shared_ptr<Engine::Android::SharedPreferencesFile> store_;
};

}  // namespace Vendor::AndroidPlugins
