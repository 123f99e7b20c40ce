/*
 * Carries a side mode through its whole cycle, from the menu button over a free play or rewarded
 * video to the lane, the countdown, the end screen and back. A transition waits for the loading
 * screen, then BuildGame creates the lane and hands over to the mode's SetUpGame; StartCountDown
 * later calls the mode's OnGo. Clear takes the game down and calls ClearMode before the lane goes.
 * gameEnded_ and rewardsGiven_ belong to one game and are reset in BuildGame, while
 * isGameRewardedVideo tells whether that game uses up the free play.
 */
#include "game/match/modes/side/SideModeManager.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/IBall.h"
#include "game/match/round/ILaneDriver.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/SkillPicker.h"
#include "game/match/round/SoloLane.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/IButtonAnimation.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/Utils.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/economy/menu/ShopUI.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::GameObject;
using Zantry::Moxel::ZantryMoxel;

void SideModeManager::SetActive(const Engine::Ref<GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

Engine::UI::Button* SideModeManager::ButtonOf(const Engine::Ref<GameObject>& go) {
    return go ? go->GetComponent<Engine::UI::Button>() : nullptr;
}

// Replaces the listeners instead of adding one, so handlers can be installed again for each game
// without one press firing several times. An object without a button is ignored.
void SideModeManager::OnClick(const Engine::Ref<GameObject>& go, std::function<void()> action) {
    Engine::UI::Button* button = ButtonOf(go);
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(Engine::Delegate<void()>(std::move(action)));
}

void SideModeManager::ClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
}

// Looked up on first use and then kept. The result can still be null, so callers check it.
CameraMovement* SideModeManager::Camera() {
    if (!cameraMovement) cameraMovement = CameraMovement::Main();
    return cameraMovement.Get();
}

void SideModeManager::InstallCommonHandlers() {
    // The handlers hold a Ref and test it when pressed, since a button may be clicked after this
    // manager is gone.
    Engine::Ref<SideModeManager> self(this);
    OnClick(playForFreeButton, [self] {
        if (!self) return;
        self->TransitionToGame();
        ClickSound();
    });
    OnClick(watchAdButton, [self] {
        ClickSound();
        // The argument tells OnVideo which screen asked, as a failed video needs a different way
        // back from the interstitial than from the end screen.
        if (self) self->WatchVideo(false);
    });
    OnClick(endGamePlayAgainButton, [self] {
        ClickSound();
        if (self) self->WatchVideo(true);
    });
    OnClick(endGameNoThanksButton, [self] {
        ClickSound();
        if (self) self->TransitionToMenu();
    });
}

void SideModeManager::OnMenuButton() {
    ClickSound();
    ShowInterstitial(true);
}

// Zero or less means that the free play is available; Update and ShowInterstitial both test it
// that way.
double SideModeManager::CooldownSeconds() const {
    return ShopUI::GetCooldown(CooldownKey()).TotalSeconds();
}

std::string SideModeManager::CooldownText() const {
    return Utils::TimeSpanToText(ShopUI::GetCooldown(CooldownKey()), false, true);
}

void SideModeManager::Update() {
    // activeInHierarchy also covers a hidden parent, so no cooldown is computed while the button
    // can't be seen.
    if (!menuButton || !menuButton->activeInHierarchy()) return;
    const bool free = CooldownSeconds() <= 0;
    if (menuButtonBottomWrap) {
        Engine::Transform* wrap = menuButtonBottomWrap->transform();
        // Child 0 of the wrap is the free state and child 1 the waiting state with the remaining
        // time; just one of them is active at a time. The child counts are checked because the
        // layout comes from the scene.
        if (wrap->childCount() > 0) wrap->GetChild(0)->gameObject()->SetActive(free);
        if (wrap->childCount() > 1) {
            Engine::Transform* waiting = wrap->GetChild(1);
            waiting->gameObject()->SetActive(!free);
            if (!free && waiting->childCount() > 1)
                if (auto* text = waiting->GetChild(1)->GetComponent<Engine::UI::Label>())
                    text->text = CooldownText();
        }
    }
    if (menuButton->transform()->childCount() > 1)
        menuButton->transform()->GetChild(1)->gameObject()->SetActive(free);
}

// The cooldown is read once per call, so the choice between free play and video stays as it was
// when the panel opened, even if the wait ends meanwhile.
void SideModeManager::ShowInterstitial(bool value) {
    SetActive(interstitialPanel, value);
    SetActive(interstitialBGPanel, value);
    const bool free = CooldownSeconds() <= 0;
    if (!free && lockedText)
        if (Localizer* localizer = Localizer::Instance())
            lockedText->text = localizer->GetLocalizedString("Menu.WatchOrWait", CooldownText());
    SetActive(playForFreeButton, free);
    SetActive(watchAdButton, !free);
    if (lockedText) lockedText->gameObject()->SetActive(!free);
}

