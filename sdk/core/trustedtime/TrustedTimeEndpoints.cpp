/*
 * Turns the core settings into the three addresses the trusted clock asks, copying the two date
 * sources as they stand and building the time service URL from a bare address.
 */
#include "sdk/core/trustedtime/TrustedTimeEndpoints.h"

#include "sdk/core/settings/CoreSettings.h"

namespace Zantry::Moxel::Core::TrustedTime {

TrustedTimeEndpoints TrustedTimeEndpoints::FromSettings(const Settings::CoreSettings* settings) {
    TrustedTimeEndpoints e;
    // Without settings all three addresses stay empty.
    if (!settings) return e;
    e.cloudflareEndpoint = settings->TrustedTimeDateSourceUrl;
    e.googleEndpoint = settings->TrustedTimeFallbackDateSourceUrl;
    e.zantryEndpoint = ServiceUrl(settings->TrustedTimeServiceAddress);
    return e;
}

std::string TrustedTimeEndpoints::ServiceUrl(const std::string& address) {
    if (address.empty()) return address;
    std::string base = address;
    while (!base.empty() && base.back() == '/') base.pop_back();
    const size_t scheme = base.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t pathStart = base.find('/', hostStart);
    // With no path, pathStart is npos and substr stops at the end of base.
    const std::string authority = base.substr(hostStart, pathStart - hostStart);
    // A colon after any bracketed IPv6 literal names the port.
    const size_t bracket = authority.rfind(']');
    const size_t colon = authority.find(':', bracket == std::string::npos ? 0 : bracket);
    // The port goes in before any path: host/api gives host:7350/api/v2/server_time, and host:80
    // keeps its own port.
    if (colon == std::string::npos) {
        const size_t at = pathStart == std::string::npos ? base.size() : pathStart;
        base.insert(at, ":" + std::to_string(kServicePort));
    }
    return base + kServicePath;
}

}  // namespace Zantry::Moxel::Core::TrustedTime
