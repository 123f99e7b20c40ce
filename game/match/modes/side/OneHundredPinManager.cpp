/*
 * Runs a timed game on one lane whose score is shown as a percentage and paid out by thresholds.
 * SetUpGame builds the lane and listens to the score, SkillPicking leads to the countdown, and
 * OnGo listens to the ball and starts the timer. Time-up ends the game at once or, with a ball
 * rolling, at its next reset; rolling_ and endAtReset_ carry that decision between the handlers.
 * EndGame counts the score up and then gives the rewards. ClearMode drops the subscriptions and
 * also serves a game left halfway.
 */
#include "game/match/modes/side/OneHundredPinManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/match/ball/Ball.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/GameTimer.h"
#include "game/match/round/IBall.h"
#include "game/match/round/ILaneDriver.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/Score.h"
#include "game/match/round/SkillPicker.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/economy/menu/ShopUI.h"

using Engine::GameObject;
using Handler = Engine::Delegate<void()>;

void OneHundredPinManager::Start() {
    player = Player::Instance();
    if (scoreText) scoreText->text = "0%";
    InstallCommonHandlers();
    Engine::Ref<OneHundredPinManager> self(this);
    OnClick(endGameOpenButton, [self] {
        if (self) self->OpenLootBag();
    });
    OnClick(menuButton, [self] {
        if (self) self->OnMenuButton();
    });
    SetActive(menuButton, false);
    PlayerInfos* infos = PlayerInfos::Instance();
    // Without a PlayerInfos the count is taken as 0.
    const int games = infos ? infos->LevelId() : 0;
    if (games >= kMenuButtonGames) {
        SetActive(menuButton, true);
        // Equality, not a minimum: the offer is shown at exactly that count, while the button
        // stays available at higher ones.
        if (games == kMenuButtonGames && shopUI) shopUI->ShowSpecialOfferPopin(false);
    }
}

void OneHundredPinManager::OpenLootBag() {
    Clear();
    if (!lootBoxManager) return;
    lootBoxManager->OpenLootBoxSequence(lootbox, true, true, true);
    Engine::Ref<OneHundredPinManager> self(this);
    // The bag's next button is what leads on to the menu.
    lootBoxManager->SetNextButtonListener([self] {
        if (self) self->TransitionToMenu();
    });
}

void OneHundredPinManager::SetUpGame() {
    rolling_ = false;
    endAtReset_ = false;
    InitLane(true);
    // The angle factor is set through the concrete Ball; any other IBall is left as it is.
    if (auto* b = dynamic_cast<Ball*>(ball.Get()))
        b->SetThrowDirectionAngleFactor(kThrowDirectionAngleFactor);
    if (score) {
        // The Score subscribed to is remembered apart from the score field, so ClearMode removes
        // the handler from that same object even if the field has changed since.
        subscribedScore_ = score;
        score->onScoreUpdated.Add(Handler::Bind(this, &OneHundredPinManager::OnScoreUpdated));
    }
    if (player) player->SetState(PlayerState::Spectating);
    SkillPicking();
}

void OneHundredPinManager::SkillPicking() {
    Engine::Ref<OneHundredPinManager> self(this);
    LaneDelayed(kSkillPickingDelay, [self] {
        if (!self) return;
        if (CameraMovement* camera = self->Camera()) camera->SetTravellingMode(true, false);
        SkillPicker* picker = self->skillPicker.Get();
        if (!picker) {
            self->StartCountDownOnce();
            return;
        }
        // Recorded and subscribed before Show, so a pick that completes inside Show still reaches
        // the handler, which can then unsubscribe.
        self->subscribedPicker_ = picker;
        picker->onAllSkillsPicked.Add(
            Handler::Bind(self.Get(), &OneHundredPinManager::StartCountDownOnce));
        picker->Show(false);
    });
}

// Unsubscribes before starting the countdown, so a repeated event from the picker cannot start a
// second one. Also called directly when there is no picker; subscribedPicker_ is then null and
// there is nothing to remove.
void OneHundredPinManager::StartCountDownOnce() {
    if (SkillPicker* picker = subscribedPicker_.Get())
        picker->onAllSkillsPicked.Remove(
            Handler::Bind(this, &OneHundredPinManager::StartCountDownOnce));
    subscribedPicker_ = nullptr;
    StartCountDown();
}

