#pragma once

#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// An impression reported by the Quav client.
class QuavImpressionAnalyticsInfo : public ImpressionAnalyticsInfo {
public:
    QuavImpressionAnalyticsInfo() = default;
    explicit QuavImpressionAnalyticsInfo(const AnalyticsAdInfo& adInfo)
        : ImpressionAnalyticsInfo(adInfo) {}
};

}  // namespace Zantry::Moxel::Internal::Analytics
