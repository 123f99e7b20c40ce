/*
 * Fills the ladder's tabs from the league manager's list and plays the trophy animations on them.
 * Start subscribes to the SDK's init event, whose handler writes texts, sprites and map previews
 * into the tabs; Show and ShowLeaguePromotionUI then animate the selected league's slider and
 * scroll its tab into view. A promotion walks from league to league through recursive calls, each
 * with a later delay. The methods share playerTrophies, read in Awake, and lookups by rank, which
 * need a league's rank to equal its position in both the manager's list and leagueTabs.
 */
#include "game/match/modes/LeagueUI.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/match/modes/LeagueScreenParts.h"
#include "game/match/modes/LeagueTabUI.h"
#include "game/match/modes/LeagueTexts.h"
#include "game/match/round/LeagueManager.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/Localizer.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/LootBoxItem.h"
#include "game/shell/menu/ScrollViewFocusFunctions.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::GameObject;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Engine::UI::Label;
using Zantry::Moxel::ZantryMoxel;

using LeagueScreenParts::SetActive;
using LeagueScreenParts::SetSprite;
using LeagueScreenParts::SetText;

namespace {

constexpr float kAnimationDuration = 1.0f;
constexpr float kShowSliderDelay = 1.0f;
// The focus coroutine is handed the reciprocal of a duration: 1 / 0.75 is about 1.33, so a longer
// duration means a smaller argument.
constexpr float kFocusDuration = 0.75f;
constexpr float kFocusLowering = 0.02f;
constexpr float kPromotionFocusDuration = 1.0f;
// Longer than kAnimationDuration, so one league's slider has finished before the next one's
// starts.
constexpr float kPromotionChainDelay = 3.0f;
constexpr float kPromotionFocusShare = 0.65f;
constexpr float kUnlockedMapDelay = 2.0f;
constexpr float kUnlockedMapDuration = 0.5f;
// Shorter than kUnlockedMapDuration, so neighbouring previews overlap while they grow.
constexpr float kUnlockedMapStagger = 0.2f;

// A slider's way from the league's floor to the next league's: a tenth is always shown.
float SliderTarget(int trophies, int floor, int next) {
    // 150 trophies between 100 and 300 give 0.25 x 0.9 + 0.1 = 0.325; at the floor itself the
    // slider stands at 0.1.
    return LeagueTexts::Progress(trophies, floor, next) * 0.9f + 0.1f;
}

// The slider eases from 0 to `target` and the progress text counts from `from` to `to`,
// both after `delay`.
void AnimateProgress(LeagueTabUI& tab, float target, int from, int to, float delay) {
    if (Engine::UI::Slider* slider = tab.progressSlider.Get()) {
        // A tween left from an earlier show would go on writing to the same slider, so it is
        // killed before a new one starts.
        Tweens::Kill(slider);
        // The tween waits for its delay first; without this the old value would stay visible until
        // then.
        slider->SetValue(0);
        Tweens::SliderValue(slider, target, kAnimationDuration)
            ->SetEase(Ease::OutCubic)
            .SetDelay(delay);
    }
    if (Label* text = tab.progressText.Get()) {
        Tweens::Kill(text);
        text->text = std::to_string(from);
        // The tween's callback runs over later frames, so it holds a reference it can test instead
        // of a bare pointer to a label that may be gone.
        Engine::Ref<Label> label(text);
        Tweens::Value(
            static_cast<float>(from), static_cast<float>(to), kAnimationDuration,
            [label](float v) {
                if (label) label->text = LeagueTexts::Whole(v);
            },
            text)
            ->SetEase(Ease::OutCubic)
            .SetDelay(delay);
    }
}

}  // namespace

void LeagueUI::Awake() {
    // PromotionSliderAnimation adds its delta to this number, so it has to be the count from
    // before the change. It stays 0 without a PlayerInfos.
    if (PlayerInfos* infos = PlayerInfos::Instance()) playerTrophies = infos->Trophies();
}

void LeagueUI::Start() {
    if (!localizer) localizer = Localizer::Instance();
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &LeagueUI::OnInitFinished));
}

void LeagueUI::OnDestroy() {
    // Binds the same object and method as Start did, to name the subscription being removed; left
    // in place, it would refer to a destroyed screen.
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &LeagueUI::OnInitFinished));
}

LeagueManager* LeagueUI::Leagues() {
    // The scene is searched just while the reference is unset. The result can still be null, which
    // the callers check.
    if (!leagueManager) leagueManager = Engine::FindFirstObjectByType<LeagueManager>();
    return leagueManager.Get();
}

