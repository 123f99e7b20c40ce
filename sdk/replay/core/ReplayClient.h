#pragma once

#include <string>

namespace OstrimCore {

// The user and device metadata sent with replays.
struct ReplayClient {
    std::string UserId;
    std::string Os = "iOS";
    std::string OsVersion;
    std::string Device;
    std::string Locale;
    std::string Country;
    std::string SdkVersion = "0.3.0";
};

}  // namespace OstrimCore
