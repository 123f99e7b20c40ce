#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "sdk/analytics/ads/AdClickEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdClosedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdLoadedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdReviewAnalyticsInfo.h"
#include "sdk/analytics/ads/AdShowFailedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdShownEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdTriggeredEventAnalyticsInfo.h"
#include "sdk/analytics/ads/IAdEventsHub.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"
#include "sdk/analytics/hub/AnalyticsEventTimer.h"

namespace Zantry::Moxel::Internal::Analytics {

// Every step of an interstitial's life. The raises stamp the games-played count and, at the
// end of a show, its duration, then notify the listeners one after another. Main thread,
// except Impression.
class InterstitialEvents final : public IAdEventsHub,
                                 public std::enable_shared_from_this<InterstitialEvents> {
public:
    static std::shared_ptr<InterstitialEvents> Instance();

    Engine::Event<const AdEventAnalyticsInfo&> OnLoadRequested;
    Engine::Event<const AdLoadedEventAnalyticsInfo&> OnLoaded;
    Engine::Event<const AdTriggeredEventAnalyticsInfo&> OnShowAttempt;
    Engine::Event<const AdShownEventAnalyticsInfo&> OnShowSuccess;
    Engine::Event<const AdShowFailedEventAnalyticsInfo&> OnShowFailed;
    Engine::Event<const AdClickEventAnalyticsInfo&> OnClicked;
    Engine::Event<const AdClosedEventAnalyticsInfo&> OnClosed;
    Engine::Event<const AdReviewAnalyticsInfo&> OnAdReview;

    void LoadRequest(AdEventAnalyticsInfo& info);
    void Loaded(AdLoadedEventAnalyticsInfo& info);
    void ShowAttempt(AdTriggeredEventAnalyticsInfo& info);
    // Starts the ad timer.
    void ShowSuccess(AdShownEventAnalyticsInfo& info);
    // Stops the ad timer; AdDuration is 0 when no show started it since the last stop.
    void ShowFailed(AdShowFailedEventAnalyticsInfo& info);
    void Clicked(AdClickEventAnalyticsInfo& info);
    // Stops the ad timer, notifies, then raises the conversion event the close reached.
    void Closed(AdClosedEventAnalyticsInfo& info);
    // Safe from any thread (see AdsCommonEvents::Impression).
    void Impression(std::shared_ptr<const ImpressionAnalyticsInfo> info);
    void AdReview(AdReviewAnalyticsInfo& info);

    // Keeps the timer.
    void Dispose() override;

private:
    AnalyticsEventTimer _adsTimer;
};

}  // namespace Zantry::Moxel::Internal::Analytics
