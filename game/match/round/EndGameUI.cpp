/*
 * Presents the result of a match, then walks the player through the follow-up screens back to the
 * menu. Show and ShowTournamentEndGame share ShowFrame; a normal match also plays the level bar
 * first and reveals the recap when that is over. Promotions and bags wait in sequenceEvents, and
 * the buttons, the bag screen and the end of a bonus video all advance through NextSequenceEvent,
 * which leaves for the menu once the queue is empty. The coins and trophies stored by Show are
 * what GrantBonus later hands out. Scene parts are optional: a missing one is skipped.
 */
#include "game/match/round/EndGameUI.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/match/round/LeagueItem.h"
#include "game/match/round/MapPack.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/shell/GameManager.h"
#include "game/shell/IButtonAnimation.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/VibrationManager.h"
#include "game/shell/economy/LootBoxItem.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/economy/PlayerLevel.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::Delegate;
using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Engine::UI::Label;
using Zantry::Moxel::ZantryMoxel;

namespace {

// Seconds. Besides being the length of the fades, it is the pause before the experience starts to
// count, so the counter moves only once its panel is visible.
constexpr float kFade = 0.25f;
constexpr float kPanelMove = 0.25f;
// A fraction, so that the panel travels equally far on any display: at a height of 1920 the shift
// is 192.
constexpr float kPanelShiftOfScreenHeight = 0.1f;

// Accepts null, which lets the callers pass unassigned references and failed child lookups without
// a check of their own.
void SetActive(GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
void SetActive(const Ref<GameObject>& go, bool active) {
    SetActive(go.Get(), active);
}
void SetText(Label* label, const std::string& text) {
    if (label) label->text = text;
}

// A child by indices, each below the previous one.
Transform* ChildAt(Transform* t, std::initializer_list<int> path) {
    for (int index : path) {
        // An index outside the children ends the walk with null, so a layout that lacks a part
        // leaves that part unchanged. The path {1, 0} means the first child of the second child.
        if (!t || index < 0 || index >= t->childCount()) return nullptr;
        t = t->GetChild(index);
    }
    return t;
}
GameObject* ChildObject(GameObject* go, std::initializer_list<int> path) {
    Transform* t = go ? ChildAt(go->transform(), path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
Label* LabelAt(GameObject* go, std::initializer_list<int> path) {
    GameObject* child = ChildObject(go, path);
    return child ? child->GetComponent<Label>() : nullptr;
}

std::string Localized(const std::string& key) {
    Localizer* localizer = Localizer::Instance();
    // Without a localizer the text becomes empty; the key itself is not shown.
    return localizer ? localizer->GetLocalizedString(key) : std::string();
}

void PressFeedback(GameObject* go) {
    if (!go) return;
    // Searched upwards because the animation may sit on a holder above the object, as with the
    // level badge, whose label is passed in.
    if (auto* animation = go->GetComponentInParent<IButtonAnimation>(true))
        animation->ButtonAnimation();
}

bool ExpensiveTournamentMenuReturn() {
    const RemoteConfig defaults;
    // Before a remote configuration is present, the defaults of RemoteConfig decide. Both flags
    // have to be set for a true answer.
    const RemoteConfig& config = RemoteConfig::config ? *RemoteConfig::config : defaults;
    return config.tournamentMode && config.expensiveTournament;
}

}  // namespace

const char* EndGameUI::SequenceEventName(SequenceEvent event) {
    switch (event) {
        case SequenceEvent::LootBox:
            return "LootBox";
        case SequenceEvent::LeaguePromotion:
            return "LeaguePromotion";
    }
    return "?";
}

int EndGameUI::LocalIndex(const PlayerList& players) {
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i] && players[i]->isLocalPlayer) return static_cast<int>(i);
    // Without a local player the answer is one past the last index. For nine others that is 9,
    // which the callers treat as place 10: no podium, red circles and the losing bonus pool.
    return static_cast<int>(players.size());
}

std::string EndGameUI::FormatWhole(float value) {
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives "3" and -2.5 gives
    // "-3". The counters therefore finish on the exact amount.
    return std::to_string(std::lround(value));
}

PlayerLevel* EndGameUI::Level() const {
    // The assigned reference wins. The search result is not stored, so each call without an
    // assignment searches the scene again.
    if (playerLevel) return playerLevel.Get();
    return Engine::FindFirstObjectByType<PlayerLevel>(true);
}

LootBoxManager* EndGameUI::LootBoxes() const {
    if (lootBoxManager) return lootBoxManager.Get();
    return Engine::FindFirstObjectByType<LootBoxManager>(true);
}

void EndGameUI::Start() {
    // Both buttons take the same step; ShowFrame decides which of them is visible. The promotion
    // buttons are connected later, when their screen is filled.
    for (Engine::UI::Button* button : {skipButton.Get(), nextButton.Get()})
        if (button)
            button->onClick.AddListener(
                Delegate<void()>::Bind(this, &EndGameUI::NextSequenceEvent));
}

// ---- the screen ----

void EndGameUI::ShowFrame(const PlayerList& players, bool tournament) {
    SetActive(endGamePanel, true);
    SetActive(gradients, true);
    SetActive(backgroundUI, true);
    // A tournament shows no rewards and offers Next instead of Skip.
    SetActive(rewardsWrap, !tournament);
    if (skipButton) skipButton->gameObject()->SetActive(!tournament);
    if (nextButton) nextButton->gameObject()->SetActive(tournament);

    if (GameObject* recap = endGameRecapUI.Get())
        if (auto* image = recap->GetComponent<Engine::UI::Image>()) {
            // The authored alpha has to be read before the colour is cleared, as it is the target
            // of the fade. Read afterwards it would be 0 and the background would stay invisible.
            const float alpha = image->color.a;
            image->color = Engine::Color(0, 0, 0, 0);
            Tweens::Fade(image, alpha, kFade);
        }

    const int i = LocalIndex(players);
    // The index is zero-based, so the first three places (0 to 2) are green and 3 onwards is red;
    // exactly one of the two sets is on.
    SetActive(greenCircles, i + 1 < 4);
    SetActive(redCircles, i >= 3);
    // A place beyond the authored badges shows none.
    if (i < static_cast<int>(ranks.size())) SetActive(ranks[i], true);
    UpdatePodium(players);
}

void EndGameUI::Show(const PlayerList& players, int matchCoins, int experience, int matchTrophies,
                     std::optional<LevelBefore> before) {
    ShowFrame(players, false);
    // Kept beyond this call: the bonus video answers much later and GrantBonus reads the amounts
    // from here.
    coins = matchCoins;
    trophies = matchTrophies;
    bonusTaken_ = false;
    const int i = LocalIndex(players);

    // The same border as the circles: fourth place and below draws from the losing pool.
    const auto& bonusPool = i >= 3 ? rvButtonsLose : rvButtonsWin;
    activatedBonusButton_ = nullptr;
    if (!bonusPool.empty()) {
        GameObject* bonus =
            bonusPool[Engine::Random::Range(0, static_cast<int>(bonusPool.size()))].Get();
        if (bonus) {
            bonus->SetActive(true);
            activatedBonusButton_ = bonus;
        }
    }

    // The level's values from before this match's experience is added.
    PlayerLevel* level = Level();
    // Taken from the live level if the caller gave nothing. That holds only while this match's
    // experience is not yet added; a caller that has added it must pass the earlier values.
    if (!before && level)
        before = LevelBefore{level->playerLevel, level->playerLevelProgression,
                             level->GetLevelExperience(level->playerLevel)};
    const int p = before ? before->progression : 0;
    const int r = before ? before->required : 0;
    levelShown_ = before ? std::optional<int>(before->level) : std::nullopt;
    // The match completes a level when old progress plus gain reaches the requirement: 80 + 30
    // against 100 does, 80 + 10 does not. Without a known earlier level there is no level-up.
    const bool hasSkillPoints = before && experience + p >= r;
    // The length of the level sequence. The recap's fade and both counters wait this long, so they
    // do not run beneath the level panel.
    const float d = TriggerProgressionSequence(experience, p, r, hasSkillPoints);

    if (GameObject* recap = endGameRecapUI.Get()) {
        if (auto* group = recap->GetComponent<Engine::UI::CanvasGroup>()) {
            // Made transparent before the recap is activated further down; otherwise it would be
            // visible during the whole delay.
            group->SetAlpha(0);
            Tweens::Fade(group, 1, kFade)->SetDelay(d);
        }
        recap->SetActive(true);
    }
    SetActive(skillPointsRecapObject, hasSkillPoints);

    // The tweens call back over later frames, so each step checks through this reference that the
    // screen still exists.
    Ref<EndGameUI> self(this);
    Tweens::Value(
        0, static_cast<float>(coins), animationDuration,
        [self](float v) {
            if (self) SetText(self->coinsText.Get(), "+" + FormatWhole(v));
        },
        this)
        ->SetDelay(d);
    // A negative number brings its own sign and zero gets none: 20 shows as "+20" and -10 as
    // "-10".
    const std::string trophySign = trophies > 0 ? "+" : "";
    Tweens::Value(
        0, static_cast<float>(trophies), animationDuration,
        [self, trophySign](float v) {
            if (self) SetText(self->trophyText.Get(), trophySign + FormatWhole(v));
        },
        this)
        ->SetDelay(d);

    if (GameObject* bonus = activatedBonusButton_.Get())
        ZantryMoxel::OnRewardedVideoButtonShown("end_game_bonus_" + bonus->name);
    else
        Engine::Debug::LogWarning("EndGameUI: no bonus button to offer");
}

void EndGameUI::ShowTournamentEndGame(const PlayerList& players) {
    // Clears the amounts so that those of an earlier match are not carried into the tournament's
    // end.
    coins = 0;
    trophies = 0;
    ShowFrame(players, true);
    if (GameObject* recap = endGameRecapUI.Get()) {
        if (auto* group = recap->GetComponent<Engine::UI::CanvasGroup>()) {
            group->SetAlpha(0);
            // No delay here, as no level sequence precedes the recap.
            Tweens::Fade(group, 1, kFade);
        }
        recap->SetActive(true);
    }
    const int i = LocalIndex(players);
    if (GameObject* panel = tournamentPanel.Get()) {
        panel->SetActive(true);
        SetActive(ChildObject(panel, {0}), i + 1 <= 3);
        SetActive(ChildObject(panel, {1}), i >= 3);
    }
}

void EndGameUI::UpdatePodium(const PlayerList& players) {
    const int rank = LocalIndex(players) + 1;
    if (rank > 3) {
        SetText(LabelAt(noPodiumPanel.Get(), {1, 1, 1}), std::to_string(rank));
    } else {
        // Stops at the shorter list, so a duel fills two of three slots. players[j] belongs on
        // slot j because the list is in ranking order.
        for (size_t j = 0; j < podiumSlots.size() && j < players.size(); ++j) {
            GameObject* slot = podiumSlots[j].Get();
            const OnlinePlayer* participant = players[j].get();
            if (!slot || !participant) continue;
            SetText(LabelAt(slot, {1, 1}), std::to_string(participant->score));
            SetText(LabelAt(slot, {1, 0}), participant->playerName);
            if (participant->isLocalPlayer) {
                // The slot holds two looks; the local player's replaces the common one and the
                // extra mark is added.
                SetActive(ChildObject(slot, {0, 0}), false);
                SetActive(ChildObject(slot, {0, 1}), true);
                SetActive(ChildObject(slot, {2}), true);
            }
        }
    }
    SetActive(podiumPanel, rank < 4);
    SetActive(noPodiumPanel, rank > 3);
}

float EndGameUI::TriggerProgressionSequence(int experience, int currentLevelProgression,
                                            int currentRequiredExperience, bool hasSkillPoints) {
    // These four values are the state OnProgressStep works on for the rest of the count. They must
    // be set before the tween starts.
    progression_ = currentLevelProgression;
    required_ = currentRequiredExperience;
    experienceOffset_ = 0;
    hasSkillPoints_ = hasSkillPoints;

    if (GameObject* panel = levelProgressionUI.Get()) {
        auto* group = panel->GetComponent<Engine::UI::CanvasGroup>();
        if (group) {
            group->SetAlpha(0);
            Tweens::Fade(group, 1, kFade);
        }
        panel->SetActive(true);
        const float shift =
            kPanelShiftOfScreenHeight * static_cast<float>(Engine::Screen::height());
        // The count starts after kFade and lasts animationDuration, so this is the moment it ends
        // and the panel may leave. With a duration of 1 the panel leaves at 1.25 and the returned
        // total is 1.5.
        const float out = animationDuration + kFade;
        if (auto* rt = Engine::UI::RectTransform::Of(panel)) {
            const Engine::Vector2 place = rt->anchoredPosition();
            // The panel is placed off by the shift first and then eased back to its authored
            // position. The leaving tween waits and continues to the opposite side of that
            // position.
            rt->SetAnchoredPosition({place.x, place.y + shift});
            Tweens::AnchorPosY(rt, place.y, kPanelMove)->SetEase(Ease::OutBack);
            Tweens::AnchorPosY(rt, place.y - shift, kPanelMove)
                ->SetEase(Ease::InBack)
                .SetDelay(out);
        }
        if (group) Tweens::Fade(group, 0, kFade)->SetDelay(out);
    }

    PlayerLevel* level = Level();
    // Shows the level from before the match: the player's level may already have been raised, and
    // the badge must not reveal that until the bar is full.
    SetText(levelbadgeText.Get(),
            std::to_string(levelShown_ ? *levelShown_ : (level ? level->playerLevel : 1)));
    SetText(levelProgressionExperienceText.Get(), std::to_string(progression_));
    SetText(levelTotalExperienceText.Get(), std::to_string(required_));
    // A requirement of 0 gives an empty bar instead of a division by zero.
    if (levelProgressionSlider)
        levelProgressionSlider->SetValue(
            required_ > 0 ? static_cast<float>(progression_) / static_cast<float>(required_) : 0);

    Ref<EndGameUI> self(this);
    Tweens::Value(
        0, static_cast<float>(experience), animationDuration,
        [self](float v) {
            if (self) self->OnProgressStep(v);
        },
        this)
        ->SetDelay(kFade);
    return animationDuration + 2 * kFade;
}

void EndGameUI::OnProgressStep(float value) {
    // `value` runs from 0 to the gain; the offset removes the level already completed. With 80 of
    // 100, a gain of 50 and 150 needed next: at 20 the bar shows 100 of 100 and the level rises;
    // at 50 it shows 80 + 50 - 100 = 30 of 150.
    const float shown =
        static_cast<float>(progression_) + value - static_cast<float>(experienceOffset_);
    SetText(levelProgressionExperienceText.Get(), FormatWhole(shown));
    const float fill = required_ > 0 ? shown / static_cast<float>(required_) : 0;
    if (levelProgressionSlider) levelProgressionSlider->SetValue(fill);
    // The level-up part runs on the first step that fills the bar. `animated` blocks the later
    // steps, which would otherwise repeat the feedback and shift the offset again.
    if (!hasSkillPoints_ || animated || fill < 1) return;

    animated = true;
    SetActive(levelUpNotification, true);
    SetActive(levelProgressNotification, false);
    PlayerLevel* level = Level();
    if (Label* badge = levelbadgeText.Get()) {
        badge->text = std::to_string(level ? level->playerLevel : 1);
        PressFeedback(badge->gameObject());
    }
    if (GameObject* points = skillPointsObject.Get()) {
        points->SetActive(true);
        PressFeedback(points);
    }
    // The old requirement has to be stored before it is replaced in the next step; the remaining
    // experience is counted from there.
    experienceOffset_ = required_;
    // Read after the match end added the experience: the new level's requirement.
    if (level) required_ = level->RequiredExperience();
    SetText(levelTotalExperienceText.Get(), std::to_string(required_));
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->LightVibration();
}

// ---- the follow-up screens ----

void EndGameUI::AddLeaguePromotionEvent(std::shared_ptr<const LeagueItem> league) {
    // One league is held beside the queue, so a promotion event shows the league added last.
    // Events are shown in the order they were added.
    leagueItem = std::move(league);
    sequenceEvents.push_back(SequenceEvent::LeaguePromotion);
}

void EndGameUI::AddLootBoxEvent(std::shared_ptr<const LootBoxItem> lootBox) {
    lootBoxItem = std::move(lootBox);
    sequenceEvents.push_back(SequenceEvent::LootBox);
}

void EndGameUI::NextSequenceEvent() {
    if (sequenceEvents.empty()) {
        BackToMenu();
        return;
    }
    const SequenceEvent event = sequenceEvents.front();
    // Removed before it is shown, so a call back into this method goes on with the next event.
    // This also ends the recursion of the bag branch.
    sequenceEvents.pop_front();
    Engine::Debug::Log(std::string("Next sequence event: ") + SequenceEventName(event));

    switch (event) {
        case SequenceEvent::LeaguePromotion:
            UpdatePromotionScreen();
            SetActive(endGameRecapUI, false);
            ShowLeaguePromotionUI(true);
            // A bag may have been shown just before the promotion and would otherwise stay on
            // screen.
            if (LootBoxManager* bags = LootBoxes()) bags->HideLootBoxUI();
            break;
        case SequenceEvent::LootBox: {
            LootBoxManager* bags = LootBoxes();
            if (!bags || !lootBoxItem) {
                // Nothing could bring the player back from a bag screen that never opens;
                // the bag's progress is kept for a later match.
                Engine::Debug::LogWarning(bags ? "EndGameUI: no bag to open"
                                               : "EndGameUI: no loot-bag screen; the bag is "
                                                 "not opened");
                NextSequenceEvent();
                return;
            }
            SetActive(endGameRecapUI, false);
            SetActive(backgroundUI, false);
            ShowLeaguePromotionUI(false);
            Ref<EndGameUI> self(this);
            // Hands control to the bag screen; its Next button brings the player back into this
            // queue.
            bags->SetNextButtonListener([self] {
                if (self) self->NextSequenceEvent();
            });
            PlayerInfos* infos = PlayerInfos::Instance();
            // Reached only when the bag screen and the bag are both there. With levelId 2 the
            // progress is left as it is.
            if (infos && infos->levelId != 2) infos->SetLootboxProgressCount(lootBoxItem->name, -3);
            bags->OpenLootBoxSequence(lootBoxItem, true, true, true);
            break;
        }
    }
}

void EndGameUI::BackToMenu() {
    auto reload = [] {
        if (GameManager* hub = GameManager::Instance())
            hub->LoadNextLevel();
        else
            Engine::Debug::LogWarning("EndGameUI: no game hub to reload the scene");
    };
    // This tournament setting returns to the menu without an interstitial.
    if (ExpensiveTournamentMenuReturn()) {
        reload();
        return;
    }
    // Shared by all copies of the callback, so a repeated answer cannot reload twice. The advert's
    // result is ignored: the player returns to the menu whether or not it was shown.
    auto done = std::make_shared<bool>(false);
    ZantryMoxel::ShowInterstitial(
        [reload, done](bool) {
            if (*done) return;
            *done = true;
            reload();
        },
        false, "back_to_menu");
}

void EndGameUI::ShowLeaguePromotionUI(bool show) {
    // Filled before it is activated, so the previous league's texts do not appear.
    if (show) UpdatePromotionScreenV2();
    SetActive(leaguePromotionUIV2, show);
    SetActive(leaguePromotionBackground, show);
}

void EndGameUI::UpdatePromotionScreen() {
    if (!leagueItem) return;
    SetText(leagueNameText.Get(), Localized(leagueItem->nameLocalizationKey));
    if (leagueIcon) leagueIcon->sprite = leagueItem->icon;
    if (Engine::UI::Button* button = leaguePromotionButton.Get()) {
        // This method runs for each promotion. Without the removal the listeners would add up, and
        // one press would advance the queue several times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(Delegate<void()>::Bind(this, &EndGameUI::NextSequenceEvent));
    }
}

void EndGameUI::UpdatePromotionScreenV2() {
    if (!leagueItem) return;
    SetText(leagueNameTextV2.Get(), Localized(leagueItem->nameLocalizationKey));
    if (leagueIconV2) leagueIconV2->sprite = leagueItem->icon;
    if (leagueIconBackgroundV2) leagueIconBackgroundV2->sprite = leagueItem->menuLabelBackground;
    if (Engine::UI::Button* button = leaguePromotionButtonV2.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(Delegate<void()>::Bind(this, &EndGameUI::NextSequenceEvent));
    }
    const auto& packs = leagueItem->mapPacks;
    for (size_t j = 0; j < leaguePromotionMapBlocks.size(); ++j) {
        GameObject* block = leaguePromotionMapBlocks[j].Get();
        if (!block) continue;
        // A block without a pack, or with an empty entry, is hidden: two packs on three blocks
        // leave the third one off.
        const bool used = j < packs.size() && packs[j];
        block->SetActive(used);
        if (used) SetMapPreview(block, *packs[j], leagueItem->mapBorder);
    }
}

void EndGameUI::SetMapPreview(GameObject* mapPreview, const MapPack& mapPack,
                              const std::string& mapBorderSprite) {
    if (!mapPreview) return;
    if (GameObject* icon = ChildObject(mapPreview, {0}))
        if (auto* image = icon->GetComponent<Engine::UI::Image>()) image->sprite = mapPack.icon;
    if (GameObject* border = ChildObject(mapPreview, {4}))
        if (auto* image = border->GetComponent<Engine::UI::Image>())
            image->sprite = mapBorderSprite;
    if (GameObject* holder = ChildObject(mapPreview, {1}))
        SetText(holder->GetComponentInChildren<Label>(true),
                Localized(mapPack.nameLocalizationKey));
    SetActive(ChildObject(mapPreview, {3}), false);
    PlayerInfos* infos = PlayerInfos::Instance();
    // This child stays on until HasTriggered answers true for the pack's name key, and also when
    // there is no player state to ask.
    SetActive(ChildObject(mapPreview, {2}),
              !(infos && infos->HasTriggered(mapPack.nameLocalizationKey)));
}

// ---- the bonus ----

void EndGameUI::ButtonBonusRV(const std::string& bonusType) {
    if (bonusTaken_) {
        Engine::Debug::Log("EndGameUI: the bonus of this match was already asked for");
        return;
    }
    // Set before the video is requested, so a second press while it plays is refused. A video
    // without a reward uses up the attempt as well; Show allows a new one.
    bonusTaken_ = true;
    // Both pools are locked, whichever of them offered the button.
    for (const auto* pool : {&rvButtonsWin, &rvButtonsLose})
        for (const auto& go : *pool)
            if (go)
                if (auto* button = go->GetComponent<Engine::UI::Button>())
                    button->SetInteractable(false);

    Ref<EndGameUI> self(this);
    auto done = std::make_shared<bool>(false);
    ZantryMoxel::ShowRewardedVideo(
        [self, bonusType, done](bool rewarded) {
            // A second answer is dropped, so the bonus cannot be granted twice. Nothing is granted
            // either if the screen has been destroyed meanwhile.
            if (*done || !self) return;
            *done = true;
            if (rewarded)
                self->GrantBonus(bonusType);
            else
                Engine::Debug::Log("EndGameUI: no reward from the " + bonusType + " bonus video");
            // Runs with or without a reward, so a declined video does not hold the player here.
            // The grant comes first, as this step may reload the scene.
            self->NextSequenceEvent();
        },
        "end_game_bonus_" + bonusType + "_RV");
}

void EndGameUI::GrantBonus(const std::string& bonusType) {
    PlayerInfos* infos = PlayerInfos::Instance();
    if (!infos) {
        Engine::Debug::LogWarning("EndGameUI: no player state; the bonus is lost");
        return;
    }
    // Coins and trophies use the amounts Show stored. The trophies are passed without their sign,
    // so after a loss of 10 the bonus is 10 and not -10.
    if (bonusType == "skillpoints")
        infos->SetSkillPoints(1);
    else if (bonusType == "coins")
        infos->SetCoins(coins);
    else if (bonusType == "trophies")
        infos->SetTrophies(std::abs(trophies));
    else
        Engine::Debug::LogWarning("EndGameUI: unknown bonus \"" + bonusType + "\"");
}