// Removes the handlers from the remembered ball first, whatever the argument. Subscribing twice
// therefore leaves one set of handlers, and a replaced ball does not keep reporting here.
void OneHundredPinManager::Subscribe(bool on) {
    const Handler thrown = Handler::Bind(this, &OneHundredPinManager::OnBallThrow);
    const Handler reset = Handler::Bind(this, &OneHundredPinManager::OnBallReset);
    if (IBall* b = subscribedBall_.Get()) {
        b->onBallThrow.Remove(thrown);
        b->onReset.Remove(reset);
    }
    subscribedBall_ = nullptr;
    if (!on || !ball) return;
    subscribedBall_ = ball;
    ball->onBallThrow.Add(thrown);
    ball->onReset.Add(reset);
}

void OneHundredPinManager::OnGo() {
    Subscribe(true);
    if (GameTimer* timer = gameTimer.Get()) {
        timer->SetEnabled(true);
        Engine::Ref<OneHundredPinManager> self(this);
        timer->StartTimer(
            [self] {
                if (self) self->OnTimeUp();
            },
            kGameDuration, kTimerShownAfter, false);
    }
    // Spent at the go and not in SetUpGame, so a game left during skill picking does not get this
    // far.
    SpendFreePlay();
}

// Ignored once the game has ended or its lane is gone.
void OneHundredPinManager::OnTimeUp() {
    if (gameEnded_ || !laneObject) return;
    // Rolling is "released and not reset yet": a ball back in hand is not waited for.
    if (!rolling_) {
        EndGame();
        return;
    }
    // The throw under way may still score; OnBallReset ends the game when the ball comes back.
    endAtReset_ = true;
}

void OneHundredPinManager::OnBallReset() {
    rolling_ = false;
    if (endAtReset_) EndGame();
}

void OneHundredPinManager::OnScoreUpdated() {
    // Read before the roster applies the change: the display is one pin behind.
    const int s = score ? score->GetScore(0) : 0;
    // Each slider shows progress through its own range. For a range of 25 to 50, a score of 30
    // gives 5 / 25 = 0.2, and a score of 10 gives -0.6, which is passed on unclamped. An entry
    // with equal bounds is skipped, as it would divide by zero.
    for (const SliderSettings& entry : sliderSettings)
        if (entry.slider && entry.maxPinCount != entry.minPinCount)
            entry.slider->SetValue(static_cast<float>(s - entry.minPinCount) /
                                   static_cast<float>(entry.maxPinCount - entry.minPinCount));
    UpdateScoreTextSlider(scoreSlider.Get(), s);
}

// Sets the label that belongs to the slider and places the value on a bar where each entry of
// sliderSettings takes a quarter, however wide its range. With 50 to 75 as the third entry (j =
// 2), a value of 60 gives x = 10 * 0.25 / 25 = 0.1 and v = 0.5 + 0.1 = 0.6. A value outside all
// the ranges changes the text but leaves the slider where it was.
void OneHundredPinManager::UpdateScoreTextSlider(Engine::UI::Slider* slider, int value) {
    Engine::UI::Label* text =
        slider == endGameScoreSlider.Get() ? endGameScoreText.Get() : scoreText.Get();
    if (text) text->text = std::to_string(value) + "%";
    for (size_t j = 0; j < sliderSettings.size(); ++j) {
        const SliderSettings& entry = sliderSettings[j];
        // Both bounds are inclusive and the first match wins. Where one range ends at 50 and the
        // next begins there, either gives the same position.
        if (value < entry.minPinCount || value > entry.maxPinCount) continue;
        const int span = entry.maxPinCount - entry.minPinCount;
        const float x =
            span > 0 ? static_cast<float>(value - entry.minPinCount) * 0.25f / span : 0.0f;
        const float v = static_cast<float>(j) * 0.25f + x;
        if (slider) slider->SetValue(v);
        Engine::Debug::Log("Value: " + std::to_string(x) + " - " + std::to_string(v) + " - " +
                           std::to_string(value));
        break;
    }
}

