#include "vendor/android-plugins/AppUpdateService.h"

#include <thread>
#include <utility>

#include "vendor/android-plugins/NetworkMonitor.h"
#include "vendor/android-plugins/PluginSettings.h"

namespace Vendor::AndroidPlugins {

void AppUpdateService::RequestStoreVersionCode(Callback callback) {
    if (!callback) return;
    std::thread([callback = std::move(callback)] {
        std::optional<int64_t> answer;
        if (NetworkMonitor::IsConnected()) answer = PluginSettings::StoreVersionCode();
        callback(answer);
    }).detach();
}

int64_t AppUpdateService::InstalledVersionCode() {
    return PluginSettings::InstalledVersionCode();
}

}  // namespace Vendor::AndroidPlugins
