#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/match/modes/side/SideModeManager.h"

namespace Engine::UI {
class Slider;
}
class GameTimer;
struct LootBoxItem;

// One slider of a reward stretch: it fills from minPinCount to maxPinCount pins.
struct SliderSettings {
    Engine::Ref<Engine::UI::Slider> slider;
    int minPinCount = 0;
    int maxPinCount = 0;
};

// The 100-pin game: 21 s of throws at a large pattern rack on one lane without frames, each
// fallen pin one point shown with a percent sign, rewards at 30, 60 and 90 pins and a loot
// bag to open at 100. Free every 12 hours, else after a rewarded video "100pins".
class OneHundredPinManager : public SideModeManager {
public:
    static constexpr const char* kCooldownKey = "one_hundred_pin";
    static constexpr const char* kPlacement = "100pins";
    static constexpr int kMenuButtonGames = 7;
    static constexpr float kGameDuration = 21;
    static constexpr float kTimerShownAfter = 1;
    static constexpr float kThrowDirectionAngleFactor = 3.75f;
    static constexpr float kSkillPickingDelay = 0.1f;
    static constexpr float kCountUpDuration = 2;
    static constexpr float kLockedRewardOpacity = 0.3f;
    static constexpr std::array<int, 4> rewardThresholds = {30, 60, 90, 100};

    // ---- authored ----
    Engine::Ref<GameTimer> gameTimer;
    std::shared_ptr<const LootBoxItem> lootbox;
    std::vector<SliderSettings> sliderSettings;
    std::vector<SliderSettings> endGameSliderSettings;
    Engine::Ref<Engine::UI::Label> scoreText;
    Engine::Ref<Engine::UI::Slider> scoreSlider;
    Engine::Ref<Engine::UI::Label> endGameScoreText;
    Engine::Ref<Engine::UI::Slider> endGameScoreSlider;
    // Reward items at children 0, 2, 4 and 6.
    Engine::Ref<Engine::GameObject> endGameRewardWrap;

    void Start() override;

    void SkillPicking();
    void OnScoreUpdated();
    void UpdateScoreTextSlider(Engine::UI::Slider* slider, int score);
    void EndGame();
    void GetRewards(int score);
    // The time-up step of the game timer.
    void OnTimeUp();

    // Whether the ball was released and has not been reset yet.
    bool IsBallRolling() const { return rolling_; }

protected:
    std::string Tag() const override { return kPlacement; }
    std::string CooldownKey() const override { return kCooldownKey; }
    void SetUpGame() override;
    void OnGo() override;
    void ClearMode() override;

private:
    void StartCountDownOnce();
    void OnBallThrow() { rolling_ = true; }
    void OnBallReset();
    void ShowCount(int n);
    void OpenLootBag();
    void Subscribe(bool on);

    bool rolling_ = false;
    bool endAtReset_ = false;
    Engine::Ref<IBall> subscribedBall_;
    Engine::Ref<Score> subscribedScore_;
    Engine::Ref<SkillPicker> subscribedPicker_;
};
