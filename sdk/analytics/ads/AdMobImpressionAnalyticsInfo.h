#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// A paid event of the Google Mobile Ads mediation.
class AdMobImpressionAnalyticsInfo : public ImpressionAnalyticsInfo {
public:
    static constexpr const char* AdRevenueSourceSdk = "admob_sdk";

    AdMobImpressionAnalyticsInfo() = default;
    // An empty currency code keeps "USD".
    AdMobImpressionAnalyticsInfo(const AnalyticsAdInfo& adInfo, const std::string& currencyCode);

    std::string Ab;
    std::string SegmentName;
    std::string InstanceName;
    std::string InstanceId;

    std::string AdRevenueSource() const override { return AdRevenueSourceSdk; }
    // "adgroup_id" and "adgroup_name".
    void PopulateQelData(AnalyticsDictionary& data) const override;
    // "ab" and "segment_name"; an empty dictionary (not none) when both are empty.
    std::optional<EventContextProperties> GetQelContextVariables() const override;
};

}  // namespace Zantry::Moxel::Internal::Analytics
