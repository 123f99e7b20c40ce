/*
 * Builds a card for each league in the ladder, fills it from the league's data and the player's
 * trophies and equipment, and starts a match when a card's button is pressed. Start collects the
 * components it works with, reads the trophies and only then creates the cards, since filling them
 * depends on all of that. Showing the screen hooks up the tab bar's back button and scrolls to the
 * selected league; going back unhooks it and brings up the main menu. Pressing play selects the
 * league first, then asks the round manager for the match.
 */
#include "game/match/modes/LeagueSelectUI.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalSnapScroller.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/match/modes/LeagueScreenParts.h"
#include "game/match/modes/LeagueSelectItemUI.h"
#include "game/match/modes/LeagueTexts.h"
#include "game/match/modes/MainMenuUI.h"
#include "game/match/round/LeagueManager.h"
#include "game/match/round/RoundManager.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/menu/TabBar.h"

using Engine::GameObject;
using Engine::UI::Label;

using LeagueScreenParts::SetActive;
using LeagueScreenParts::SetSprite;
using LeagueScreenParts::SetText;

namespace {

// Gives an empty string when there is no localizer, which leaves the label blank instead of
// showing the key.
std::string Localized(const std::string& key) {
    Localizer* localizer = Localizer::Instance();
    return localizer ? localizer->GetLocalizedString(key) : std::string();
}

}  // namespace

void LeagueSelectUI::Start() {
    Initialize();
}

// The tab bar may outlive this screen, so the binding must not stay behind. The delegate is bound
// with the same target and method as in Show, which is what lets Remove find it.
void LeagueSelectUI::OnDestroy() {
    if (tabBar)
        tabBar->onBackButtonPressed.Remove(
            Engine::Delegate<void()>::Bind(this, &LeagueSelectUI::BackAction));
}

// Looks the manager up once and keeps it in leagueManager. FillTop reads that field directly, so
// this has to run before any card is filled.
LeagueManager* LeagueSelectUI::Leagues() {
    if (!leagueManager) leagueManager = Engine::FindFirstObjectByType<LeagueManager>();
    return leagueManager.Get();
}

void LeagueSelectUI::Initialize() {
    if (PlayerInfos* infos = PlayerInfos::Instance()) playerTrophies = infos->Trophies();
    if (!tabBar) tabBar = GetComponent<TabBar>();
    if (!mainMenuUI) mainMenuUI = GetComponent<MainMenuUI>();
    GameManager* hub = GameManager::Instance();
    // The inventory beside the hub's round manager is preferred; a search of the scene is the
    // fallback.
    if (!inventory && hub && hub->roundManager)
        inventory = hub->roundManager->gameObject()->GetComponent<Inventory>();
    if (!inventory) inventory = Engine::FindFirstObjectByType<Inventory>();
    if (!skinCamera && hub) skinCamera = hub->SkinCamera;
    UpdateLeagueSelectUI();
}

void LeagueSelectUI::Show(bool value) {
    SetActive(leagueSelectUI, value);
    SetActive(leagueSelectBackground, value);
    // Hiding only switches the two objects off. The back button is put away by BackAction, not
    // here.
    if (!value) return;
    if (tabBar) {
        tabBar->ShowBackButton(true);
        tabBar->onBackButtonPressed.AddOnce(
            Engine::Delegate<void()>::Bind(this, &LeagueSelectUI::BackAction));
    }
    if (scrollSnap) {
        // The cards' sizes come from the layout: settle it before measuring the page.
        Engine::UI::Canvas::UpdateLayout();
        scrollSnap->GoToPage(SelectedIndex(), false);
    }
}

void LeagueSelectUI::BackAction() {
    Show(false);
    if (mainMenuUI) mainMenuUI->Show(true);
    if (tabBar) {
        tabBar->ShowBackButton(false);
        tabBar->onBackButtonPressed.Remove(
            Engine::Delegate<void()>::Bind(this, &LeagueSelectUI::BackAction));
    }
}

