#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Zantry::Moxel::Core::Utils {

enum class AppUpdateStatus : int32_t {
    SAME_VERSION = 0,
    TEST_MODE = 1,
    NEED_UPDATE = 2,
    UNKNOWN = 3,
};

// Facts of the installed application.
class AppInfo {
public:
    // False on this platform.
    static bool IsSandbox();
    static int64_t GetVersionCode();
    // Compares the store's version code with the installed one through the platform's
    // app-update service and calls back once, on the main thread. A failed store lookup
    // is UNKNOWN.
    static void GetAppUpdateStatus(std::function<void(AppUpdateStatus)> callback);

    static AppUpdateStatus Compare(std::optional<int64_t> storeVersionCode,
                                   int64_t installedVersionCode);
};

}  // namespace Zantry::Moxel::Core::Utils
