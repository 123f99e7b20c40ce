#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/ads/AdAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

class AdEventAnalyticsInfo : public AdAnalyticsInfo {
public:
    std::string AdUnit;
    // Games played at the raise; the hub sets it.
    std::optional<int32_t> GameCount;
    std::optional<double> InterstitialCpm;
    std::optional<double> RewardedVideoCpm;
};

}  // namespace Zantry::Moxel::Internal::Analytics
