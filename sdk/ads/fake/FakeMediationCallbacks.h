#pragma once

#include "engine/core/Event.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

// What the fake "SDK" reports to its format adapters.
struct FakeMediationCallbacks {
    Engine::Event<> OnInterstitialAdLoadedEvent;
    Engine::Event<> OnInterstitialAdClickedEvent;
    Engine::Event<> OnInterstitialAdHiddenEvent;
    Engine::Event<> OnInterstitialAdRevenuePaidEvent;
    Engine::Event<> OnRewardedAdLoadedEvent;
    Engine::Event<> OnRewardedAdClickedEvent;
    // Whether the reward was earned.
    Engine::Event<bool> OnRewardedAdHiddenEvent;
    Engine::Event<> OnRewardedAdRevenuePaidEvent;
    Engine::Event<> OnBannerAdLoadedEvent;
    Engine::Event<> OnBannerAdClickedEvent;
    Engine::Event<> OnBannerAdRevenuePaidEvent;
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
