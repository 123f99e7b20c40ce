#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/ads/AnalyticsAdInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// One step of a fullscreen or banner ad as it travels on the ad event hubs. Plain data: the
// raiser fills it, the hub completes a few fields, the listeners only read it.
class AdAnalyticsInfo {
public:
    AdAnalyticsInfo() = default;
    AdAnalyticsInfo(const AdAnalyticsInfo&) = default;
    AdAnalyticsInfo& operator=(const AdAnalyticsInfo&) = default;
    AdAnalyticsInfo(AdAnalyticsInfo&&) = default;
    AdAnalyticsInfo& operator=(AdAnalyticsInfo&&) = default;
    virtual ~AdAnalyticsInfo() = default;

    std::optional<AnalyticsAdInfo> AdInfo;
    std::string WaterfallTestName;
    std::string WaterfallName;
    // The game's placement of the show ("back_to_menu").
    std::string AdTag;
    // Milliseconds the ad took to load.
    std::optional<int32_t> AdLoadingTime;
    std::string AdNetworkName;
    std::string Creative;
    // Set when an interstitial stands in for a rewarded video.
    std::optional<bool> IsFsShownInsteadOfRv;
    std::string ReasonFsShownInsteadOfRv;
    // The loaded-ad or displayed-ad id of the format.
    std::string ImpressionId;
};

}  // namespace Zantry::Moxel::Internal::Analytics
