#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Zantry::Moxel::Core::Utils {

// The crash-reporting SDK's version, for the SDK descriptors. There is no reflection to
// look the SDK's version type up by name, so the SDK (its stand-in here) registers what
// that type's "SdkVersion" gives under the type's name.
class FirebaseSdkVersion {
public:
    static constexpr const char* VersionTypeName = "Firebase.VersionInfo, Firebase.App";

    using VersionSource = std::function<std::optional<std::string>()>;

    // Cached; "" when no SDK registered itself or it gives no text.
    static std::string GetEngineVersion();
    static void RegisterVersionType(const std::string& typeName, VersionSource sdkVersion);

    // Forgets the cache and the registration (tests).
    static void ResetForTests();
};

}  // namespace Zantry::Moxel::Core::Utils
