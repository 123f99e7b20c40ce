#pragma once

#include <string>

#include "game/match/modes/MenuTutorial.h"

class LeagueManager;

// Sends a player of the first league who holds enough coins to the inventory to upgrade an
// item. It runs at most once per installation: its flag is saved when it starts, so a
// tutorial left unfinished never comes back. With N texts the (N + 1)-th step hides
// everything and ends it. The inventory runs the step on its own actions too and, like the
// between-games popups, reads whether it is active.
class TutoUpgrade : public MenuTutorial {
public:
    static constexpr int kInventoryTab = 4;
    static constexpr int kRequiredCoins = 50;
    static constexpr const char* kLeague = "Junior";
    static constexpr const char* kTrigger = "UpgradeTutorial";
    // Before the second completed game the scene goes straight into the lesson or the first
    // league match and the menu is never the player's: the one-shot tutorial would be spent
    // unseen there.
    static constexpr int kFirstMenuGames = 2;

    Engine::Ref<LeagueManager> leagueManager;  // the scene's when unset

    void Start() override;
    void NextStep() override;
};