const LeagueItem* LeagueUI::At(int index) {
    LeagueManager* manager = Leagues();
    // Callers rely on both bounds: they ask for rank + 1 at the top of the ladder and rank - 1 at
    // the bottom and take null as "no such league".
    if (!manager || index < 0 || index >= static_cast<int>(manager->Leagues().size()))
        return nullptr;
    return manager->Leagues()[static_cast<size_t>(index)].get();
}

LeagueTabUI* LeagueUI::TabOf(const LeagueItem& league) const {
    // Null covers both a rank without a tab and a tab slot left unwired.
    if (league.rank < 0 || league.rank >= static_cast<int>(leagueTabs.size())) return nullptr;
    return leagueTabs[static_cast<size_t>(league.rank)].Get();
}

int LeagueUI::NextRequirement(const LeagueItem& league) {
    const LeagueItem* next = At(league.rank + 1);
    // With leagues at 0, 100 and 300 trophies, the second one's next requirement is 300 and the
    // last one's is 8000.
    return next ? next->requiredTrophies : kLastLeagueTrophies;
}

std::string LeagueUI::Localized(const std::string& key) {
    if (!localizer) localizer = Localizer::Instance();
    return localizer ? localizer->GetLocalizedString(key) : std::string();
}

void LeagueUI::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    LeagueManager* manager = Leagues();
    if (!manager) {
        Engine::Debug::LogWarning("LeagueUI: no league manager; the ladder stays empty");
        return;
    }
    // Pairs leagues and tabs by list position, while TabOf goes by rank; the two agree as long as
    // the list is sorted by rank from 0 without gaps.
    const auto& leagues = manager->Leagues();
    for (size_t i = 0; i < leagues.size(); ++i) {
        if (i >= leagueTabs.size()) {
            Engine::Debug::LogWarning("LeagueUI: no tab for league " + std::to_string(i + 1));
            break;
        }
        LeagueTabUI* tab = leagueTabs[i].Get();
        // An unwired tab or an empty league entry is passed over without ending the loop, so the
        // tabs after it are still filled.
        if (!tab || !leagues[i]) continue;
        SetLeagueInfos(*leagues[i], *tab);
        SetLeagueMaps(*leagues[i], *tab);
    }
    filled_ = true;
}

void LeagueUI::SetLeagueInfos(const LeagueItem& leagueItem, LeagueTabUI& parent) {
    const int q = leagueItem.requiredTrophies;
    const std::string name = Localized(leagueItem.nameLocalizationKey);
    // The Localized call above has already looked up the localizer, so the check here sees it even
    // if Start has not set it. The league's name is an argument of the bag title.
    if (localizer && parent.lootBoxTitleText)
        parent.lootBoxTitleText->text = localizer->GetLocalizedString("Lootbox.Bag", name);
    if (const LootBoxItem* bag = leagueItem.lootBox.get()) {
        const auto config = MonetizationRemoteConfig::config;
        // Without a remote config, the default written in the config type decides which bag
        // picture is shown.
        const bool threeD = config ? config->lootbag3d : MonetizationRemoteConfig{}.lootbag3d;
        SetSprite(parent.lootBoxImage, threeD ? bag->icon3d : bag->icon);
        const char* keys[3] = {"Rarity.Common", "Rarity.Rare", "Rarity.Mythic"};
        const float odds[3] = {bag->commonProbability, bag->rareProbability,
                               bag->legendaryProbability};
        // The shorter of the two lists ends the loop, so a tab wired with fewer odds labels is
        // filled as far as it goes.
        for (size_t i = 0; i < 3 && i < parent.oddsTexts.size(); ++i)
            SetText(parent.oddsTexts[i],
                    Localized(keys[i]) + " " + LeagueTexts::Whole(odds[i] * 100) + "%");
    }
    SetSprite(parent.icon, leagueItem.icon);
    SetSprite(parent.iconBackground, leagueItem.iconBackground);
    SetSprite(parent.labelBackground, leagueItem.labelBackground);
    // Ranks count from 0 and the labels from 1: rank 0 reads as league 1.
    const std::string number =
        Localized("League.League") + " " + std::to_string(leagueItem.rank + 1);
    SetText(parent.leagueNumberText, number);
    SetText(parent.bottomLeagueNumberText, number);
    SetText(parent.nameText, name);
    SetText(parent.bottomNameText, name);
    SetSprite(parent.bottomLabelBackground, leagueItem.bottomLabelBackground);
    SetText(parent.trophiesWonText, "+" + std::to_string(leagueItem.trophiesWon));
    // No sign is added here, unlike the trophies won: the field carries its own, so -10 reads
    // "-10".
    SetText(parent.trophiesLostText, std::to_string(leagueItem.trophiesLost));
    SetText(parent.coinsMultiplierText, "x" + LeagueTexts::General(leagueItem.coinsReward));
    SetText(parent.xpMultiplierText, "x" + LeagueTexts::General(leagueItem.xpReward));

    // Calling Leagues() first is what makes leagueManager usable in the same expression.
    const LeagueItem* selected = Leagues() ? leagueManager->SelectedLeague() : nullptr;
    const bool isSelected = selected && selected->rank == leagueItem.rank;
    // Passed leagues are full and unreached ones empty. The selected one starts empty as well,
    // because Show animates it from 0. With 150 trophies and leagues at 0, 100 and 300, the
    // sliders read 1, 0 and 0.
    if (parent.progressSlider)
        parent.progressSlider->SetValue(isSelected || playerTrophies < q ? 0.0f : 1.0f);
    SetActive(parent.currentLeagueMarker, isSelected);
}

