#pragma once

#include "engine/core/Object.h"
#include "sdk/ads/banner/Banner.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

class FakeMediationBehaviour;

// The fake banner: the placeholder strip, reloaded and redisplayed by the fake SDK's loop;
// each display is a paid impression.
class FakeBannerAdapter final : public Banner {
public:
    static constexpr double BANNER_AD_REVENUE = 3e-12;

    explicit FakeBannerAdapter(Engine::Ref<FakeMediationBehaviour> fakeAds);
    ~FakeBannerAdapter() override;

protected:
    void CreateAd() override;
    void DestroyAd() override;
    void ShowAd() override;
    void HideAd() override;
    void LoadAd() override;
    void PauseAutoRefreshAd() override {}
    void ResumeAutoRefreshAd() override {}
    void SetBackgroundVisibility(bool visibility, Engine::Color color) override;
    // Screen height in pixels / 1920 * 160.
    float GetNativeHeight() override;
    float GetScreenDensity() override { return 1; }

private:
    Engine::Ref<FakeMediationBehaviour> _fakeAds;
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