void SideModeManager::WatchVideo(bool fromEndScreen) {
    Engine::Ref<SideModeManager> self(this);
    ZantryMoxel::ShowRewardedVideo(
        [self, fromEndScreen](bool rewarded) {
            if (self) self->OnVideo(rewarded, fromEndScreen);
        },
        Tag());
}

// The finished or abandoned game is cleared before the result is looked at, so a replay from the
// end screen never builds its lane beside the old one.
void SideModeManager::OnVideo(bool rewarded, bool fromEndScreen) {
    Clear();
    if (!rewarded) {
        // From the end screen the lane view is up: only the full way back restores the menu.
        if (fromEndScreen) {
            TransitionToMenu();
        } else if (uiManager) {
            uiManager->SetMenuActive(true, true);
        }
        return;
    }
    // Set before the transition so that SpendFreePlay, called when the game starts, leaves the
    // cooldown untouched.
    isGameRewardedVideo = true;
    TransitionToGame();
}

void SideModeManager::TransitionToGame() {
    // A second press while the wipe comes in would build a second lane over the first.
    if (transitioning_) return;
    transitioning_ = true;
    Engine::Debug::Log(Tag() + ": TransitionToGame");
    if (uiManager) uiManager->TriggerLoadingScreen(true, true, kTransitionDelay);
    Engine::Ref<SideModeManager> self(this);
    // The swap waits as long as the loading screen was given to come in, so the menu is still
    // there until then.
    ActionScheduler::DelayedCall(kTransitionDelay, gameObject(), [self] {
        if (!self) return;
        // Released before BuildGame, so a later replay can start its own transition.
        self->transitioning_ = false;
        self->BuildGame();
    });
}

