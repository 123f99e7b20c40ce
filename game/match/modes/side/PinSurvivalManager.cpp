/*
 * Runs a stage game in which a fixed budget of throws is spent on racks that gain a row per stage.
 * The base class builds the lane and calls SetUpGame, whose countdown leads to OnGo; from then on
 * the ball's throw event spends a throw and its reset event decides between another throw,
 * NextStage, ExtraChance and EndGame. currentStage, throwAvailable and hasExtraChanceAvailable
 * carry the run between those events, and gameEnded_ closes it. ClearMode must run while the lane
 * still exists, because it takes the handlers off the lane's objects.
 */
#include "game/match/modes/side/PinSurvivalManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/match/lane/PinListener.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/IBall.h"
#include "game/match/round/ILaneDriver.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/Score.h"
#include "game/match/round/SkillPicker.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/VibrationManager.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/economy/PlayerLevel.h"
#include "game/shell/economy/menu/ShopUI.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::GameObject;
using Handler = Engine::Delegate<void()>;
using Zantry::Moxel::ZantryMoxel;

void PinSurvivalManager::Start() {
    player = Player::Instance();
    InstallCommonHandlers();
    // The button is hidden before subscribing, so this line can't undo a later OnInitFinished that
    // shows it.
    SetActive(menuButton, false);
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &PinSurvivalManager::OnInitFinished));
}

void PinSurvivalManager::OnDestroy() {
    // The delegate is built again from the same object and method, which is what identifies the
    // subscription to remove.
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &PinSurvivalManager::OnInitFinished));
    // The base calls ClearMode, which still reaches this class's override here and drops the ball,
    // score and pin handlers.
    SideModeManager::OnDestroy();
}

void PinSurvivalManager::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    Engine::Ref<PinSurvivalManager> self(this);
    // OnClick replaces earlier listeners, so a repeated init event doesn't stack a second handler
    // on the button.
    OnClick(menuButton, [self] {
        if (self) self->OnMenuButton();
    });
    PlayerInfos* infos = PlayerInfos::Instance();
    // Without PlayerInfos the value is 0, which keeps the button hidden; without a remote config
    // the mode counts as switched on.
    const int games = infos ? infos->LevelId() : 0;
    const auto config = RemoteConfig::GetConfig();
    const bool on = config ? config->pinSurvivalMode : true;
    // With a limit of 8, a value of 8 still hides the button and 9 is the first to show it.
    if (games > kMenuButtonGamesAbove && on) {
        SetActive(menuButton, true);
        // The offer appears only at the first value that unlocks the mode, here 9; at 10 the
        // button is shown without it.
        if (games == kMenuButtonGamesAbove + 1 && shopUI) shopUI->ShowSpecialOfferPopin(false);
    }
}

// Puts the per-game state back to its start, prepares the rack and starts the countdown. Ball and
// score events are not connected yet; that waits for OnGo.
void PinSurvivalManager::SetUpGame() {
    currentStage = 0;
    lastRackCleared_ = false;
    stagesCleared_ = 0;
    pinListener = laneObject ? laneObject->GetComponent<PinListener>() : nullptr;
    if (PinListener* pins = pinListener.Get()) {
        // Padding and row count are set before InitLane, so the lane is initialised with this
        // mode's rack settings already in place.
        pins->pinPadding = kPinPadding;
        pins->SetNumberOfRows(kFirstRows);
    }
    // Automatic pin reset is off because OnReset cleans and restacks the pins itself and has to
    // count them before a new rack comes.
    InitLane(false);
    // The player only watches during the countdown; StartCountDown switches the state to Playing
    // at GO.
    if (player) player->SetState(PlayerState::Spectating);
    hasExtraChanceAvailable = true;
    throwAvailable = numberOfThrows;
    if (PinListener* pins = pinListener.Get()) {
        // The listener is remembered separately so that ClearMode removes the handler from the
        // very object it was added to.
        subscribedPins_ = pins;
        pins->onPinFall.Add(Handler::Bind(this, &PinSurvivalManager::RefreshUI));
    }
    RefreshUI();
    StartCountDown();
}