// Finds the selected league by identity, not by rank. The result serves as the page number, which
// holds as long as the ladder has no null entries, since those get no card. With no manager or no
// selection it is 0, the first page.
int LeagueSelectUI::SelectedIndex() {
    LeagueManager* manager = Leagues();
    const LeagueItem* selected = manager ? manager->SelectedLeague() : nullptr;
    if (!selected) return 0;
    const auto& leagues = manager->Leagues();
    for (size_t i = 0; i < leagues.size(); ++i)
        if (leagues[i].get() == selected) return static_cast<int>(i);
    return 0;
}

void LeagueSelectUI::UpdateLeagueSelectUI() {
    if (leagueSelectScroll) {
        // The children are collected first so that the loop below does not walk the container
        // while its cards are being destroyed.
        std::vector<GameObject*> old;
        for (int i = 0; i < leagueSelectScroll->childCount(); ++i)
            old.push_back(leagueSelectScroll->GetChild(i)->gameObject());
        for (GameObject* go : old) {
            // Off the scroller at once: the cards built next are its only pages.
            go->SetActive(false);
            Engine::Destroy(go);
        }
    }
    LeagueManager* manager = Leagues();
    if (!manager) {
        Engine::Debug::LogWarning("LeagueSelectUI: no league manager; no cards");
        return;
    }
    for (const auto& league : manager->Leagues()) {
        if (!league) continue;
        GameObject* go = Engine::Instantiate(leagueSelectItemPrefab, leagueSelectScroll.Get());
        if (!go) {
            Engine::Debug::LogWarning("LeagueSelectUI: no card template \"" +
                                      leagueSelectItemPrefab.name + "\"");
            // All cards share this template, so the remaining leagues would fail in the same way.
            return;
        }
        if (scrollSnap) scrollSnap->AddPage(go);
        go->name = "League" + std::to_string(league->rank + 1);
        auto* card = go->GetComponent<LeagueSelectItemUI>();
        // A card without the component stays in the scroller as an unfilled page.
        if (!card) continue;
        FillTop(*card, *league);
        FillEquipment(*card, *league);
        FillRules(*card, *league);
        FillMaps(*card, *league);
    }
}

void LeagueSelectUI::FillTop(LeagueSelectItemUI& card, const LeagueItem& league) {
    const int t = playerTrophies;
    const int q = league.requiredTrophies;
    SetSprite(card.iconBackground, league.iconBackground);
    SetSprite(card.icon, league.icon);
    // Having exactly the required number counts as reached: with 100 trophies a league that asks
    // for 100 is open.
    SetActive(card.lockOverlay, t < q);
    SetText(card.nameText, Localized(league.nameLocalizationKey));
    const LeagueItem* selected = leagueManager ? leagueManager->SelectedLeague() : nullptr;
    SetActive(card.currentLeagueMarker, selected && selected->rank == league.rank);
    SetActive(card.lockedBlock, t < q);
    SetActive(card.reachedBlock, t >= q);
    if (t < q) {
        SetText(card.lockedRequiredTrophiesText, std::to_string(q));
        return;
    }
    SetText(card.requiredTrophiesText, std::to_string(q));
    const auto& leagues = leagueManager->Leagues();
    // Takes the rank as the league's position in the ladder. The check for a negative rank below
    // matters because -1 converted to size_t and increased by one wraps to 0, which would pick the
    // first league as the next one.
    const size_t nextIndex = static_cast<size_t>(league.rank) + 1;
    const int n = league.rank >= 0 && nextIndex < leagues.size() && leagues[nextIndex]
                      ? leagues[nextIndex]->requiredTrophies
                      : 0;
    // A next requirement of 0 stands for "none". With 150 trophies, a league at 100 and the next
    // at 200, the slider gets (150 - 100) / (200 - 100) = 0.5.
    SetText(card.nextRequiredTrophiesText, n == 0 ? "??" : std::to_string(n));
    if (card.progressSlider) card.progressSlider->SetValue(LeagueTexts::Progress(t, q, n));
}

