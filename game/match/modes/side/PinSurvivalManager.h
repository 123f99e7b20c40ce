#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/match/modes/side/SideModeManager.h"

class PinListener;
class PlayerLevel;
struct LootBoxItem;
namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}

// The pin-survival stage game: a budget of throws for racks of 4 + stage rows, stages 0 to 7,
// the standing pins cleaned and gathered after every throw, one extra throw per game for a
// rewarded video, rewards by the stage reached and the mythic bag after a full run. Free
// every 12 hours, else after a rewarded video "PinSurvival".
class PinSurvivalManager : public SideModeManager {
public:
    static constexpr const char* kCooldownKey = "pin_survival";
    static constexpr const char* kPlacement = "PinSurvival";
    static constexpr int kMenuButtonGamesAbove = 8;
    static constexpr int kLastStage = 7;
    static constexpr int kFirstRows = 4;
    static constexpr float kPinPadding = 1.1f;
    static constexpr float kRackDelay = 0.1f;
    static constexpr float kRefreshDelay = 0.11f;
    static constexpr float kBannerHold = 0.75f;
    static constexpr float kBannerFade = 0.3f;
    static constexpr float kBannerRise = 0.05f;  // of the screen height
    static constexpr float kRevealStep = 0.15f;
    // A reward not earned in this game stays on its tile, drawn faint.
    static constexpr float kLockedRewardOpacity = 0.3f;

    // ---- authored ----
    Engine::Ref<PlayerLevel> playerLevel;
    std::shared_ptr<const LootBoxItem> mythicLootbox;
    int numberOfThrows = 8;
    Engine::Ref<Engine::UI::Label> pinLeftText;
    Engine::Ref<Engine::UI::Label> pinTotalText;
    Engine::Ref<Engine::UI::Label> ballsLeftText;
    std::vector<Engine::Ref<Engine::GameObject>> stageTitles;
    // One per stage; child 0 of each is its unlocked mark. Each is drawn faint until earned.
    std::vector<Engine::Ref<Engine::GameObject>> endGameRewardItems;
    Engine::Ref<Engine::GameObject> extraChancePopup;
    Engine::Ref<Engine::GameObject> extraChanceBackgroud;
    Engine::Ref<Engine::GameObject> extraChanceRVButton;
    Engine::Ref<Engine::GameObject> extraChanceNoThanksButton;

    // ---- state ----
    Engine::Ref<PinListener> pinListener;
    bool hasExtraChanceAvailable = false;
    int throwAvailable = 0;
    int currentStage = 0;

    void Start() override;
    void OnDestroy() override;

    void RefreshUI();
    void OnBallThrow();
    void OnReset();
    void NextStage();
    void ExtraChance();
    void TriggerStageTransitionSequence(float delay);
    void EndGame();
    void UnlockRewardSequence(Engine::GameObject* rewardItem, float duration, float scaleFactor);
    void GetRewards();

    // The stages cleared at the last end screen.
    int StagesCleared() const { return stagesCleared_; }

protected:
    std::string Tag() const override { return kPlacement; }
    std::string CooldownKey() const override { return kCooldownKey; }
    void SetUpGame() override;
    void OnGo() override;
    void ClearMode() override;

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    void OnExtraChanceVideo(bool rewarded);
    void SubscribeBall(bool on);
    void OpenRareLootbox();
    static void ShowRewardEarned(Engine::GameObject* rewardItem, bool earned);

    bool lastRackCleared_ = false;
    int stagesCleared_ = 0;
    Engine::Ref<IBall> subscribedBall_;
    Engine::Ref<Score> subscribedScore_;
    Engine::Ref<PinListener> subscribedPins_;
};