// Drops the existing subscriptions first, whatever the argument, so calling it twice with true
// leaves one handler per event. Removal goes through the remembered ball and score, not the
// current members, which may have changed since.
void PinSurvivalManager::SubscribeBall(bool on) {
    const Handler thrown = Handler::Bind(this, &PinSurvivalManager::OnBallThrow);
    const Handler reset = Handler::Bind(this, &PinSurvivalManager::OnReset);
    const Handler refresh = Handler::Bind(this, &PinSurvivalManager::RefreshUI);
    if (IBall* b = subscribedBall_.Get()) {
        b->onBallThrow.Remove(thrown);
        b->onReset.Remove(reset);
    }
    if (Score* s = subscribedScore_.Get()) s->onScoreUpdated.Remove(refresh);
    subscribedBall_ = nullptr;
    subscribedScore_ = nullptr;
    if (!on) return;
    if (ball) {
        subscribedBall_ = ball;
        ball->onReset.Add(reset);
        ball->onBallThrow.Add(thrown);
    }
    if (score) {
        subscribedScore_ = score;
        score->onScoreUpdated.Add(refresh);
    }
}

// Throws count from here on, as the ball handlers are connected only at GO. The free play is also
// spent here and not when the lane is built.
void PinSurvivalManager::OnGo() {
    RefreshUI();
    SubscribeBall(true);
    SpendFreePlay();
}

void PinSurvivalManager::RefreshUI() {
    PinListener* pins = pinListener.Get();
    if (pinLeftText) pinLeftText->text = std::to_string(pins ? pins->PinCount() : 0);
    if (pinTotalText) pinTotalText->text = std::to_string(pins ? pins->PinTotal() : 0);
    if (ballsLeftText) ballsLeftText->text = std::to_string(throwAvailable);
}

// The throw is paid on release, so by the time OnReset runs throwAvailable no longer includes the
// ball just played: with 8 throws it reads 0 after the eighth.
void PinSurvivalManager::OnBallThrow() {
    throwAvailable -= 1;
    RefreshUI();
}

// Decides how the game goes on once the ball is back. It does nothing after EndGame or without a
// pin listener.
void PinSurvivalManager::OnReset() {
    if (gameEnded_) return;
    PinListener* pins = pinListener.Get();
    if (!pins) return;
    pins->Clean();
    pins->RestackPins();
    // The empty rack is tested before the remaining throws, so clearing it with the last ball
    // still advances the stage instead of ending the run at once.
    if (pins->PinCount() == 0) {
        NextStage();
        return;
    }
    if (throwAvailable > 0) return;
    // Out of throws with pins standing: the extra throw is offered if it is still unused,
    // otherwise the run ends here.
    if (hasExtraChanceAvailable) {
        ExtraChance();
    } else {
        EndGame();
    }
}

void PinSurvivalManager::NextStage() {
    // The last stage has no successor, so currentStage stays at 7 and the flag records that this
    // rack was cleared too. EndGame needs it to tell 7 cleared stages from 8.
    if (currentStage == kLastStage) {
        lastRackCleared_ = true;
        EndGame();
        return;
    }
    currentStage += 1;
    if (PinListener* pins = pinListener.Get()) {
        // Stage 1 gets 1 + 4 = 5 rows and stage 7 gets 11. Throws are not refilled, so the
        // starting budget has to last for the whole run.
        pins->SetNumberOfRows(currentStage + kFirstRows);
        pins->Reset(nullptr, kRackDelay);
    }
    TriggerStageTransitionSequence(kBannerHold);
    if (throwAvailable > 0) {
        Engine::Ref<PinSurvivalManager> self(this);
        // The rack is reset with a delay of 0.1 s, so the labels are refreshed at 0.11 s; an
        // earlier refresh would count the pins before that reset.
        LaneDelayed(kRefreshDelay, [self] {
            if (self) self->RefreshUI();
        });
    } else if (hasExtraChanceAvailable) {
        ExtraChance();
    } else {
        EndGame();
    }
}

// Offers one more throw and holds the player as a spectator until a choice is made. The chance is
// not used up here but in OnExtraChanceVideo, so a video without reward leaves the popup open for
// another try or a refusal.
void PinSurvivalManager::ExtraChance() {
    SetActive(extraChancePopup, true);
    SetActive(extraChanceBackgroud, true);
    if (player) player->SetState(PlayerState::Spectating);
    Engine::Ref<PinSurvivalManager> self(this);
    OnClick(extraChanceRVButton, [self] {
        ClickSound();
        if (!self) return;
        // The lane serves as the identity of this game: a reward that arrives after the lane was
        // cleared or replaced is dropped.
        Engine::Ref<GameObject> laneAtAsk = self->laneObject;
        ZantryMoxel::ShowRewardedVideo(
            [self, laneAtAsk](bool rewarded) {
                // The game the video was asked for may be over by now.
                if (self && laneAtAsk && self->laneObject == laneAtAsk)
                    self->OnExtraChanceVideo(rewarded);
            },
            kPlacement);
    });
    OnClick(extraChanceNoThanksButton, [self] {
        ClickSound();
        if (!self) return;
        SetActive(self->extraChancePopup, false);
        SetActive(self->extraChanceBackgroud, false);
        self->EndGame();
    });
}

