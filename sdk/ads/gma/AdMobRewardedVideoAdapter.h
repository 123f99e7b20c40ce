#pragma once

#include "sdk/ads/formats/RewardedVideo.h"
#include "sdk/ads/gma/AdMobFullscreenAdapter.h"
#include "sdk/ads/lifecycle/RewardTerminalFallback.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// The rewarded-video format object over the SDK's rewarded preloader. Reward and close may
// come in either order; the show ends once. The reward flag, the pending dismissal, the
// grace step and the reward fallback belong to one show: a new show and every resolution of
// the format object (the lost-show watchdog's too) reset them, so a late step never ends or
// destroys a later show. Main thread.
class AdMobRewardedVideoAdapter final
    : public AdMobFullscreenAdapter<RewardedVideo, Vendor::GoogleMobileAds::RewardedAd> {
public:
    static constexpr const char* Tag = "AdMobRewardedVideoAdapter";
    static constexpr float REWARD_GRACE_PERIOD_IN_SECONDS = 1.0f;

    AdMobRewardedVideoAdapter(std::string adUnitId,
                              std::shared_ptr<AdMobRequestBuilder> requestBuilder,
                              bool usePreloader, uint32_t preloadBufferSize);
    ~AdMobRewardedVideoAdapter() override;

    void DestroyAd() override;

    bool ShouldReward() const { return _shouldReward; }
    bool DismissalPending() const { return _dismissalPending; }
    const RewardTerminalFallback& Fallback() const { return _rewardTerminalFallback; }

protected:
    void ShowSdkAd(Vendor::GoogleMobileAds::RewardedAd& ad) override;
    const char* NotReadyLine() const override { return "ShowAd - Rewarded ad is not ready"; }
    void BeforeShow() override;
    void OnShownClosed() override;
    void OnShownFailed(const Vendor::GoogleMobileAds::AdError& error) override;
    void OnShowResolved() override;

private:
    void OnUserEarnedReward(int show, const Vendor::GoogleMobileAds::Reward& reward);
    void Finish();
    void FinishPendingDismissal(int show);
    void OnRewardTerminalLost();

    RewardTerminalFallback _rewardTerminalFallback;
    bool _shouldReward = false;
    bool _dismissalPending = false;
    // The number of the current show; steps of an earlier one are late.
    int _showNumber = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