void LeagueSelectUI::FillEquipment(LeagueSelectItemUI& card, const LeagueItem& league) {
    const int p = league.powerLevel;
    const int g = inventory ? inventory->GetGlobalScore() : 0;
    // Equipment may fall up to two levels short: a score of 0 suits power level 2 but not 3.
    // Without an inventory the score counts as 0.
    const bool suitable = g >= p - 2;
    SetActive(card.okBlock, suitable);
    SetActive(card.warningBlock, !suitable);
    SetText(card.messageText, suitable ? kSuitableMessage : kUnsuitableMessage);
    // The one placeholder of the format, filled with the level.
    std::string power = kPowerFormat;
    // The 3 is the length of "{0}". The format must contain that placeholder, because replace
    // throws when find returns npos.
    power.replace(power.find("{0}"), 3, std::to_string(p));
    SetText(suitable ? card.okPowerText : card.warningPowerText, power);
}

void LeagueSelectUI::FillRules(LeagueSelectItemUI& card, const LeagueItem& league) {
    SetText(card.trophiesWonText, std::to_string(league.trophiesWon));
    SetText(card.trophiesLostText, std::to_string(league.trophiesLost));
    SetText(card.pinDifficultyText, "+" + LeagueTexts::General(league.pinDifficultyPercent) + "%");
    // The reward is a multiplier: 1.7 gives (1.7 - 1) x 100 and reads "+70%".
    SetText(card.coinBonusText, "+" + LeagueTexts::General((league.coinsReward - 1) * 100) + "%");
    SetText(card.xpBonusText, "+" + LeagueTexts::General((league.xpReward - 1) * 100) + "%");
    const bool locked = playerTrophies < league.requiredTrophies;
    SetActive(card.lockMarker, locked);
    if (!card.playButton) return;
    card.playButton->gameObject()->SetActive(!locked);
    if (locked) return;
    // The listener holds a checked reference and a copy of the rank, so a press after the screen
    // is gone does nothing and no reference to the league has to stay valid.
    Engine::Ref<LeagueSelectUI> self(this);
    const int rank = league.rank;
    card.playButton->onClick.AddListener(Engine::Delegate<void()>([self, rank] {
        if (self) self->Play(rank);
    }));
}

void LeagueSelectUI::FillMaps(LeagueSelectItemUI& card, const LeagueItem& league) {
    // Runs over the slots, not the packs: packs beyond the last slot are not shown, and slots
    // beyond the last pack are switched off.
    for (size_t i = 0; i < card.packSlots.size(); ++i) {
        LeagueSelectItemUI::PackSlot& slot = card.packSlots[i];
        const bool shown = league.mapPacks.size() > i && league.mapPacks[i];
        SetActive(slot.root, shown);
        if (!shown) continue;
        const MapPack& pack = *league.mapPacks[i];
        SetSprite(slot.icon, pack.icon);
        SetText(slot.name, Localized(pack.nameLocalizationKey));
        SetSprite(slot.border, league.mapBorder);
    }
}

void LeagueSelectUI::Play(int rank) {
    if (played_) {
        Engine::Debug::Log("LeagueSelectUI: the match is already starting; the press is ignored");
        return;
    }
    played_ = true;
    Engine::Ref<LeagueSelectUI> self(this);
    ActionScheduler::DelayedCall(kHideDelay, gameObject(), [self] {
        if (self) self->Show(false);
    });
    // Comes before the transition below, so the chosen league is already selected when the match
    // is requested.
    if (LeagueManager* manager = Leagues()) manager->SelectLeague(rank);
    AudioManager* audio = audioManager ? audioManager.Get() : AudioManager::Instance();
    if (audio) {
        audio->PlayAmbiantSound();
        audio->PlayStartGameSound();
    }
    SetActive(skinCamera, false);
    GameManager* hub = GameManager::Instance();
    RoundManager* round = hub && hub->roundManager ? hub->roundManager.Get()
                                                   : Engine::FindFirstObjectByType<RoundManager>();
    if (round)
        round->TransitionToGame(false, -1);
    else
        Engine::Debug::LogWarning("LeagueSelectUI: no round manager to start the match");
}