void LeagueUI::SetLeagueMaps(const LeagueItem& leagueItem, LeagueTabUI& parent) {
    if (!parent.mapRow) return;
    // Inclusive: exactly 100 trophies open a league that requires 100.
    const bool reached = playerTrophies >= leagueItem.requiredTrophies;
    PlayerInfos* infos = PlayerInfos::Instance();
    for (const auto& pack : leagueItem.mapPacks) {
        if (!pack) continue;
        // Previews are added to whatever the row already holds, so a second call for the same tab
        // would show its packs twice.
        GameObject* go = Engine::Instantiate(mapPreviewPrefab, parent.mapRow.Get());
        if (!go) {
            Engine::Debug::LogWarning("LeagueUI: no map preview template \"" +
                                      mapPreviewPrefab.name + "\"");
            // The packs share one template, so the remaining ones would fail in the same way.
            return;
        }
        go->transform()->SetLocalScale(Engine::Vector3::one() * kMapPreviewScale);
        auto* preview = go->GetComponent<MapPreviewUI>();
        if (!preview) continue;
        SetSprite(preview->image, pack->icon);
        SetSprite(preview->border, leagueItem.mapBorder);
        SetText(preview->nameText, Localized(pack->nameLocalizationKey));
        SetActive(preview->lockObject, !reached);
        // The pack's localization key doubles as the key of its one-shot trigger. Without a
        // PlayerInfos, a pack counts as not seen.
        const bool seen = infos && infos->HasTriggered(pack->nameLocalizationKey);
        SetActive(preview->newBadge, reached && !seen);
    }
}

void LeagueUI::Show(bool value) {
    SetActive(leagueUI, value);
    // Hiding leaves running tweens alone; the next show kills and restarts them in
    // AnimateProgress.
    if (!value) return;
    LeagueManager* manager = Leagues();
    const LeagueItem* selected = manager ? manager->SelectedLeague() : nullptr;
    if (!selected) return;
    if (LeagueTabUI* tab = TabOf(*selected)) SliderAnimation(*selected, *tab, kShowSliderDelay);
    FocusSelected();
}

void LeagueUI::FocusSelected() {
    LeagueManager* manager = Leagues();
    const LeagueItem* selected = manager ? manager->SelectedLeague() : nullptr;
    LeagueTabUI* tab = selected ? TabOf(*selected) : nullptr;
    Engine::UI::ScrollView* scroll = scrollRect.Get();
    if (!tab || !scroll) return;
    auto* rect = Engine::UI::RectTransform::Of(tab->gameObject());
    // Jumps to the tab at once. The position is then lowered by 0.02 and the coroutine scrolls
    // back to the tab, which gives a short visible movement instead of a long one.
    ScrollViewFocusFunctions::FocusOnItem(scroll, rect);
    const Engine::Vector2 p = scroll->normalizedPosition();
    Engine::Debug::Log("ScrollRect: (" + LeagueTexts::General(p.x) + ", " +
                       LeagueTexts::General(p.y) + ")");
    Engine::Debug::Log("LeagueTab: " + tab->gameObject()->name);
    scroll->SetVerticalNormalizedPosition(scroll->verticalNormalizedPosition() - kFocusLowering);
    if (isActiveAndEnabled())
        StartCoroutine(
            ScrollViewFocusFunctions::FocusOnItemCoroutine(scroll, rect, 1 / kFocusDuration));
}

