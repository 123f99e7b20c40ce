/*
 * Declares a final tracker whose public surface is just construction and disposal. The work
 * arrives through private handlers that the hub calls between those two points.
 */
#pragma once

#include <memory>

#include "sdk/analytics/ads/BaseAdsAnalytics.h"
#include "sdk/analytics/ads/RewardedEvents.h"

namespace Zantry::Moxel::Internal::Analytics {

// Rewarded-video steps as QEL events ("ad_loaded", "rv_trigger", "rv_shown", "rv_failed",
// "rv_click", "rv_watched", "rv_ad_review") and crash-report ad steps.
class RewardedVideoAnalytics final : public BaseAdsAnalytics {
public:
    RewardedVideoAnalytics(std::shared_ptr<IAdsAnalyticsTracker> tracker,
                           std::shared_ptr<RewardedEvents> hub);
    ~RewardedVideoAnalytics() override;
    // Detaches the handlers from the hub; the destructor calls it too, so an owner may use it to
    // stop reporting early.
    void Dispose() override;

private:
    void OnLoadRequested(const AdAnalyticsInfo& info);
    void OnLoaded(const AdLoadedEventAnalyticsInfo& info);
    void OnButtonShown(const RewardButtonShownEventAnalyticsInfo& info);
    void OnShowSuccess(const AdShownEventAnalyticsInfo& info);
    void OnShowFailed(const AdShowFailedEventAnalyticsInfo& info);
    void OnClicked(const AdClickEventAnalyticsInfo& info);
    void OnClosed(const AdClosedEventAnalyticsInfo& info);
    void OnAdReview(const AdReviewAnalyticsInfo& info);

    // Shared ownership keeps the hub alive until the destructor has unsubscribed from it.
    std::shared_ptr<RewardedEvents> _events;
};

}  // namespace Zantry::Moxel::Internal::Analytics
