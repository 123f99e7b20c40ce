#include "sdk/core/utils/AppInfo.h"

#include <utility>

#include "engine/sys/MainThreadContext.h"
#include "vendor/android-plugins/AppUpdateService.h"

namespace Zantry::Moxel::Core::Utils {

bool AppInfo::IsSandbox() {
    return false;
}

int64_t AppInfo::GetVersionCode() {
    return Vendor::AndroidPlugins::AppUpdateService::InstalledVersionCode();
}

AppUpdateStatus AppInfo::Compare(std::optional<int64_t> storeVersionCode,
                                 int64_t installedVersionCode) {
    if (!storeVersionCode) return AppUpdateStatus::UNKNOWN;
    if (*storeVersionCode > installedVersionCode) return AppUpdateStatus::NEED_UPDATE;
    if (*storeVersionCode < installedVersionCode) return AppUpdateStatus::TEST_MODE;
    return AppUpdateStatus::SAME_VERSION;
}

void AppInfo::GetAppUpdateStatus(std::function<void(AppUpdateStatus)> callback) {
    if (!callback) return;
    Vendor::AndroidPlugins::AppUpdateService::RequestStoreVersionCode(
        [callback = std::move(callback)](std::optional<int64_t> store) {
            AppUpdateStatus status = Compare(store, GetVersionCode());
            Engine::MainThreadContext::Post([callback, status] { callback(status); });
        });
}

}  // namespace Zantry::Moxel::Core::Utils
