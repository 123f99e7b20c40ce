#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/ads/AdEventAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

class AdClosedEventAnalyticsInfo : public AdEventAnalyticsInfo {
public:
    int32_t AdCount = 0;
    int32_t AdWatchedCount = 0;
    // Milliseconds on screen; the hub sets it.
    int32_t AdDuration = 0;
    // Whether the rewarded video granted its reward.
    std::optional<bool> AdReward;
};

}  // namespace Zantry::Moxel::Internal::Analytics
