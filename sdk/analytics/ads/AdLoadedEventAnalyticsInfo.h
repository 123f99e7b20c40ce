#pragma once

#include <cstdint>
#include <optional>

#include "sdk/analytics/ads/IZantryAdInfoWrapper.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// A fullscreen ad that finished loading.
class AdLoadedEventAnalyticsInfo : public ImpressionAnalyticsInfo {
public:
    AdLoadedEventAnalyticsInfo() = default;
    // Revenue is always present: 0 when the wrapper has none. AppVersion is the
    // application's version.
    explicit AdLoadedEventAnalyticsInfo(const IZantryAdInfoWrapper& wrapper);

    // Games played at the raise; the hub sets it.
    int32_t GameCount = 0;
    std::optional<double> InterstitialCpm;
    std::optional<double> RewardedVideoCpm;
    bool hasBidFloor = false;
    double bidFloor = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
