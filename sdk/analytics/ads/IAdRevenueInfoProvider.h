#pragma once

#include <optional>

#include "sdk/analytics/ads/AdRevenueAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

class IAdRevenueInfoProvider {
public:
    virtual ~IAdRevenueInfoProvider() = default;
    // None when the record has no revenue source.
    virtual std::optional<AdRevenueAnalyticsInfo> GetAdRevenueInfo() const = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