void PinSurvivalManager::OnExtraChanceVideo(bool rewarded) {
    // Two quick presses can bring two rewards; the first one clears hasExtraChanceAvailable, so
    // the second is ignored here.
    if (!rewarded || gameEnded_ || !hasExtraChanceAvailable) return;
    SetActive(extraChancePopup, false);
    SetActive(extraChanceBackgroud, false);
    throwAvailable = 1;
    // Undoes the Spectating state set by ExtraChance and makes the ball usable again; the popup
    // left both waiting.
    if (player) player->SetState(PlayerState::Playing);
    if (ball) ball->SetInteractable(true);
    hasExtraChanceAvailable = false;
    RefreshUI();
}

// Shows the title of the current stage for a moment. NextStage raises currentStage first, so the
// title at index 0 isn't used by that call; a stage without a title is skipped.
void PinSurvivalManager::TriggerStageTransitionSequence(float delay) {
    if (currentStage < 0 || currentStage >= static_cast<int>(stageTitles.size())) return;
    GameObject* banner = stageTitles[currentStage].Get();
    if (!banner) return;
    Engine::Transform* t = banner->transform();
    auto* group = banner->GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = banner->AddComponent<Engine::UI::CanvasGroup>();
    // The tweens below target the banner, so this stops the ones from an earlier showing before
    // they can compete with the new ones.
    Engine::Tweening::Tweens::Kill(static_cast<const Engine::Object*>(banner));
    const Engine::Vector3 place = t->localPosition();
    // The shift scales with the screen: at a height of 1000 it is 50, so the banner starts 50
    // below its place and leaves 50 above it.
    const float rise = kBannerRise * static_cast<float>(Engine::Screen::height());
    t->SetLocalPosition({place.x, place.y - rise, place.z});
    group->SetAlpha(0);
    banner->SetActive(true);
    Engine::Tweening::Tweens::LocalMoveY(t, place.y, kBannerFade)->SetTarget(banner);
    Engine::Tweening::Tweens::Fade(group, 1, kBannerFade)->SetTarget(banner);
    Engine::Ref<GameObject> held(banner);
    Engine::Ref<Engine::UI::CanvasGroup> fade(group);
    Engine::Tweening::Tweens::Fade(group, 0, kBannerFade)
        ->SetDelay(kBannerFade + delay)
        .SetTarget(banner)
        .OnComplete([held, fade, place] {
            if (!held) return;
            held->SetActive(false);
            held->transform()->SetLocalPosition(place);
            if (fade) fade->SetAlpha(1);
        });
    Engine::Tweening::Tweens::LocalMoveY(t, place.y + rise, kBannerFade)
        ->SetDelay(kBannerFade + delay)
        .SetTarget(banner);
}

