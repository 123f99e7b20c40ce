/*
 * Declares the tracker that listens to one InterstitialEvents hub from construction until Dispose
 * or destruction. The handlers are private because they are reached only through the hub's
 * delegates.
 */
#pragma once

#include <memory>

#include "sdk/analytics/ads/BaseAdsAnalytics.h"
#include "sdk/analytics/ads/InterstitialEvents.h"

namespace Zantry::Moxel::Internal::Analytics {

// Interstitial steps as QEL events ("ad_loaded", "fs_trigger", "fs_shown", "fs_failed",
// "fs_click", "fs_watched", "fs_ad_review") and crash-report ad steps.
class InterstitialAnalytics final : public BaseAdsAnalytics {
public:
    InterstitialAnalytics(std::shared_ptr<IAdsAnalyticsTracker> tracker,
                          std::shared_ptr<InterstitialEvents> hub);
    ~InterstitialAnalytics() override;
    void Dispose() override;

private:
    // Handler parameters must match the hub's event types exactly, or Subscribe cannot deduce its
    // arguments.
    void OnLoadRequested(const AdEventAnalyticsInfo& info);
    void OnLoaded(const AdLoadedEventAnalyticsInfo& info);
    void OnShowAttempt(const AdTriggeredEventAnalyticsInfo& info);
    void OnShowSuccess(const AdShownEventAnalyticsInfo& info);
    void OnShowFailed(const AdShowFailedEventAnalyticsInfo& info);
    void OnClicked(const AdClickEventAnalyticsInfo& info);
    void OnClosed(const AdClosedEventAnalyticsInfo& info);
    void OnAdReview(const AdReviewAnalyticsInfo& info);

    // Shared ownership, so the hub outlives this tracker's subscriptions and can still be reached
    // when they are removed.
    std::shared_ptr<InterstitialEvents> _events;
};

}  // namespace Zantry::Moxel::Internal::Analytics
