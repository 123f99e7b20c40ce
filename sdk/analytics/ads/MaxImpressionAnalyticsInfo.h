/*
 * Adds the MAX placement and ad format to the common impression record and names its revenue
 * source.
 */
#pragma once

#include <string>

#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// A paid impression reported by the MAX mediation.
class MaxImpressionAnalyticsInfo : public ImpressionAnalyticsInfo {
public:
    static constexpr const char* AdRevenueSourceSdk = "applovin_max_sdk";

    MaxImpressionAnalyticsInfo() = default;
    explicit MaxImpressionAnalyticsInfo(const AnalyticsAdInfo& adInfo);

    std::string NetworkPlacement;
    std::string MediationAdFormat;

    // Not being empty, this makes the inherited GetAdRevenueInfo return a record instead of
    // nullopt.
    std::string AdRevenueSource() const override { return AdRevenueSourceSdk; }
};

}  // namespace Zantry::Moxel::Internal::Analytics
