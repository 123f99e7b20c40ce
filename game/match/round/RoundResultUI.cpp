/*
 * Fills the standings rows, marks who is out, plays the reveal and countdown between phases, and
 * shows the finished-player counter while waiting. UpdateRoundResult has to run before Show(true),
 * because Show animates only rows that the fill left active. PlayerFinishedPhase turns on the
 * waiting panel, its background and optionally a tip; Show turns all three off whichever way it is
 * called. The countdown only changes text: nothing here starts the next phase when it reaches
 * zero.
 */
#include "game/match/round/RoundResultUI.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/economy/SkinManager.h"

using Engine::GameObject;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {

// Accepts a null object and returns null when the path or label is missing.
Engine::UI::Label* LabelAt(GameObject* go, const char* path) {
    if (!go) return nullptr;
    Engine::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<Engine::UI::Label>() : nullptr;
}
// Unlike LabelAt, needs a non-null object; the row loop skips null rows before calling it.
Engine::UI::Image* ImageAt(GameObject* go, const char* path) {
    Engine::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<Engine::UI::Image>() : nullptr;
}
void SetText(GameObject* go, const char* path, const std::string& text) {
    if (auto* label = LabelAt(go, path)) label->text = text;
}
// Without a Localizer the result is empty, so the countdown label goes blank instead of keeping
// its old text.
std::string Localized(const std::string& key, int value) {
    Localizer* localizer = Localizer::Instance();
    // Whole seconds read the same as text; passed so to keep the formatter's argument simple.
    return localizer ? localizer->GetLocalizedString(key, std::to_string(value)) : std::string();
}
std::string Localized(const std::string& key) {
    Localizer* localizer = Localizer::Instance();
    return localizer ? localizer->GetLocalizedString(key) : std::string();
}

}  // namespace

// Tries the assigned manager, then one on this same object, then the hub's; Show copes with a null
// result.
GameUIManager* RoundResultUI::UiManager() const {
    if (uiManager) return uiManager.Get();
    if (GameUIManager* own = GetComponent<GameUIManager>()) return own;
    GameManager* hub = GameManager::Instance();
    return hub ? hub->uiManager.Get() : nullptr;
}

SkinManager* RoundResultUI::Skins() const {
    if (skinManager) return skinManager.Get();
    GameManager* hub = GameManager::Instance();
    if (hub && hub->skinManager) return hub->skinManager.Get();
    return SkinManager::Instance();
}

// Under the default rounding mode 4.5 and 3.5 both give 4.
int RoundResultUI::CountdownSeconds(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// Rows below cutLineIndex are still in, the next three are shown as out, and the rest are hidden.
// With cutLineIndex 5 and ten players, rows 0 to 4 stay in, 5 to 7 get red totals, and 8 and 9 are
// switched off.
void RoundResultUI::UpdateRoundResult(
    const std::vector<std::shared_ptr<OnlinePlayer>>& sortedPlayers, int cutLineIndex) {
    const Engine::Color red{kEliminatedTotalColour[0], kEliminatedTotalColour[1],
                            kEliminatedTotalColour[2], kEliminatedTotalColour[3]};
    SkinManager* skins = Skins();
    for (int i = 0; i < static_cast<int>(playerWraps.size()); ++i) {
        GameObject* row = playerWraps[i].Get();
        if (!row) continue;
        // Rows past the participants still in and the three just eliminated belong to
        // earlier phases' eliminations.
        if (i >= cutLineIndex + 3 || i >= static_cast<int>(sortedPlayers.size()) ||
            !sortedPlayers[i]) {
            row->SetActive(false);
            continue;
        }
        const OnlinePlayer& player = *sortedPlayers[i];
        SetText(row, "PositionWrap/PositionTxt", std::to_string(i + 1));
        SetText(row, "NameTxt", player.playerName);
        Engine::UI::Label* total = LabelAt(row, "ScoreTxt");
        if (total) total->text = std::to_string(player.score);
        auto* background = row->GetComponent<Engine::UI::Image>();
        // Clears a highlight left by an earlier fill, since the local player may now sit in
        // another row.
        if (background) background->sprite = normalBG;
        if (i >= cutLineIndex && total) total->color = red;
        if (skins)
            if (auto* avatar = ImageAt(row, "Avatar"))
                avatar->sprite = skins->GetSkinInfo(player.id).headSprite;
        // Has to follow the red colouring: an eliminated local player's total ends up white on its
        // own background.
        if (player.isLocalPlayer) {
            if (i >= cutLineIndex) {
                if (background) background->sprite = eliminatedBG;
                if (total) total->color = Engine::Color::white();
            } else if (background) {
                background->sprite = qualifiedBG;
            }
        }
    }
    // An index of -1 leaves the line's visibility and place as they were.
    if (cutLine && cutLineIndex != -1) {
        cutLine->SetActive(true);
        cutLine->transform()->SetSiblingIndex(cutLineIndex);
    }
}

void RoundResultUI::Show(bool active) {
    if (resultObject) resultObject->SetActive(active);
    if (waitingForPlayersObject) waitingForPlayersObject->SetActive(false);
    if (waitingForPlayersObjectBG) waitingForPlayersObjectBG->SetActive(false);
    if (tipsObject) tipsObject->SetActive(false);
    if (GameUIManager* ui = UiManager()) ui->SetBlackScreenActive(active);
    if (!active) return;

    for (int i = 0; i < static_cast<int>(playerWraps.size()); ++i) {
        GameObject* row = playerWraps[i].Get();
        if (!row || !row->activeSelf()) continue;
        Engine::Ref<GameObject> shown(row);
        Engine::Transform* t = row->transform();
        // Drops tweens still running on this row so an earlier Show cannot compete for its scale.
        // Row i then waits 0.1 * i seconds: row 3 starts at 0.3 s, overshoots to 1.1 and settles
        // at 1.
        Tweens::Kill(t);
        Tweens::Scale(t, 1.1f, 0.1f)
            ->SetEase(Ease::InSine)
            .SetDelay(0.1f * static_cast<float>(i))
            .OnStart([shown] {
                if (shown) shown->SetActive(true);
            })
            .OnComplete([shown] {
                if (shown) Tweens::Scale(shown->transform(), 1.0f, 0.15f)->SetEase(Ease::OutSine);
            });
    }

    // Sets the text at once, without waiting for the tween's first step.
    ShowCountdown(5);
    Engine::Ref<RoundResultUI> self(this);
    Tweens::Value(
        5.0f, 0.0f, 5.0f,
        [self](float value) {
            if (self) self->ShowCountdown(CountdownSeconds(value));
        },
        this);
}

void RoundResultUI::ShowCountdown(int seconds) {
    if (timerText) timerText->text = Localized("Round.NextIn", seconds);
}

void RoundResultUI::PlayerFinishedPhase(int playerCompletedCurrentPhaseCount, int numberOfPlayers,
                                        bool refreshTips) {
    if (waitingForPlayersObject) {
        waitingForPlayersObject->SetActive(true);
        SetText(waitingForPlayersObject.Get(), "CountTxt",
                std::to_string(playerCompletedCurrentPhaseCount) + "/" +
                    std::to_string(numberOfPlayers));
    }
    if (waitingForPlayersObjectBG) waitingForPlayersObjectBG->SetActive(true);
    // Without refreshTips, the tip keeps its current text and visibility.
    if (refreshTips && tipsObject) {
        tipsObject->SetActive(true);
        const std::string key = "Round.ProTip." + std::to_string(Engine::Random::Range(1, 4));
        SetText(tipsObject.Get(), "Pro Tip Wrapper/Tip (content)", Localized(key));
    }
}
