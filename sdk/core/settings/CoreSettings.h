#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Zantry::Moxel::Core::Settings {

// The core settings asset ("CoreSettings"): the version code and the connectivity
// service's settings. Values here are those of a newly created asset; keys absent from
// the file keep them.
class CoreSettings {
public:
    std::string VersionCode;
    bool EnableConnectivityService = false;
    bool UseNetworkMonitorOnIos = true;
    bool UseNetworkMonitorOnAndroid = true;
    int32_t PollingIntervalMs = 5000;
    int32_t RequestTimeoutSeconds = 3;
    std::string ConnectivityProbeUrl;
    std::string ConnectivityProbeExpectedResponse;
    bool AutoStartNetworkMonitor = true;
    bool EnableConnectivityPollingInEditor = false;

    // Reads the JSON object of the asset file; throws on malformed text or a value of the
    // wrong type.
    static std::shared_ptr<CoreSettings> FromJson(const std::string& text);
};

}  // namespace Zantry::Moxel::Core::Settings
