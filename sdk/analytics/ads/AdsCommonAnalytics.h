/*
 * Declares the tracker that listens for impressions on the common hub from construction until
 * Dispose().
 */
#pragma once

#include <memory>

#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/ads/BaseAdsAnalytics.h"

namespace Zantry::Moxel::Internal::Analytics {

// Every paid impression as "ad_revenue".
class AdsCommonAnalytics final : public BaseAdsAnalytics {
public:
    AdsCommonAnalytics(std::shared_ptr<IAdsAnalyticsTracker> tracker,
                       std::shared_ptr<AdsCommonEvents> hub);
    ~AdsCommonAnalytics() override;
    void Dispose() override;

private:
    void OnImpression(const ImpressionAnalyticsInfo& impression);

    // Shared ownership keeps the hub alive until the destructor has unsubscribed, even if the
    // hub's instance was dropped earlier.
    std::shared_ptr<AdsCommonEvents> _events;
};

}  // namespace Zantry::Moxel::Internal::Analytics