void SideModeManager::BuildGame() {
    SetActive(menuMap, false);
    SetActive(interstitialPanel, false);
    SetActive(interstitialBGPanel, false);
    if (uiManager) {
        uiManager->SetMenuActive(false, false);
        uiManager->SetHUDActive(true);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAmbiantSound();

    const SoloLane solo = SoloLane::Create(lanePrefab, multiplayer.Get(), Tag());
    laneObject = solo.object;
    lane = solo.lane;
    // The ball comes from the new lane's player; without one the reference is empty, and later
    // code checks it before use.
    ball = solo.player ? solo.player->ball : Engine::Ref<IBall>();
    if (IBall* b = ball.Get()) b->SetEnabled(true, true);
    // Both flags are reset before SetUpGame: a leftover gameEnded_ would make the mode ignore its
    // ball resets, and a leftover rewardsGiven_ would refuse the new rewards.
    gameEnded_ = false;
    rewardsGiven_ = false;
    SetUpGame();
}

// Needs BuildGame to have set the lane and player 0 to exist; otherwise it returns without
// initialising. A missing map pack only leaves the map and ball settings at their defaults.
void SideModeManager::InitLane(bool autoPinReset) {
    ILaneDriver* l = lane.Get();
    std::shared_ptr<OnlinePlayer> local = multiplayer ? multiplayer->GetPlayer(0) : nullptr;
    if (!l || !local) return;
    LaneSettings settings;
    settings.player = local;
    if (mapPack) {
        settings.maps = mapPack->maps;
        settings.ballType = mapPack->ballType;
    }
    settings.isPlayerLane = true;
    l->Init(settings, skillPicker.Get(), true, autoPinReset, false);
}

// Schedules the action on the lane object instead of the manager, since it belongs to the current
// game. Without a lane the action is dropped.
void SideModeManager::LaneDelayed(float delay, std::function<void()> action) {
    if (!laneObject) return;
    ActionScheduler::DelayedCall(delay, laneObject.Get(), std::move(action));
}

// All steps are scheduled from the same moment: "3" shows at once, "2" after one step, "1" after
// two and "GO!" after three. The label is hidden one step later.
void SideModeManager::StartCountDown() {
    SetActive(inGameUI, true);
    if (countDownText) {
        countDownText->gameObject()->SetActive(true);
        countDownText->text = "3";
    }
    if (CameraMovement* camera = Camera())
        camera->MoveToTarget(TargetPreset::Idle, kCameraDuration, true);
    Engine::Ref<SideModeManager> self(this);
    auto text = [self](const char* value) {
        if (self && self->countDownText) self->countDownText->text = value;
    };
    LaneDelayed(kCountStep, [text] { text("2"); });
    LaneDelayed(2 * kCountStep, [text] { text("1"); });
    LaneDelayed(3 * kCountStep, [self, text] {
        if (!self) return;
        text("GO!");
        // The player is set to Playing and the lane phase started before OnGo, so the mode's own
        // start code finds both in place.
        if (self->player) self->player->SetState(PlayerState::Playing);
        if (ILaneDriver* l = self->lane.Get()) l->StartPhase(2);
        self->OnGo();
        self->LaneDelayed(kCountStep, [self] {
            if (self && self->countDownText) self->countDownText->gameObject()->SetActive(false);
        });
    });
}

// Stamps the start of the cooldown under the mode's key. A game paid for with a video skips this,
// so it doesn't push back the next free play.
void SideModeManager::SpendFreePlay() {
    if (isGameRewardedVideo) return;
    if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetLastUpdatedTime(CooldownKey());
}

void SideModeManager::ShowEndScreen(const std::string& titleKey, int count) {
    SetActive(inGameUI, false);
    if (player) player->SetState(PlayerState::Spectating);
    // The three buttons stay hidden until ShowEndButtons picks the set that fits the result;
    // otherwise those of the last game would show.
    SetActive(endGamePlayAgainButton, false);
    SetActive(endGameNoThanksButton, false);
    SetActive(endGameOpenButton, false);
    SetActive(endGamePanel, true);
    SetActive(endGamePanelBackground, true);
    if (CameraMovement* camera = Camera()) camera->SetTravellingMode(true, false);
    if (endGameScoreTitleText)
        if (Localizer* localizer = Localizer::Instance())
            endGameScoreTitleText->text =
                localizer->GetLocalizedString(titleKey, std::to_string(count));
}

// Shows either the open button or the pair to replay and leave, never both, and animates the pair
// only when it is shown.
void SideModeManager::ShowEndButtons(bool open) {
    SetActive(endGameOpenButton, open);
    for (const auto& button : {endGamePlayAgainButton, endGameNoThanksButton}) {
        SetActive(button, !open);
        if (!open && button)
            if (auto* animation = button->GetComponentInParent<IButtonAnimation>(true))
                animation->ButtonAnimation();
    }
}

void SideModeManager::GiveRewardsOnce(const std::function<void()>& give) {
    if (rewardsGiven_) {
        Engine::Debug::LogWarning(Tag() + ": rewards of this game already given");
        return;
    }
    // Set before the call, so a nested attempt from inside give is refused as well.
    rewardsGiven_ = true;
    give();
}

void SideModeManager::TransitionToMenu() {
    Engine::Debug::Log(Tag() + ": TransitionToMenu");
    if (uiManager) uiManager->TriggerLoadingScreen(true, true, kTransitionDelay);
    Engine::Ref<SideModeManager> self(this);
    ActionScheduler::DelayedCall(kTransitionDelay, gameObject(), [self] {
        if (!self) return;
        // Clearing waits for the loading screen, so the end screen and lane stay up until the
        // delay has passed.
        self->Clear();
        if (self->lootBoxManager) self->lootBoxManager->Reset();
        if (self->uiManager) {
            self->uiManager->SetMenuActive(true, false);
            self->uiManager->SetHUDActive(false);
        }
        SetActive(self->menuMap, true);
        // A duration of 0 asks for the menu view at once, unlike the timed move at the start of
        // the countdown.
        if (CameraMovement* camera = self->Camera())
            camera->MoveToTarget(TargetPreset::MainMenu, 0, true);
    });
}

// Also works without a running game, as OnVideo calls it from the menu: a missing lane is skipped
// and the panels are simply set inactive.
void SideModeManager::Clear() {
    Engine::Debug::Log(Tag() + ": Clear");
    // Must come first, while the lane and its ball are alive, so the mode can remove its handlers
    // from them.
    ClearMode();
    Engine::Tweening::Tweens::Kill(static_cast<const Engine::Object*>(this));
    if (laneObject) Engine::Destroy(laneObject.Get());
    // lane and ball came with this lane object, so they are dropped together with it.
    laneObject = nullptr;
    lane = nullptr;
    ball = nullptr;
    if (skillPicker) skillPicker->Reset();
    if (multiplayer) multiplayer->ClearPlayers();
    SetActive(inGameUI, false);
    SetActive(endGamePanel, false);
    SetActive(endGamePanelBackground, false);
    if (CameraMovement* camera = Camera()) camera->SetTravellingMode(false, false);
}

void SideModeManager::OnDestroy() {
    // Calls the override of the derived mode, so its event subscriptions don't outlive the
    // manager. It may follow an earlier Clear, which is why ClearMode must bear a second run.
    ClearMode();
}
