#pragma once

#include "engine/core/Routine.h"
#include "sdk/ads/fake/FakeClosableAd.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

// The full-screen placeholder interstitial. Its close button turns usable a moment after
// the ad appears; with an auto-close delay set (headless runs) the ad also closes by itself
// that long after. Times are real time: the game's time stands still behind the ad.
class FakeInterstitialAd final : public FakeClosableAd {
public:
    Engine::Ref<Engine::UI::Button> closeButton;
    float closeButtonDelay = 2.0f;
    // Seconds after the close button turned usable; negative: never.
    float autoCloseDelay = -1.0f;

    void Awake() override;
    void StartAd() override;
    void StopAd() override;

private:
    Engine::Routine Run();
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
