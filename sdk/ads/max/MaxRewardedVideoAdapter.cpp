/*
 * Runs rewarded ads on one MAX ad unit, adding the rewarded SDK calls and the reward bookkeeping
 * to the shared full-screen adapter. An accepted show starts with a false flag in
 * _rewardsReceived; the reward event turns it true and arms the fallback, and listeners learn the
 * outcome later, when the ad closes or the fallback fires. Both of these endings meet in
 * ResolveDismissal, which they reach only if TakeAcceptedShow returns true.
 */
#include "sdk/ads/max/MaxRewardedVideoAdapter.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

using Vendor::AppLovinMax::MaxSdk;

MaxRewardedVideoAdapter::MaxRewardedVideoAdapter(std::string adUnit)
    : MaxFullscreenAdapter<RewardedVideo>(std::move(adUnit), Tag),
      _rewardTerminalFallback(Tag, [this] { OnRewardTerminalLost(); }) {}

MaxRewardedVideoAdapter::~MaxRewardedVideoAdapter() {
    // Called here because the fallback's callback captures this, and the base destructor can no
    // longer reach this override.
    MaxRewardedVideoAdapter::DestroyAd();
}

Vendor::AppLovinMax::FullscreenCallbacks& MaxRewardedVideoAdapter::Events() {
    return Vendor::AppLovinMax::MaxSdkCallbacks::Rewarded();
}

void MaxRewardedVideoAdapter::DestroyAd() {
    _rewardTerminalFallback.Disarm();
    MaxFullscreenAdapter<RewardedVideo>::DestroyAd();
}

void MaxRewardedVideoAdapter::SdkLoad() {
    MaxSdk::LoadRewardedAd(_adUnitId);
}

bool MaxRewardedVideoAdapter::SdkIsReady() {
    return MaxSdk::IsRewardedAdReady(_adUnitId);
}

void MaxRewardedVideoAdapter::SdkShow(const std::string& customData) {
    MaxSdk::ShowRewardedAd(_adUnitId, std::nullopt, customData);
}

void MaxRewardedVideoAdapter::SetDisableAutoRetries(bool value) {
    MaxSdkUtilities::SetRewardedDisableAutoRetries(_adUnitId, value);
}

void MaxRewardedVideoAdapter::SetBidFloor(const std::string& floor) {
    MaxSdkUtilities::SetRewardedBidFloor(_adUnitId, floor);
}

void MaxRewardedVideoAdapter::SubscribeFormatEvents(
    Vendor::AppLovinMax::FullscreenCallbacks& events) {
    events.OnAdReceivedRewardEvent.Add(
        Keyed<const std::string&, const Vendor::AppLovinMax::Reward&, const AdRecord&>(
            [this](const std::string& unit, const Vendor::AppLovinMax::Reward& reward,
                   const AdRecord& ad) {
                Trampoline("OnAdReceivedRewardEvent", unit, [&] { OnReward(reward, ad); });
            }));
}

void MaxRewardedVideoAdapter::OnAdLoadedForUnit() {
    // try_emplace keeps an existing value, so a load does not turn a true flag back to false;
    // OnExpiredAdReplaced assigns and does reset it.
    _rewardsReceived.try_emplace(_adUnitId, false);
}

void MaxRewardedVideoAdapter::OnLoadFailedForUnit() {
    _rewardsReceived.erase(_adUnitId);
}

void MaxRewardedVideoAdapter::OnExpiredAdReplaced() {
    _rewardsReceived[_adUnitId] = false;
}

void MaxRewardedVideoAdapter::OnShowAccepted() {
    _rewardTerminalFallback.Disarm();
    // Assignment creates the entry if it is missing. OnReward relies on that, as it marks an
    // existing entry and adds none.
    _rewardsReceived[_adUnitId] = false;
}

void MaxRewardedVideoAdapter::OnAcceptedShowEnded() {
    _rewardTerminalFallback.Disarm();
    // Nothing loads on the unit while its ad is on screen: the entry is this show's.
    _rewardsReceived.erase(_adUnitId);
}

void MaxRewardedVideoAdapter::OnReward(const Vendor::AppLovinMax::Reward& reward,
                                       const AdRecord& ad) {
    AdsLogger::Main().InfoTagFormat(
        _tag, "{0} - {1} - {2} - {3}",
        {"OnAdReceivedRewardEvent", _adUnitId, reward.ToString(), ad.ToString()});
    if (!TakeAcceptedShow("OnAdReceivedRewardEvent")) return;
    if (auto it = _rewardsReceived.find(_adUnitId); it != _rewardsReceived.end()) it->second = true;
    UpdateAdInfo(ad);
    // The reward is only marked so far; listeners get it through ResolveDismissal. The fallback
    // covers the case where no close event follows.
    _rewardTerminalFallback.Arm();
}

void MaxRewardedVideoAdapter::HandleDisplayFailed(const ErrorRecord& error, const AdRecord& ad) {
    AdsLogger::Main().ErrorTagFormat(
        _tag, "{0} - {1} - {2} - {3}",
        {"OnAdDisplayFailedEvent", _adUnitId, error.ToString(), ad.ToString()});
    if (!TakeAcceptedShow("OnAdDisplayFailedEvent")) return;
    _rewardTerminalFallback.Disarm();
    _rewardsReceived.erase(_adUnitId);
    FinishDisplayFailed(error, ad);
}

void MaxRewardedVideoAdapter::HandleHidden(const AdRecord& ad) {
    _rewardTerminalFallback.Disarm();
    const auto it = _rewardsReceived.find(_adUnitId);
    // A missing entry counts as no reward. The flag is copied before the listeners run, so what
    // they do to the map cannot change the result.
    const bool rewarded = it != _rewardsReceived.end() && it->second;
    AdsLogger::Main().InfoTagFormat(
        _tag, "{0} - {1} - {2}  - {3}",
        {"OnAdHiddenEvent", _adUnitId, rewarded ? "True" : "False", ad.ToString()});
    if (!TakeAcceptedShow("OnAdHiddenEvent")) return;
    UpdateAdInfo(ad);
    ResolveDismissal(rewarded);
}

void MaxRewardedVideoAdapter::ResolveDismissal(bool rewardReceived) {
    SafeInvoker::Invoke([this] { OnAdHidden().Invoke(); }, _tag, "OnAdHidden");
    OnDismissed(CurrentAdInfo(), rewardReceived);
    _rewardsReceived.erase(_adUnitId);
}

void MaxRewardedVideoAdapter::OnRewardTerminalLost() {
    if (!TakeAcceptedShow("OnRewardTerminalLost")) return;
    // OnReward is the one place that arms the fallback, so a reward was received and true is
    // passed without reading the map.
    ResolveDismissal(true);
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
