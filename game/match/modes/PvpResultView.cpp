/*
 * Fills and animates the duel's result screen. Awake wires the buttons and hides the object; Show
 * stores the three actions, fills the cards and offers from the data and starts the tweens. A
 * click goes through Press, which locks the buttons and then runs the stored action, so whoever
 * handles it must unlock them with SetButtonsInteractable if the screen is to stay in use.
 */
#include "game/match/modes/PvpResultView.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/match/modes/PvpPlayerCardView.h"
#include "game/shell/AudioManager.h"

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {

void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetShown(Engine::UI::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void Fill(PvpPlayerCardView* card, const std::string& name, const PvpAvatar& avatar, int score,
          bool isLosing, bool isLeading) {
    if (!card) return;
    card->SetName(name);
    card->SetAvatar(avatar.Face, avatar.Hair);
    // Brings the score back to 0 and the mark off, so a second Show plays the punch and the mark's
    // pop afresh.
    card->ResetScore();
    card->SetScore(score, isLosing);
    card->SetLeading(isLeading);
}

std::string Format(const std::string& pattern, int value) {
    std::string text = pattern;
    // Replaces the first {0}, three characters long: "CLAIM x{0}" with 3 gives "CLAIM x3".
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

void PvpResultView::Awake() {
    Engine::Ref<PvpResultView> self(this);
    // Takes a pointer to the member, not its value: Show stores the actions after Awake, and the
    // listener reads the one from the latest Show when the press comes.
    auto wire = [self](Engine::UI::Button* button, std::function<void()> PvpResultView::*action) {
        if (!button) return;
        button->onClick.AddListener([self, action] {
            if (self) self->Press(self.Get()->*action);
        });
    };
    wire(_claimButton.Get(), &PvpResultView::_onClaim);
    wire(_rematchButton.Get(), &PvpResultView::_onRematch);
    wire(_continueButton.Get(), &PvpResultView::_onContinue);
    gameObject()->SetActive(false);
}

void PvpResultView::OnDestroy() {
    // The spin loops without end, so it has to be killed here rather than left to finish.
    if (glowSpin_) glowSpin_->Kill();
}

std::string PvpResultView::CountText(const std::string& prefix, float value) {
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    return prefix + std::to_string(static_cast<long long>(std::nearbyint(value)));
}

void PvpResultView::Show(const PvpResultData& data, std::function<void()> onClaim,
                         std::function<void()> onRematch, std::function<void()> onContinue) {
    _onClaim = std::move(onClaim);
    _onRematch = std::move(onRematch);
    _onContinue = std::move(onContinue);
    gameObject()->SetActive(true);
    SetButtonsInteractable(true);

    SetShown(_victoryLogo.Get(), data.IsVictory);
    SetShown(_glow.Get(), data.IsVictory);
    SetShown(_defeatLogo.Get(), !data.IsVictory);

    // On a tie, such as 100 to 100, neither score gets the losing colour, yet the winner's card
    // still has the mark.
    Fill(_localCard.Get(), data.LocalName, data.LocalAvatar, data.LocalScore,
         data.LocalScore < data.RivalScore, data.IsVictory);
    Fill(_rivalCard.Get(), data.RivalName, data.RivalAvatar, data.RivalScore,
         data.RivalScore < data.LocalScore, !data.IsVictory);

    SetShown(_claimButton.Get(), data.IsVictory && data.CanClaim);
    if (_claimLabel) _claimLabel->text = Format("CLAIM x{0}", data.ClaimMultiplier);
    SetShown(_rematchButton.Get(), !data.IsVictory && data.CanRematch);
    SetShown(_continueButton.Get(), true);

    if (_canvasGroup) {
        Tweens::Kill(_canvasGroup.Get());
        _canvasGroup->SetAlpha(0);
        Tweens::Fade(_canvasGroup.Get(), 1, 0.25f);
    }
    if (_panel) {
        Tweens::Kill(_panel->transform());
        _panel->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
        Tweens::Scale(_panel->transform(), 1.0f, 0.35f)->SetEase(Ease::OutBack);
    }
    if (_glow) {
        // The old loop goes first, or two spins would turn the same glow after a second Show.
        if (glowSpin_) glowSpin_->Kill();
        _glow->transform()->SetLocalEulerAngles({0, 0, 0});
        glowSpin_ = Tweens::LocalRotate(_glow->transform(), {0, 0, -360}, 8,
                                        Engine::Tweening::RotateMode::FastBeyond360)
                        ->SetEase(Ease::Linear)
                        .SetLoops(-1)
                        .shared_from_this();
    }

    CountUp(_coinsText.Get(), data.Coins, "+");
    // 8 shows as +8, while 0 and -4 get no prefix, since a negative number brings its own sign.
    CountUp(_trophiesText.Get(), data.Trophies, data.Trophies > 0 ? "+" : "");
}

void PvpResultView::SetButtonsInteractable(bool isInteractable) {
    for (Engine::UI::Button* button :
         {_claimButton.Get(), _rematchButton.Get(), _continueButton.Get()})
        if (button) button->SetInteractable(isInteractable);
}

void PvpResultView::SetCoins(int coins) {
    CountUp(_coinsText.Get(), coins, "+");
}

void PvpResultView::Press(const std::function<void()>& action) {
    // Locks before the action runs, so an action that unlocks the buttons itself has the last
    // word.
    SetButtonsInteractable(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
    if (action) action();
}

void PvpResultView::CountUp(Engine::UI::Label* label, int target, const std::string& prefix) {
    if (!label) return;
    // The label is also the tween's target, so this ends a count still under way before SetCoins
    // starts another on the same text.
    Tweens::Kill(label);
    Engine::Ref<Engine::UI::Label> text(label);
    Tweens::Value(
        0, static_cast<float>(target), 0.6f,
        [text, prefix](float value) {
            if (text) text->text = CountText(prefix, value);
        },
        label)
        ->SetDelay(0.3f);
}
