#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/ads/AdEventAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

class AdShowFailedEventAnalyticsInfo : public AdEventAnalyticsInfo {
public:
    int32_t AdCount = 0;
    // Milliseconds since the show was accepted; the hub sets it.
    int32_t AdDuration = 0;
    std::optional<int32_t> ErrorCode;
    std::string ErrorMessage;
    std::optional<int32_t> AdNetworkErrorCode;
    std::string AdNetworkErrorString;
};

}  // namespace Zantry::Moxel::Internal::Analytics
