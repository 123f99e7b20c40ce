/*
 * Ends each rewarded show with one result, although the SDK's reward and close may come in either
 * order or one may be missing. BeforeShow gives the show a new number, which the SDK callbacks and
 * the delayed grace step carry so that late ones can be told apart. A reward before the close arms
 * the fallback; a close before the reward opens a short grace period. Both paths meet in Finish,
 * which destroys the ad and reports the result.
 */
#include "sdk/ads/gma/AdMobRewardedVideoAdapter.h"

#include "sdk/ads/lifecycle/AdsEngineBehaviour.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

AdMobRewardedVideoAdapter::AdMobRewardedVideoAdapter(
    std::string adUnitId, std::shared_ptr<AdMobRequestBuilder> requestBuilder, bool usePreloader,
    uint32_t preloadBufferSize)
    : AdMobFullscreenAdapter(Tag, std::move(adUnitId), std::move(requestBuilder), usePreloader,
                             preloadBufferSize),
      _rewardTerminalFallback(Tag, [this] { OnRewardTerminalLost(); }) {}

AdMobRewardedVideoAdapter::~AdMobRewardedVideoAdapter() {
    _rewardTerminalFallback.Disarm();
    DestroyShownAd();
}

void AdMobRewardedVideoAdapter::DestroyAd() {
    _rewardTerminalFallback.Disarm();
    _dismissalPending = false;
    _shouldReward = false;
    // Advancing the number turns any reward or grace step still queued into a late one.
    ++_showNumber;
    AdMobFullscreenAdapter::DestroyAd();
}

void AdMobRewardedVideoAdapter::BeforeShow() {
    _rewardTerminalFallback.Disarm();
    _shouldReward = false;
    _dismissalPending = false;
    ++_showNumber;
}

void AdMobRewardedVideoAdapter::ShowSdkAd(Vendor::GoogleMobileAds::RewardedAd& ad) {
    const auto weak = weak_from_this();
    // Captured by value at show time, so a reward that arrives after this show has ended fails the
    // comparison in OnUserEarnedReward.
    const int show = _showNumber;
    ad.Show([this, weak, show](const Vendor::GoogleMobileAds::Reward& reward) {
        QueueOnMain(weak, Tag, "OnUserEarnedReward",
                    [this, show, reward] { OnUserEarnedReward(show, reward); });
    });
}

void AdMobRewardedVideoAdapter::OnUserEarnedReward(int show,
                                                   const Vendor::GoogleMobileAds::Reward& reward) {
    AdsLogger::Main().InfoTagFormat(Tag, "{0} - {1}x{2}",
                                    {"OnUserEarnedReward", reward.Type, reward.Amount});
    // The check comes after the log line, so a late reward still leaves a trace but changes
    // nothing.
    if (show != _showNumber || !_shownAd) return;
    _shouldReward = true;
    // The ad was closed first and the grace period is still open, so the show can end now as
    // rewarded.
    if (_dismissalPending) {
        _dismissalPending = false;
        Finish();
        return;
    }
    _rewardTerminalFallback.Arm();
}

void AdMobRewardedVideoAdapter::OnShownClosed() {
    AdsLogger::Main().InfoTag(Tag, "OnAdClosed");
    _rewardTerminalFallback.Disarm();
    if (_shouldReward) {
        Finish();
        return;
    }
    // No reward yet. With a close at 0.4 s, a reward at 0.8 s still counts; with none, the show
    // ends unrewarded about 1 s after the close.
    _dismissalPending = true;
    const auto weak = weak_from_this();
    const int show = _showNumber;
    AdsEngineBehaviour::Instance().InvokeAfter(
        [this, weak, show] {
            // The locked pointer keeps the adapter alive until the step has returned, even if the
            // result handler lets go of it.
            if (auto alive = weak.lock()) FinishPendingDismissal(show);
        },
        REWARD_GRACE_PERIOD_IN_SECONDS);
}

void AdMobRewardedVideoAdapter::FinishPendingDismissal(int show) {
    // Does nothing if the reward has already ended the show or a newer show has begun.
    if (show != _showNumber || !_dismissalPending) return;
    _dismissalPending = false;
    Finish();
}

// The reward came but the close did not, so the fallback ends the show, with the reward flag still
// set.
void AdMobRewardedVideoAdapter::OnRewardTerminalLost() {
    if (!_shownAd) return;
    Finish();
}

void AdMobRewardedVideoAdapter::Finish() {
    // The flag and the ad info are copied first, because destroying the ad and reporting the
    // dismissal may reset the members before the result has been delivered.
    const bool rewarded = _shouldReward;
    _shouldReward = false;
    const ZantryAdInfo info = _shownAdInfo;
    DestroyShownAd();
    OnDismissed(info, rewarded);
}

void AdMobRewardedVideoAdapter::OnShownFailed(const Vendor::GoogleMobileAds::AdError& error) {
    LogFailedToShow(error);
    _rewardTerminalFallback.Disarm();
    _dismissalPending = false;
    OnFailedToShow(_shownAdInfo, AdMobAdInfoAdapter::BuildErrorAdInfo(&error));
    DestroyShownAd();
}

void AdMobRewardedVideoAdapter::OnShowResolved() {
    RewardedVideo::OnShowResolved();
    // Whatever resolved the show (the watchdog included), its steps are over.
    _rewardTerminalFallback.Disarm();
    _dismissalPending = false;
    _shouldReward = false;
    ++_showNumber;
}

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
