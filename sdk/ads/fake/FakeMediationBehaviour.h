#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "sdk/ads/fake/FakeMediationCallbacks.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

class FakeBannerAd;
class FakeInterstitialAd;
class FakeRewardedVideoAd;

// The fake mediation's "SDK": the placeholder views on a canvas above the game, kept
// across scene loads. Loads succeed at once; a full-screen show freezes the game (time
// scale 0) until the placeholder closes, and reports its paid impression as soon as it is
// visible; the banner reloads, redisplays and pays every 15.5 s while shown. One
// full-screen placeholder at a time. Main thread.
class FakeMediationBehaviour final : public Engine::Component {
public:
    static constexpr const char* TAG = "FakeMediationBehaviour";
    static constexpr const char* TemplateName = "FakeMediationBehaviour";
    static constexpr float BannerHiddenSeconds = 0.5f;
    static constexpr float BannerRefreshSeconds = 15.0f;

    // Set on the template.
    Engine::Ref<FakeBannerAd> bannerAd;
    Engine::Ref<FakeInterstitialAd> interstitialAd;
    Engine::Ref<FakeRewardedVideoAd> rewardedAd;
    // Without a window nobody can press a close button: the placeholders then close by
    // themselves this long after they could first be closed with their reward.
    float headlessAutoCloseDelay = 1.0f;

    FakeMediationBehaviour();
    ~FakeMediationBehaviour() override;
    FakeMediationBehaviour(const FakeMediationBehaviour&) = delete;
    FakeMediationBehaviour& operator=(const FakeMediationBehaviour&) = delete;

    // The live behaviour, or a new one from the template (none, with an error line, when
    // the template is not registered).
    static FakeMediationBehaviour* CreateInstance();
    static FakeMediationBehaviour* Current();
    static void RegisterTemplate();

    FakeMediationCallbacks& Callbacks() { return *_callbacks; }

    void LoadBanner();
    void LoadInterstitial();
    void LoadRewarded();
    // False while another full-screen placeholder is on screen.
    bool ShowInterstitial();
    bool ShowRewarded();
    void ShowBanner();
    void HideBanner();
    bool IsFullscreenAdShowing() const { return _fullscreenShowing; }
    bool IsBannerLoopRunning() const;

    void Awake() override;
    void OnDestroy() override;

private:
    bool BeginFullscreen();
    // Gives the game its time back; runs whenever a placeholder closes.
    void EndFullscreen();
    void CancelBannerLoop();
    Engine::Routine BannerLoop(std::shared_ptr<bool> cancelled);

    std::unique_ptr<FakeMediationCallbacks> _callbacks;
    float _prevTimeScale = 1.0f;
    bool _fullscreenShowing = false;
    std::shared_ptr<bool> _refreshBannerCancellationToken;
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
