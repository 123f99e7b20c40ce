#pragma once

#include "engine/core/Object.h"
#include "sdk/ads/formats/Interstitial.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

class FakeMediationBehaviour;

// The fake interstitial: loads at once, shows the placeholder, reports its close, clicks
// and a tiny paid impression as soon as it is visible (which counts as displayed: the
// placeholder never takes the application's focus, so the lost-show watchdog must not
// judge it).
class FakeInterstitialAdapter final : public Interstitial {
public:
    static constexpr double INTERSTITIAL_AD_REVENUE = 5e-10;

    explicit FakeInterstitialAdapter(Engine::Ref<FakeMediationBehaviour> fakeAds);
    ~FakeInterstitialAdapter() override;

protected:
    void CreateAd() override;
    void DestroyAd() override;
    bool ShowAd() override;
    void LoadAd() override;

private:
    Engine::Ref<FakeMediationBehaviour> _fakeAds;
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
