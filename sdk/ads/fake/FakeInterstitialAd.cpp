/*
 * Times the interstitial with one coroutine, Run: StartAd stops an older run before it starts a
 * new one, and StopAd ends it, so a closed ad's timer cannot close the next.
 */
#include "sdk/ads/fake/FakeInterstitialAd.h"

#include "engine/ui/Button.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

void FakeInterstitialAd::Awake() {
    FakeAd::Awake();
    if (closeButton)
        closeButton->onClick.AddListener(
            Engine::Delegate<void()>::Keyed(this, [this] { Close(); }));
}

void FakeInterstitialAd::StartAd() {
    FakeAd::StartAd();
    if (closeButton) closeButton->SetInteractable(false);
    StopAllCoroutines();
    StartCoroutine(Run());
}

void FakeInterstitialAd::StopAd() {
    StopAllCoroutines();
    FakeAd::StopAd();
}

Engine::Routine FakeInterstitialAd::Run() {
    co_await Engine::WaitForSecondsRealtime(closeButtonDelay);
    if (closeButton) closeButton->SetInteractable(true);
    if (autoCloseDelay < 0) co_return;
    // The two waits add up: 2 s and then 1 s closes the ad after 3 s.
    co_await Engine::WaitForSecondsRealtime(autoCloseDelay);
    if (IsVisible()) Close();
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
