/*
 * Declares the hub between the code that shows rewarded videos and the listeners that report on
 * them. Callers use the raise methods, which complete the record and then invoke the matching
 * event; invoking an event directly would skip the stamping and the timer. Listeners get the
 * record by const reference, so only the raises change it.
 */
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "sdk/analytics/ads/AdAnalyticsInfo.h"
#include "sdk/analytics/ads/AdClickEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdClosedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdLoadedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdReviewAnalyticsInfo.h"
#include "sdk/analytics/ads/AdShowFailedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdShownEventAnalyticsInfo.h"
#include "sdk/analytics/ads/IAdEventsHub.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/RewardButtonShownEventAnalyticsInfo.h"
#include "sdk/analytics/hub/AnalyticsEventTimer.h"

namespace Zantry::Moxel::Internal::Analytics {

// Every step of a rewarded video's life; see InterstitialEvents. A rewarded close also
// counts the video in the games' rewarded counter before the listeners run.
class RewardedEvents final : public IAdEventsHub,
                             public std::enable_shared_from_this<RewardedEvents> {
public:
    static std::shared_ptr<RewardedEvents> Instance();

    // Takes the base AdAnalyticsInfo, while the interstitial hub's load request takes
    // AdEventAnalyticsInfo.
    Engine::Event<const AdAnalyticsInfo&> OnLoadRequested;
    Engine::Event<const AdLoadedEventAnalyticsInfo&> OnLoaded;
    // Stands where the interstitial hub has its show attempt; this hub has no attempt event.
    Engine::Event<const RewardButtonShownEventAnalyticsInfo&> OnButtonShown;
    Engine::Event<const AdShownEventAnalyticsInfo&> OnShowSuccess;
    Engine::Event<const AdShowFailedEventAnalyticsInfo&> OnShowFailed;
    Engine::Event<const AdClickEventAnalyticsInfo&> OnClicked;
    Engine::Event<const AdClosedEventAnalyticsInfo&> OnClosed;
    Engine::Event<const AdReviewAnalyticsInfo&> OnAdReview;

    void LoadRequest(AdAnalyticsInfo& info);
    void Loaded(AdLoadedEventAnalyticsInfo& info);
    void ButtonShown(RewardButtonShownEventAnalyticsInfo& info);
    // Call it once the ad is on screen and before Closed, as it starts the timer that gives the
    // duration.
    void ShowSuccess(AdShownEventAnalyticsInfo& info);
    void ShowFailed(AdShowFailedEventAnalyticsInfo& info);
    void Clicked(AdClickEventAnalyticsInfo& info);
    // The record's AdReward must be set before the call, since it decides whether the video is
    // counted.
    void Closed(AdClosedEventAnalyticsInfo& info);
    // Does nothing for a null record; otherwise the common hub is notified from a task on the
    // engine thread.
    void Impression(std::shared_ptr<const ImpressionAnalyticsInfo> info);
    void AdReview(AdReviewAnalyticsInfo& info);

    void Dispose() override;

private:
    // Shared by successive shows and left as it is by Dispose.
    AnalyticsEventTimer _adsTimer;
};

}  // namespace Zantry::Moxel::Internal::Analytics
