/*
 * Picks the ad format for a rewarded request by asking both controllers for their load state and
 * revenue. GetRewardedReplaceState holds the whole decision; the reason text and the yes/no answer
 * are derived from it, so the rules live in one place. Nothing is cached between calls, so two
 * calls can differ when an ad loads or is used up in between.
 */
#include "sdk/ads/conditions/InterstitialReplaceRewardedController.h"

#include "sdk/ads/controllers/FullscreenController.h"

namespace Zantry::Moxel::Internal::Ads {

InterstitialReplaceRewardedController::InterstitialReplaceRewardedController(
    std::shared_ptr<FullscreenController> interstitial,
    std::shared_ptr<FullscreenController> rewardedVideo, InterstitialReplaceRewardedConfig config)
    : _interstitial(std::move(interstitial)),
      _rewardedVideo(std::move(rewardedVideo)),
      _config(config) {}

bool InterstitialReplaceRewardedController::IsInterstitialLoaded() {
    // A null controller counts as not loaded, so either format may be absent.
    return _interstitial && _interstitial->IsLoaded();
}

bool InterstitialReplaceRewardedController::IsRewardedVideoLoaded() {
    return _rewardedVideo && _rewardedVideo->IsLoaded();
}

RewardedReplaceState InterstitialReplaceRewardedController::GetRewardedReplaceState() {
    // The debug switch goes before the configuration and works with both switches off, but it
    // still needs a loaded interstitial.
    if (_debugForceFsInsteadOfRv)
        return IsInterstitialLoaded() ? RewardedReplaceState::DebugForceFsInsteadOfRv
                                      : RewardedReplaceState::DoNotReplaceRewarded;
    // Past this check an interstitial is loaded, so _interstitial is not null when its revenue is
    // read below.
    if (!_config.IsEnabled() || !IsInterstitialLoaded())
        return RewardedReplaceState::DoNotReplaceRewarded;
    if (_config.EnableReplaceRewardedIfNotLoaded && !IsRewardedVideoLoaded())
        return RewardedReplaceState::RewardedNotLoaded;
    // Also reached with no rewarded video loaded when only this switch is on.
    if (_config.EnableReplaceRewardedOnCpm) {
        const double interstitialRevenue = _interstitial->GetRevenue().value_or(0.0);
        const double rewardedRevenue =
            _rewardedVideo ? _rewardedVideo->GetRevenue().value_or(0.0) : 0.0;
        // Strict, so a tie keeps the rewarded video: 0.02 against 0.02 does not replace, 0.02
        // against an unknown revenue does.
        if (interstitialRevenue > rewardedRevenue)
            return RewardedReplaceState::InterstitialCpmHigher;
    }
    return RewardedReplaceState::DoNotReplaceRewarded;
}

const char* InterstitialReplaceRewardedController::ReasonOf(RewardedReplaceState state) {
    switch (state) {
        case RewardedReplaceState::InterstitialCpmHigher:
            return FsHigherCpmReason;
        case RewardedReplaceState::RewardedNotLoaded:
            return RewardedNotLoadedReason;
        case RewardedReplaceState::DebugForceFsInsteadOfRv:
            return DebugForceFsInsteadOfRvReason;
        default:
            return "";
    }
}

std::string InterstitialReplaceRewardedController::GetReplaceReason() {
    return ReasonOf(GetRewardedReplaceState());
}

bool InterstitialReplaceRewardedController::ShouldShowInterstitial() {
    return GetRewardedReplaceState() != RewardedReplaceState::DoNotReplaceRewarded;
}

}  // namespace Zantry::Moxel::Internal::Ads
