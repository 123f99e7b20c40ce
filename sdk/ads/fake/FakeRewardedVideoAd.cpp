/*
 * Runs the placeholder rewarded video on two coroutines that StartAd launches side by side: one
 * unlocks the skip button, the other counts down to the reward. Both buttons and the auto-close
 * end in StopAd followed by the matching callback, and StopAd cancels the timers still waiting.
 */
#include "sdk/ads/fake/FakeRewardedVideoAd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

void FakeRewardedVideoAd::Awake() {
    FakeAd::Awake();
    if (closeWithRewardButton)
        closeWithRewardButton->onClick.AddListener(
            Engine::Delegate<void()>::Keyed(this, [this] { CloseWithReward(); }));
    if (closeWithoutRewardButton)
        closeWithoutRewardButton->onClick.AddListener(
            Engine::Delegate<void()>::Keyed(this, [this] { CloseWithoutReward(); }));
}

void FakeRewardedVideoAd::CloseWithReward() {
    // The ad is stopped before the callback runs, so a callback that starts the next ad is not
    // undone by this stop.
    StopAd();
    if (onCloseWithReward) onCloseWithReward();
}

void FakeRewardedVideoAd::CloseWithoutReward() {
    StopAd();
    if (onCloseWithoutReward) onCloseWithoutReward();
}

void FakeRewardedVideoAd::StartAd() {
    FakeAd::StartAd();
    _rewardEarned = false;
    if (closeWithRewardButton) closeWithRewardButton->gameObject()->SetActive(false);
    if (closeWithoutRewardButton) closeWithoutRewardButton->SetInteractable(false);
    // Timers left from an earlier start could otherwise unlock the skip button or earn the reward
    // too soon.
    StopAllCoroutines();
    StartCoroutine(EnableSkip());
    StartCoroutine(Countdown());
}

void FakeRewardedVideoAd::StopAd() {
    StopAllCoroutines();
    FakeAd::StopAd();
}

Engine::Routine FakeRewardedVideoAd::EnableSkip() {
    co_await Engine::WaitForSecondsRealtime(skipButtonDelay);
    if (closeWithoutRewardButton) closeWithoutRewardButton->SetInteractable(true);
}

Engine::Routine FakeRewardedVideoAd::Countdown() {
    // The first wait takes the fraction, later ones a full second: for 2.5 the label reads 3 for
    // 0.5 s, then 2 and 1 for 1 s each. Zero or less skips the loop and earns the reward at once.
    for (int left = static_cast<int>(std::ceil(rewardCountdown)); left > 0; --left) {
        if (countdownLabel) countdownLabel->text = "Reward in " + std::to_string(left) + " s";
        co_await Engine::WaitForSecondsRealtime(
            std::min(1.0f, rewardCountdown - static_cast<float>(left - 1)));
    }
    _rewardEarned = true;
    if (countdownLabel) countdownLabel->text = "Reward earned";
    if (closeWithRewardButton) {
        closeWithRewardButton->gameObject()->SetActive(true);
        closeWithRewardButton->SetInteractable(true);
    }
    if (autoCloseDelay < 0) co_return;
    co_await Engine::WaitForSecondsRealtime(autoCloseDelay);
    if (IsVisible()) CloseWithReward();
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
