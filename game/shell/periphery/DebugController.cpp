/*
 * Runs a developer console that shows the player's values, changes them by fixed steps and opens
 * loot bags. Presses on a hidden trigger are counted until OnToggle shows the console. The add and
 * subtract buttons look up a type's step in one table and pass it, signed, to Change, which writes
 * to PlayerInfos and redraws the labels. Both bag buttons end in Open, which hands the bag to the
 * LootBoxManager.
 */
#include "game/shell/periphery/DebugController.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "game/match/round/LeagueItem.h"
#include "game/match/round/LeagueManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/LootBoxItem.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/periphery/DevelopmentBuild.h"

namespace {

struct StepEntry {
    const char* type;
    int step;
};
// A type needs a row here and a branch in Change. Without the row its step is 0 and Change returns
// early; the names are compared exactly, case included.
constexpr StepEntry kSteps[] = {
    {"coins", 2500},
    {"gems", 500},
    {"skillpoints", 1},
    {"trophies", 10},
    {"tournamentTrophies", 50},
    {"tournamentTickets", 1},
    {"level", 1},
    {"lootboxprogress", 1},
    {"levelid", 1},
};

void SetText(Engine::UI::Label* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

int DebugController::Step(const std::string& type) {
    for (const StepEntry& entry : kSteps)
        if (type == entry.type) return entry.step;
    return 0;
}

void DebugController::PressTrigger() {
    // A release build never opens the console: it edits the saved player state.
    if (!DevelopmentBuild::IsOn()) return;
    ++triggerCount;
    // The count has to exceed 5, so the sixth press opens the console. No timer resets it between
    // slow presses.
    if (triggerCount > kPressesToOpen) {
        OnToggle(true);
        triggerCount = 0;
    }
}

void DebugController::OnToggle(bool value) {
    if (value) {
        Refresh();
        // What is hidden here stays hidden when the console closes: a false value only switches
        // the console itself.
        for (auto& go : hideOnOpen)
            if (go) go->SetActive(false);
    }
    if (console) console->SetActive(value);
}

// Null when the manager, the selected league or its bag is missing, so callers test the result.
std::shared_ptr<const LootBoxItem> DebugController::SelectedLeagueBag() const {
    LeagueManager* leagues = leagueManager.Get();
    LeagueItem* league = leagues ? leagues->SelectedLeague() : nullptr;
    return league ? league->lootBox : nullptr;
}

void DebugController::Refresh() {
    PlayerInfos* infos = PlayerInfos::Instance();
    if (!infos) return;
    SetText(playerLevelText.Get(), "Player level: " + std::to_string(infos->PlayerLevel()));
    SetText(playerCoinsText.Get(), "Coins: " + std::to_string(infos->Coins()));
    SetText(playerGemsText.Get(), "Gems: " + std::to_string(infos->Gems()));
    SetText(playerSkillPointsText.Get(), "Skill points: " + std::to_string(infos->SkillPoints()));
    SetText(playerTrophiesText.Get(), "Trophies: " + std::to_string(infos->Trophies()));
    SetText(playerTournamentTrophiesText.Get(),
            "Tournament trophies: " + std::to_string(infos->TournamentTrophies()));
    SetText(playerTournamentTicketsText.Get(),
            "Tournament tickets: " + std::to_string(infos->Tickets()));
    SetText(playerLevelId.Get(), "Level id: " + std::to_string(infos->LevelId()));
    const auto bag = SelectedLeagueBag();
    SetText(
        playerCurrentLootboxProgressText.Get(),
        "Lootbox progress: " + std::to_string(bag ? infos->GetLootboxProgressCount(bag->name) : 0));
}

void DebugController::PressAdd(const std::string& type) {
    Change(type, Step(type));
}

void DebugController::PressSubstract(const std::string& type) {
    Change(type, -Step(type));
}

// Most setters here take the bare step and add it themselves: SetCoins(2500) on 100 coins gives
// 2600. The setters for the level and the level id take the new total, so the current value is
// added first.
void DebugController::Change(const std::string& type, int step) {
    PlayerInfos* infos = PlayerInfos::Instance();
    if (!infos || step == 0) return;
    if (type == "coins") {
        infos->SetCoins(step);
    } else if (type == "gems") {
        infos->SetGems(step);
    } else if (type == "skillpoints") {
        infos->SetSkillPoints(step);
    } else if (type == "trophies") {
        infos->SetTrophies(step);
    } else if (type == "tournamentTrophies") {
        infos->SetTournamentTrophies(step);
    } else if (type == "tournamentTickets") {
        infos->SetTickets(step);
    } else if (type == "level") {
        infos->SetPlayerLevel(infos->PlayerLevel() + step);
    } else if (type == "lootboxprogress") {
        if (const auto bag = SelectedLeagueBag()) infos->SetLootboxProgressCount(bag->name, step);
    } else if (type == "levelid") {
        infos->SetLevelId(infos->LevelId() + step);
    }
    Refresh();
}

void DebugController::Open(std::shared_ptr<const LootBoxItem> bag) {
    // The console closes before the checks, so it is gone even when no bag can be opened.
    if (console) console->SetActive(false);
    LootBoxManager* manager = lootBoxManager.Get();
    if (!manager || !bag) {
        Engine::Debug::LogError("DebugController: no loot bag to open");
        return;
    }
    // The hub is looked up when the button is pressed, not when the listener is set.
    manager->SetNextButtonListener([] {
        if (GameManager* hub = GameManager::Instance()) hub->RestartLevel();
    });
    manager->OpenLootBoxSequence(std::move(bag), true, true, true);
}

void DebugController::OpenLootBox() {
    Open(SelectedLeagueBag());
}

void DebugController::OpenSpecificLootBox() {
    Open(lootBoxItem);
}
