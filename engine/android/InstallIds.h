#pragma once

#include <string>

namespace Engine::Android {

// The ids a device keeps per installation of the app: Settings.Secure "android_id" (16
// hex digits), the advertising id and the app-set id. Each is made at first use and kept
// in the install's data folder, so it survives restarts and changes with a reinstall
// (a fresh data folder).
class InstallIds {
public:
    static std::string AndroidId();
    static std::string AdvertisingId();
    static std::string AppSetId();

    // A random version-4 UUID in its 36-character lower-case form.
    static std::string NewUuid();
};

}  // namespace Engine::Android
