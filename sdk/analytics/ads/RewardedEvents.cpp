/*
 * Raises the rewarded-video events. Each raise that stamps data does so on the caller's record
 * before invoking the listeners, and ShowSuccess starts the timer that ShowFailed or Closed later
 * stops and reads. A rewarded close also raises the watched counter, and a close may end in a
 * conversion on the common hub. Impressions are handed to the engine thread.
 */
#include "sdk/analytics/ads/RewardedEvents.h"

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

std::shared_ptr<RewardedEvents> RewardedEvents::Instance() {
    return AdEventsHubInstance<RewardedEvents>::Get();
}

// Passes the record on as it is, without stamping a game count.
void RewardedEvents::LoadRequest(AdAnalyticsInfo& info) {
    OnLoadRequested.Invoke(info);
}

void RewardedEvents::Loaded(AdLoadedEventAnalyticsInfo& info) {
    info.GameCount = GamesPlayed();
    OnLoaded.Invoke(info);
}

void RewardedEvents::ButtonShown(RewardButtonShownEventAnalyticsInfo& info) {
    info.GameCount = GamesPlayed();
    OnButtonShown.Invoke(info);
}

void RewardedEvents::ShowSuccess(AdShownEventAnalyticsInfo& info) {
    // Restarting here ties the next duration to this show; the listeners' time is included.
    _adsTimer.Start();
    info.GameCount = GamesPlayed();
    OnShowSuccess.Invoke(info);
}

void RewardedEvents::ShowFailed(AdShowFailedEventAnalyticsInfo& info) {
    // Stop must precede GetDuration below. A failed show does not touch the watched counter.
    _adsTimer.Stop();
    info.GameCount = GamesPlayed();
    info.AdDuration = _adsTimer.GetDuration();
    OnShowFailed.Invoke(info);
}

void RewardedEvents::Clicked(AdClickEventAnalyticsInfo& info) {
    info.GameCount = GamesPlayed();
    OnClicked.Invoke(info);
}

// The order matters: duration, then counter, then listeners, then conversion. An unset AdReward
// counts as not rewarded, so such a close still notifies the listeners but leaves the counter
// alone.
void RewardedEvents::Closed(AdClosedEventAnalyticsInfo& info) {
    _adsTimer.Stop();
    info.GameCount = GamesPlayed();
    info.AdDuration = _adsTimer.GetDuration();
    // Counted before the listeners run, so they read the new value.
    if (info.AdReward.value_or(false))
        AnalyticsStorageHelper::Instance().IncreaseRewardedWatchedPerGame();
    OnClosed.Invoke(info);
    const auto& lookup = AdsAnalyticsBindings::Get().rewardedVideoConversionEvent;
    // Without a lookup the close ends here; the listeners have already been told.
    if (!lookup) return;
    if (std::optional<ConversionEventInfo> conversion = lookup(info))
        AdsCommonEvents::Instance()->OnConversion.Invoke(*conversion);
}

void RewardedEvents::Impression(std::shared_ptr<const ImpressionAnalyticsInfo> info) {
    // Null is dropped on the calling thread, so the queued task can count on a record.
    if (!info) return;
    Utils::EngineThreadExecutor::Execute(
        [info = std::move(info)]() mutable { AdsCommonEvents::Instance()->Impression(info); });
}

void RewardedEvents::AdReview(AdReviewAnalyticsInfo& info) {
    OnAdReview.Invoke(info);
}

// Each event declared in the header needs its Clear here, or its listeners stay attached to the
// old hub.
void RewardedEvents::Dispose() {
    OnLoadRequested.Clear();
    OnLoaded.Clear();
    OnButtonShown.Clear();
    OnShowSuccess.Clear();
    OnShowFailed.Clear();
    OnClicked.Clear();
    OnClosed.Clear();
    OnAdReview.Clear();
    AdEventsHubInstance<RewardedEvents>::Forget(this);
}

}  // namespace Zantry::Moxel::Internal::Analytics