void OneHundredPinManager::EndGame() {
    if (gameEnded_) return;
    // Set before anything else, so a later call from the timer or the ball returns at the top and
    // cannot start a second count-up.
    gameEnded_ = true;
    endAtReset_ = false;
    Subscribe(false);
    if (GameTimer* timer = gameTimer.Get()) {
        timer->StopTimer();
        timer->SetEnabled(false);
    }

    // Read once here: the title screen, the count-up and the rewards all use this same total.
    const int total = score ? score->GetScore(0) : 0;
    ShowEndScreen("Menu.100pins.EndGame.Title", total);
    Engine::Debug::Log("100pins: EndGame " + std::to_string(total));

    Engine::Ref<OneHundredPinManager> self(this);
    ShowCount(0);
    Engine::Tweening::Tweens::Value(0, static_cast<float>(total), kCountUpDuration,
                                    [self](float n) {
                                        // The tween yields fractions, so 41.6 is shown as 42.
                                        if (self) self->ShowCount(static_cast<int>(std::lround(n)));
                                    })
        ->SetEase(Engine::Tweening::Ease::OutCirc)
        .SetTarget(this)
        .OnComplete([self, total] {
            if (!self) return;
            // Shows the exact total whatever the last tween step rounded to, before the rewards
            // are given for it.
            self->ShowCount(total);
            self->GetRewards(total);
            self->ShowEndButtons(total >= self->rewardThresholds[3]);
            self->isGameRewardedVideo = false;
        });
}

// Draws one step of the count-up: label, range sliders, reward opacity and the overall bar. It
// depends on n alone, so it can be called with any value in any order.
void OneHundredPinManager::ShowCount(int n) {
    if (endGameScoreText) endGameScoreText->text = std::to_string(n) + "%";
    for (const SliderSettings& entry : endGameSliderSettings)
        if (entry.slider && entry.maxPinCount != entry.minPinCount)
            entry.slider->SetValue(static_cast<float>(n - entry.minPinCount) /
                                   static_cast<float>(entry.maxPinCount - entry.minPinCount));
    if (endGameRewardWrap) {
        Engine::Transform* wrap = endGameRewardWrap->transform();
        for (int i = 0; i < static_cast<int>(rewardThresholds.size()); ++i) {
            // Reward items sit at the even child positions: threshold 1 belongs to child 2,
            // threshold 2 to child 4. The loop stops when the wrap has too few children.
            if (2 * i >= wrap->childCount()) break;
            GameObject* item = wrap->GetChild(2 * i)->gameObject();
            auto* group = item->GetComponent<Engine::UI::CanvasGroup>();
            if (!group) group = item->AddComponent<Engine::UI::CanvasGroup>();
            // A count equal to the threshold already shows the reward at full opacity.
            group->SetAlpha(n < rewardThresholds[i] ? kLockedRewardOpacity : 1.0f);
        }
    }
    UpdateScoreTextSlider(endGameScoreSlider.Get(), n);
}

// The checks are independent, not alternatives: a total that reaches all three thresholds gets all
// three rewards. With no PlayerInfos nothing is given or logged.
void OneHundredPinManager::GetRewards(int total) {
    GiveRewardsOnce([total] {
        PlayerInfos* infos = PlayerInfos::Instance();
        if (!infos) return;
        if (total >= rewardThresholds[0]) infos->SetSkillPoints(1);
        if (total >= rewardThresholds[1]) infos->SetGems(200);
        if (total >= rewardThresholds[2]) infos->SetTickets(1);
        Engine::Debug::Log("100pins: rewards for " + std::to_string(total) + " pins");
    });
}

// Undoes what SetUpGame, SkillPicking and OnGo attached, using the remembered objects. Those
// already released are null and skipped, so it works after a finished game as well as in the
// middle of one.
void OneHundredPinManager::ClearMode() {
    if (scoreText) scoreText->text = "0%";
    Subscribe(false);
    if (Score* s = subscribedScore_.Get())
        s->onScoreUpdated.Remove(Handler::Bind(this, &OneHundredPinManager::OnScoreUpdated));
    subscribedScore_ = nullptr;
    if (SkillPicker* picker = subscribedPicker_.Get())
        picker->onAllSkillsPicked.Remove(
            Handler::Bind(this, &OneHundredPinManager::StartCountDownOnce));
    subscribedPicker_ = nullptr;
    // A game left before its end must not have its time-up reach the next one.
    if (GameTimer* timer = gameTimer.Get(); timer && timer->isRunning) {
        timer->StopTimer();
        timer->SetEnabled(false);
    }
    rolling_ = false;
    endAtReset_ = false;
    // Both lists are reset, so neither the in-game nor the end-screen sliders open the next game
    // with old values.
    for (const auto* list : {&sliderSettings, &endGameSliderSettings})
        for (const SliderSettings& entry : *list)
            if (entry.slider) entry.slider->SetValue(0);
    if (scoreSlider) scoreSlider->SetValue(0);
    if (endGameScoreSlider) endGameScoreSlider->SetValue(0);
}
