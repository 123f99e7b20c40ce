/*
 * Raises the interstitial events for the ads code. A raise completes the caller's record in place
 * with the game count and, at the end of a show, the duration, and then invokes the listeners with
 * it. ShowSuccess and the two ending raises share one timer, so they must come in that order.
 * Impressions skip the local events and go to the common hub on the engine thread.
 */
#include "sdk/analytics/ads/InterstitialEvents.h"

#include <utility>

#include "sdk/analytics/ads/AdEventsHubInstance.h"
#include "sdk/analytics/ads/AdsAnalyticsBindings.h"
#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
int32_t GamesPlayed() {
    return AnalyticsStorageHelper::Instance().GetGameCount();
}
}  // namespace

std::shared_ptr<InterstitialEvents> InterstitialEvents::Instance() {
    return AdEventsHubInstance<InterstitialEvents>::Get();
}

// The only raise with a game count field that leaves it as the caller set it, apart from none for
// reviews.
void InterstitialEvents::LoadRequest(AdEventAnalyticsInfo& info) {
    OnLoadRequested.Invoke(info);
}

void InterstitialEvents::Loaded(AdLoadedEventAnalyticsInfo& info) {
    info.GameCount = GamesPlayed();
    OnLoaded.Invoke(info);
}

void InterstitialEvents::ShowAttempt(AdTriggeredEventAnalyticsInfo& info) {
    info.GameCount = GamesPlayed();
    OnShowAttempt.Invoke(info);
}

void InterstitialEvents::ShowSuccess(AdShownEventAnalyticsInfo& info) {
    // Started before the listeners run, so the time they take counts towards the ad's duration.
    _adsTimer.Start();
    info.GameCount = GamesPlayed();
    OnShowSuccess.Invoke(info);
}

void InterstitialEvents::ShowFailed(AdShowFailedEventAnalyticsInfo& info) {
    // Stopped before the duration is read and before the listeners run, so their work is not
    // counted.
    _adsTimer.Stop();
    info.GameCount = GamesPlayed();
    info.AdDuration = _adsTimer.GetDuration();
    OnShowFailed.Invoke(info);
}

void InterstitialEvents::Clicked(AdClickEventAnalyticsInfo& info) {
    info.GameCount = GamesPlayed();
    OnClicked.Invoke(info);
}

void InterstitialEvents::Closed(AdClosedEventAnalyticsInfo& info) {
    _adsTimer.Stop();
    info.GameCount = GamesPlayed();
    info.AdDuration = _adsTimer.GetDuration();
    OnClosed.Invoke(info);
    // The lookup is optional. It runs after the listeners, on the stamped record, and a conversion
    // is raised only if it returns one.
    const auto& lookup = AdsAnalyticsBindings::Get().interstitialConversionEvent;
    if (!lookup) return;
    if (std::optional<ConversionEventInfo> conversion = lookup(info))
        AdsCommonEvents::Instance()->OnConversion.Invoke(*conversion);
}

void InterstitialEvents::Impression(std::shared_ptr<const ImpressionAnalyticsInfo> info) {
    // A null record is dropped here, before anything is queued.
    if (!info) return;
    // The lambda owns the record, so the caller may let go of it at once. The common hub is looked
    // up when the task runs, not when it is queued.
    Utils::EngineThreadExecutor::Execute(
        [info = std::move(info)]() mutable { AdsCommonEvents::Instance()->Impression(info); });
}

void InterstitialEvents::AdReview(AdReviewAnalyticsInfo& info) {
    OnAdReview.Invoke(info);
}

void InterstitialEvents::Dispose() {
    OnLoadRequested.Clear();
    OnLoaded.Clear();
    OnShowAttempt.Clear();
    OnShowSuccess.Clear();
    OnShowFailed.Clear();
    OnClicked.Clear();
    OnClosed.Clear();
    OnAdReview.Clear();
    // Kept last, so no member is touched after the cached instance is let go.
    AdEventsHubInstance<InterstitialEvents>::Forget(this);
}

}  // namespace Zantry::Moxel::Internal::Analytics