// Closes the run once, whichever path gets here first: an exhausted budget, a refused extra throw
// or the last rack cleared.
void PinSurvivalManager::EndGame() {
    if (gameEnded_) return;
    gameEnded_ = true;
    SubscribeBall(false);

    // Stages count from 0, so standing on stage 3 means 0, 1 and 2 are cleared, which is 3.
    // Clearing the rack of stage 7 gives 7 + 1 = 8.
    const int cleared = currentStage + (lastRackCleared_ ? 1 : 0);
    stagesCleared_ = cleared;
    ShowEndScreen("Menu.Survival.EndGame.Title", cleared);
    Engine::Debug::Log("PinSurvival: EndGame " + std::to_string(cleared) + " stages");

    // All tiles are first drawn as locked, so marks from an earlier game don't remain on rewards
    // this one didn't reach.
    for (const auto& item : endGameRewardItems) ShowRewardEarned(item.Get(), false);
    Engine::Ref<PinSurvivalManager> self(this);
    const int items = static_cast<int>(endGameRewardItems.size());
    for (int i = 0; i < cleared && i < items; ++i) {
        // Only the last tile of a full run gets the longer, stronger punch. With 8 cleared that is
        // index 7, revealed after 7 * 0.15 = 1.05 s.
        const bool own = lastRackCleared_ && i == cleared - 1;
        LaneDelayed(kRevealStep * static_cast<float>(i), [self, i, own] {
            if (!self) return;
            if (VibrationManager* haptics = VibrationManager::Instance()) haptics->LightVibration();
            self->UnlockRewardSequence(self->endGameRewardItems[i].Get(), own ? 1.0f : 0.3f,
                                       own ? 0.55f : 0.35f);
        });
    }

    // Only a full run has a bag to open: with seven stages the player plays again or leaves.
    const bool open = cleared == kLastStage + 1;
    ShowEndButtons(open);
    if (open) {
        OnClick(endGameOpenButton, [self] {
            if (self) self->OpenRareLootbox();
        });
    } else if (auto* button = ButtonOf(endGameOpenButton)) {
        button->onClick.RemoveAllListeners();
    }
    // Cleared for the next game, which then spends the free play unless a rewarded video sets the
    // flag again in OnVideo.
    isGameRewardedVideo = false;
    GetRewards();
}

void PinSurvivalManager::UnlockRewardSequence(GameObject* rewardItem, float duration,
                                              float scaleFactor) {
    if (!rewardItem) return;
    rewardItem->SetActive(true);
    ShowRewardEarned(rewardItem, true);
    Engine::Tweening::Tweens::PunchScale(rewardItem->transform(),
                                         Engine::Vector3::one() * scaleFactor, duration, 5, 0.5f)
        ->SetEase(Engine::Tweening::Ease::OutBack)
        .SetTarget(this);
}

void PinSurvivalManager::ShowRewardEarned(GameObject* rewardItem, bool earned) {
    if (!rewardItem) return;
    if (rewardItem->transform()->childCount() > 0)
        rewardItem->transform()->GetChild(0)->gameObject()->SetActive(earned);
    auto* group = rewardItem->GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = rewardItem->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(earned ? 1.0f : kLockedRewardOpacity);
}

// The tiers build on each other: stage 3 runs the calls for 1, 2 and 3. The raw level pointer may
// be captured because GiveRewardsOnce runs the function before it returns.
void PinSurvivalManager::GetRewards() {
    const int stage = currentStage;
    PlayerLevel* level = playerLevel.Get();
    GiveRewardsOnce([stage, level] {
        PlayerInfos* infos = PlayerInfos::Instance();
        if (!infos) return;
        if (stage >= 1) infos->SetCoins(500);
        if (stage >= 2 && level) level->AddExperience(200);
        if (stage >= 3) infos->SetCoins(2000);
        if (stage >= 4) infos->SetGems(20);
        if (stage >= 5) infos->SetSkillPoints(1);
        if (stage >= 6) infos->SetTickets(1);
        if (stage >= 7) infos->SetGems(125);
        Engine::Debug::Log("PinSurvival: rewards for stage " + std::to_string(stage));
    });
}

void PinSurvivalManager::OpenRareLootbox() {
    Engine::Debug::Log("PinSurvival: Open Rare Lootbox");
    // Takes down the lane and end screen before the bag opens. TransitionToMenu calls Clear again
    // later, and by then the emptied references leave no lane to destroy.
    Clear();
    if (!lootBoxManager) return;
    lootBoxManager->Reset();
    lootBoxManager->OpenLootBoxSequence(mythicLootbox, false, false, false);
    Engine::Ref<PinSurvivalManager> self(this);
    lootBoxManager->SetNextButtonListener([self] {
        if (self) self->TransitionToMenu();
    });
}

// Runs from Clear and from OnDestroy, so it has to cope with being called twice or without a game.
// stagesCleared_ is left alone and stays readable until the next SetUpGame.
void PinSurvivalManager::ClearMode() {
    SubscribeBall(false);
    if (PinListener* pins = subscribedPins_.Get())
        pins->onPinFall.Remove(Handler::Bind(this, &PinSurvivalManager::RefreshUI));
    subscribedPins_ = nullptr;
    pinListener = nullptr;
    SetActive(extraChancePopup, false);
    SetActive(extraChanceBackgroud, false);
    throwAvailable = 0;
    currentStage = 0;
}
