#pragma once

#include "engine/core/Object.h"
#include "sdk/ads/formats/RewardedVideo.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

class FakeMediationBehaviour;

// The fake rewarded video: loads at once, shows the placeholder, reports its close with
// whether the reward was earned, clicks and a tiny paid impression as soon as it is visible
// (which counts as displayed, as for the fake interstitial).
class FakeRewardedAdapter final : public RewardedVideo {
public:
    static constexpr double REWARDED_AD_REVENUE = 7e-9;

    explicit FakeRewardedAdapter(Engine::Ref<FakeMediationBehaviour> fakeAds);
    ~FakeRewardedAdapter() override;

protected:
    void CreateAd() override;
    void DestroyAd() override;
    bool ShowAd() override;
    void LoadAd() override;

private:
    Engine::Ref<FakeMediationBehaviour> _fakeAds;
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
