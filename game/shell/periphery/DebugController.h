#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Label;
}
class LeagueManager;
class LootBoxManager;
struct LootBoxItem;

// The hidden developer console: shows and edits the player's state and opens loot bags.
// Only a development build opens it; elsewhere the hidden button does nothing. Main
// thread only.
class DebugController : public Engine::Component {
public:
    static constexpr int kPressesToOpen = 5;  // the console opens once the count exceeds it

    // ---- authored ----
    Engine::Ref<Engine::GameObject> console;
    std::vector<Engine::Ref<Engine::GameObject>> hideOnOpen;
    Engine::Ref<Engine::UI::Label> playerLevelText;
    Engine::Ref<Engine::UI::Label> playerCoinsText;
    Engine::Ref<Engine::UI::Label> playerGemsText;
    Engine::Ref<Engine::UI::Label> playerSkillPointsText;
    Engine::Ref<Engine::UI::Label> playerTrophiesText;
    Engine::Ref<Engine::UI::Label> playerTournamentTrophiesText;
    Engine::Ref<Engine::UI::Label> playerTournamentTicketsText;
    Engine::Ref<Engine::UI::Label> playerCurrentLootboxProgressText;
    Engine::Ref<Engine::UI::Label> playerLevelId;
    Engine::Ref<LeagueManager> leagueManager;
    Engine::Ref<LootBoxManager> lootBoxManager;
    std::shared_ptr<const LootBoxItem> lootBoxItem;

    // ---- state ----
    int triggerCount = 0;

    void PressTrigger();
    void OnToggle(bool value);
    void Refresh();
    void PressAdd(const std::string& type);
    void PressSubstract(const std::string& type);
    void OpenLootBox();
    void OpenSpecificLootBox();

    // The step of `type`, 0 for a type the console does not know.
    static int Step(const std::string& type);

private:
    void Change(const std::string& type, int step);
    void Open(std::shared_ptr<const LootBoxItem> bag);
    std::shared_ptr<const LootBoxItem> SelectedLeagueBag() const;
};
