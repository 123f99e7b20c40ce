#pragma once

#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// A paid impression of the fake mediation.
class FakeImpressionAnalyticsInfo : public ImpressionAnalyticsInfo {
public:
    FakeImpressionAnalyticsInfo() = default;
    explicit FakeImpressionAnalyticsInfo(const AnalyticsAdInfo& adInfo)
        : ImpressionAnalyticsInfo(adInfo) {}
};

}  // namespace Zantry::Moxel::Internal::Analytics
