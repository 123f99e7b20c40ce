#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/match/round/MapPack.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI
class CameraMovement;
class GameUIManager;
class IBall;
class ILaneDriver;
class LootBoxManager;
class Multiplayer;
class Player;
class Score;
class ShopUI;
class SkillPicker;

// What the two one-lane side games share: the menu button with its free or waiting label,
// the entry popup (free play once the cooldown is over, else a rewarded video), the loading
// wipe into the game with the lane and the roster of the local player alone, the 3-2-1-GO!
// countdown, the way back to the menu without a scene reload, and Clear, which leaves
// nothing of a game behind. The game's own delayed calls are filed under the lane's object,
// so destroying the lane cancels them; the wipes' calls are filed under this object.
// Main thread only.
class SideModeManager : public Engine::Component {
public:
    static constexpr float kTransitionDelay = 0.5f;
    static constexpr float kCameraDuration = 0.75f;
    static constexpr float kCountStep = 1.0f;

    // ---- authored ----
    Engine::Template lanePrefab;
    Engine::Ref<Multiplayer> multiplayer;
    std::shared_ptr<const MapPack> mapPack;
    Engine::Ref<GameUIManager> uiManager;
    Engine::Ref<Score> score;
    Engine::Ref<SkillPicker> skillPicker;
    Engine::Ref<LootBoxManager> lootBoxManager;
    Engine::Ref<ShopUI> shopUI;
    Engine::Ref<CameraMovement> cameraMovement;  // the hub's when unset
    Engine::Ref<Engine::GameObject> menuMap;
    Engine::Ref<Engine::GameObject> menuButton;
    // Child 0 the free label, child 1 the waiting label (its child 1 the text).
    Engine::Ref<Engine::GameObject> menuButtonBottomWrap;
    Engine::Ref<Engine::GameObject> interstitialPanel;
    Engine::Ref<Engine::GameObject> interstitialBGPanel;
    Engine::Ref<Engine::UI::Label> lockedText;
    Engine::Ref<Engine::GameObject> playForFreeButton;
    Engine::Ref<Engine::GameObject> watchAdButton;
    Engine::Ref<Engine::GameObject> inGameUI;
    Engine::Ref<Engine::UI::Label> countDownText;
    Engine::Ref<Engine::GameObject> endGamePanel;
    Engine::Ref<Engine::GameObject> endGamePanelBackground;
    Engine::Ref<Engine::GameObject> endGamePlayAgainButton;
    Engine::Ref<Engine::GameObject> endGameNoThanksButton;
    Engine::Ref<Engine::GameObject> endGameOpenButton;
    Engine::Ref<Engine::UI::Label> endGameScoreTitleText;

    // ---- state ----
    Engine::Ref<Engine::GameObject> laneObject;
    Engine::Ref<ILaneDriver> lane;
    Engine::Ref<IBall> ball;
    Engine::Ref<Player> player;
    bool isGameRewardedVideo = false;

    void Update() override;
    void OnDestroy() override;

    // Opens or closes the entry popup.
    void ShowInterstitial(bool value);
    void TransitionToGame();
    void TransitionToMenu();
    void Clear();

    // The mode's rewards were given for the current game.
    bool RewardsGiven() const { return rewardsGiven_; }

protected:
    // "100pins", "PinSurvival": the log tag and the rewarded-video placement.
    virtual std::string Tag() const = 0;
    // The free-play stamp's key.
    virtual std::string CooldownKey() const = 0;
    // After the lane and the roster exist.
    virtual void SetUpGame() = 0;
    // At "GO!", after the player plays and the phase started.
    virtual void OnGo() = 0;
    // Clear's part of the mode: its subscriptions and counters.
    virtual void ClearMode() = 0;

    // The handlers every side mode installs when it starts (the menu button's excepted).
    void InstallCommonHandlers();
    void OnMenuButton();
    void WatchVideo(bool fromEndScreen);
    void OnVideo(bool rewarded, bool fromEndScreen);
    // The lane's side-mode set-up for the local player: the pack's maps and ball, the skill
    // picker, pin mass locked, no frames.
    void InitLane(bool autoPinReset);
    void StartCountDown();
    // Stamps the free play unless the game was paid by a video.
    void SpendFreePlay();
    // The count-up's and the reveal's calls: gone with the lane.
    void LaneDelayed(float delay, std::function<void()> action);
    // The end panel over the lane, its buttons hidden, its title the key with {0} = count.
    void ShowEndScreen(const std::string& titleKey, int count);
    void ShowEndButtons(bool open);
    void GiveRewardsOnce(const std::function<void()>& give);
    CameraMovement* Camera();
    static void ClickSound();
    static void SetActive(const Engine::Ref<Engine::GameObject>& go, bool value);
    static Engine::UI::Button* ButtonOf(const Engine::Ref<Engine::GameObject>& go);
    // Replaces a button's actions with one.
    static void OnClick(const Engine::Ref<Engine::GameObject>& go, std::function<void()> action);

    bool gameEnded_ = false;

private:
    void BuildGame();
    double CooldownSeconds() const;
    std::string CooldownText() const;

    bool rewardsGiven_ = false;
    bool transitioning_ = false;
};
