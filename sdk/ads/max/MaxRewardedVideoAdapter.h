#pragma once

#include <map>
#include <string>

#include "sdk/ads/formats/RewardedVideo.h"
#include "sdk/ads/lifecycle/RewardTerminalFallback.h"
#include "sdk/ads/max/MaxFullscreenAdapter.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

// The rewarded-video format object on one MAX ad unit. The reward flag of the unit and the
// reward fallback belong to the one show the SDK accepted: both are reset when it is
// accepted and when the format object resolves it (by the SDK's close, a failure, the
// fallback or the lost-show watchdog), and what the SDK reports after that is late and
// changes nothing. Main thread.
class MaxRewardedVideoAdapter final : public MaxFullscreenAdapter<RewardedVideo> {
public:
    static constexpr const char* Tag = "MaxRewardedVideoAdapter";

    explicit MaxRewardedVideoAdapter(std::string adUnit);
    ~MaxRewardedVideoAdapter() override;

    Ads::AdFormat AdFormat() const override { return Ads::AdFormat::RewardedVideo; }
    void DestroyAd() override;

    const std::map<std::string, bool>& RewardsReceived() const { return _rewardsReceived; }
    const RewardTerminalFallback& Fallback() const { return _rewardTerminalFallback; }

protected:
    Vendor::AppLovinMax::FullscreenCallbacks& Events() override;
    void SdkLoad() override;
    bool SdkIsReady() override;
    void SdkShow(const std::string& customData) override;
    void SetDisableAutoRetries(bool value) override;
    void SetBidFloor(const std::string& floor) override;
    const char* NotReadyLine() const override { return "ShowAd - Rewarded ad is not ready"; }

    void SubscribeFormatEvents(Vendor::AppLovinMax::FullscreenCallbacks& events) override;
    void OnAdLoadedForUnit() override;
    void OnLoadFailedForUnit() override;
    void OnExpiredAdReplaced() override;
    void HandleDisplayFailed(const ErrorRecord& error, const AdRecord& ad) override;
    void HandleHidden(const AdRecord& ad) override;
    void OnShowAccepted() override;
    void OnAcceptedShowEnded() override;

private:
    void OnReward(const Vendor::AppLovinMax::Reward& reward, const AdRecord& ad);
    void ResolveDismissal(bool rewardReceived);
    void OnRewardTerminalLost();

    std::map<std::string, bool> _rewardsReceived;
    RewardTerminalFallback _rewardTerminalFallback;
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
