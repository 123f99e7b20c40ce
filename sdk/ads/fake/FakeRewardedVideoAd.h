#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "sdk/ads/fake/FakeClosableAd.h"

namespace Engine::UI {
class Label;
}

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

// The full-screen placeholder rewarded video. The reward is earned at the end of its
// countdown, when the close-with-reward button appears; the skip button (close without
// reward) turns usable a moment after the ad appears. With an auto-close delay set
// (headless runs) the ad closes with its reward that long after the countdown. Real time.
class FakeRewardedVideoAd final : public FakeClosableAd {
public:
    Engine::Ref<Engine::UI::Button> closeWithRewardButton;
    Engine::Ref<Engine::UI::Button> closeWithoutRewardButton;
    Engine::Ref<Engine::UI::Label> countdownLabel;
    std::function<void()> onCloseWithReward;
    std::function<void()> onCloseWithoutReward;
    float rewardCountdown = 5.0f;
    float skipButtonDelay = 2.0f;
    // Seconds after the reward was earned; negative: never.
    float autoCloseDelay = -1.0f;

    bool IsRewardEarned() const { return _rewardEarned; }
    void CloseWithReward();
    void CloseWithoutReward();

    void Awake() override;
    void StartAd() override;
    void StopAd() override;

private:
    Engine::Routine Countdown();
    Engine::Routine EnableSkip();

    bool _rewardEarned = false;
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
