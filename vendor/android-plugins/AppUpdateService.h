#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Vendor::AndroidPlugins {

// The platform's app-update service: asks the store for the version code it offers. The
// answer comes once, on a thread of the service's own; none when the lookup failed (no
// network, or the store does not list the app). The store's answer is what PluginSettings
// holds.
class AppUpdateService {
public:
    using Callback = std::function<void(std::optional<int64_t> storeVersionCode)>;
    static void RequestStoreVersionCode(Callback callback);
    static int64_t InstalledVersionCode();
};

}  // namespace Vendor::AndroidPlugins
