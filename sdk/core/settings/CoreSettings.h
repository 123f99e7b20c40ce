#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Zantry::Moxel::Core::Settings {

// The core settings asset ("CoreSettings"): the version code, the connectivity
// service's settings and the trusted clock's sources. Values here are those of a newly created
// asset; keys absent from the file keep them.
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
    // The trusted clock's sources, asked in this order: two hosts whose responses carry a
    // Date header, then the publisher's time service ("scheme://host[:port]", port 7350
    // when none is named). Empty: that source fails at once and nothing is sent.
    std::string TrustedTimeDateSourceUrl;
    std::string TrustedTimeFallbackDateSourceUrl;
    std::string TrustedTimeServiceAddress;

    // Reads the JSON object of the asset file; throws on malformed text or a value of the
    // wrong type.
    static std::shared_ptr<CoreSettings> FromJson(const std::string& text);
};

}  // namespace Zantry::Moxel::Core::Settings
