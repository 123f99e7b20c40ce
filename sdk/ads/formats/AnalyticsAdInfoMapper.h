#pragma once

#include <optional>

#include "sdk/ads/contract/ZantryAdInfo.h"
#include "sdk/analytics/ads/AnalyticsAdInfo.h"

namespace Zantry::Moxel::Internal::Ads {

// The ad record as the ad event hubs carry it (analytics keeps a copy of its own so it never
// depends on the ads module).
class AnalyticsAdInfoMapper {
public:
    static Analytics::AnalyticsAdInfo From(const ZantryAdInfo& adInfo);
    static std::optional<Analytics::AnalyticsAdInfo> From(
        const std::optional<ZantryAdInfo>& adInfo);
};

}  // namespace Zantry::Moxel::Internal::Ads
