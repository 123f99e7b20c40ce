#pragma once

#include <string>

namespace Zantry::Moxel::Core::Settings {
class CoreSettings;
}

namespace Zantry::Moxel::Core::TrustedTime {

// Where the trusted clock asks for the time, in the order asked: two hosts whose
// responses carry a Date header, then the publisher's time service. A deployment sets
// them in the core settings; an empty one is a source that fails at once.
struct TrustedTimeEndpoints {
    static constexpr int kServicePort = 7350;
    static constexpr const char* kServicePath = "/v2/server_time";

    std::string cloudflareEndpoint;
    std::string googleEndpoint;
    std::string zantryEndpoint;

    static TrustedTimeEndpoints FromSettings(const Settings::CoreSettings* settings);
    // The service URL for an address "scheme://host[:port]": the port is 7350 unless the
    // address names one, and the path is added. Empty stays empty.
    static std::string ServiceUrl(const std::string& address);
};

}  // namespace Zantry::Moxel::Core::TrustedTime