void LeagueUI::SliderAnimation(const LeagueItem& leagueItem, LeagueTabUI& parent, float delay) {
    Engine::Debug::Log("SliderAnimation: " + leagueItem.name + " - " + LeagueTexts::General(delay));
    const int q = leagueItem.requiredTrophies;
    const int n = NextRequirement(leagueItem);
    SetActive(parent.progressFrame, true);
    // The text counts from the league's floor, not from 0: with 150 trophies in a league that
    // starts at 100 it runs from 100 to 150.
    AnimateProgress(parent, SliderTarget(playerTrophies, q, n), q, playerTrophies, delay);
}

void LeagueUI::ShowLeaguePromotionUI(bool value, int trophiesDelta) {
    SetActive(leagueUI, value);
    if (!value) return;
    LeagueManager* manager = Leagues();
    const LeagueItem* selected = manager ? manager->SelectedLeague() : nullptr;
    if (!selected) return;
    PromotionSliderAnimation(*selected, trophiesDelta, 1, true);
    FocusSelected();
}

// Plays one league's part of a trophy change and calls itself for the neighbour when the new total
// leaves the league's range. The direction can't flip on the way: one league's upper bound is the
// next one's floor, so a total at or above it is not below that floor. The walk ends in the league
// that holds the total, or at an end of the ladder.
void LeagueUI::PromotionSliderAnimation(const LeagueItem& leagueItem, int trophiesDelta,
                                        float delay, bool isPromotion) {
    LeagueTabUI* tab = TabOf(leagueItem);
    if (!tab) return;
    const int q = leagueItem.requiredTrophies;
    const int n = NextRequirement(leagueItem);
    if (tab->progressSlider) tab->progressSlider->SetValue(0);
    if (isPromotion) {
        // The delayed call can fire after the screen or the tab has been destroyed, so both are
        // held as references and tested first.
        Engine::Ref<LeagueUI> self(this);
        Engine::Ref<LeagueTabUI> target(tab);
        // The scroll leads the slider: a delay of 1 focuses at 0.65 s, and the chained league's
        // delay of 4 focuses at 2.6 s.
        ActionScheduler::DelayedCall(delay * kPromotionFocusShare, gameObject(), [self, target] {
            if (!self || !target) return;
            if (self->scrollRect && self->isActiveAndEnabled())
                self->StartCoroutine(ScrollViewFocusFunctions::FocusOnItemCoroutine(
                    self->scrollRect, Engine::UI::RectTransform::Of(target->gameObject()),
                    1 / kPromotionFocusDuration));
            self->UnlockedMapAnimation(target->mapRow.Get(), kUnlockedMapDelay);
        });
    }
    int reached = playerTrophies + trophiesDelta;
    float sliderTarget = 0;
    if (reached >= n) {
        if (const LeagueItem* next = At(leagueItem.rank + 1))
            PromotionSliderAnimation(*next, trophiesDelta, delay + kPromotionChainDelay, true);
        // The text stops at the league's upper bound and the next league carries on from there: 50
        // + 100 trophies count to 100 here, then from 100 to 150.
        reached = n;
        sliderTarget = 1;
    } else if (reached < q) {
        if (const LeagueItem* previous = At(leagueItem.rank - 1))
            PromotionSliderAnimation(*previous, trophiesDelta, delay + kPromotionChainDelay, true);
        reached = q;
        // The value SliderTarget gives at a league's floor.
        sliderTarget = 0.1f;
    } else {
        sliderTarget = SliderTarget(reached, q, n);
    }
    SetActive(tab->progressFrame, true);
    if (tab->progressText) tab->progressText->gameObject()->SetActive(true);
    AnimateProgress(*tab, sliderTarget, q, reached, delay);
}

void LeagueUI::UnlockedMapAnimation(Engine::Transform* parent, float delay) {
    if (!parent) return;
    // Advances just for children that carry a MapPreviewUI, so other children leave no gap. A
    // delay of 2 starts two previews at 2 and 2.2 s, and the second is full size at 2.7 s.
    float at = delay;
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        auto* preview = child->gameObject()->GetComponent<MapPreviewUI>();
        if (!preview) continue;
        SetActive(preview->lockObject, false);
        SetActive(preview->newBadge, true);
        // Lock and badge change at once, but the zero scale hides the preview until its own tween
        // begins.
        child->SetLocalScale(Engine::Vector3::zero());
        // Ends at the scale SetLeagueMaps gave the preview; the two have to match or the preview
        // would change size for good.
        Tweens::Scale(child, kMapPreviewScale, kUnlockedMapDuration)
            ->SetEase(Ease::OutBack)
            .SetDelay(at);
        at += kUnlockedMapStagger;
    }
}
