#pragma once

#include "engine/core/Component.h"

// The tournament's rules and the run's progress. Until the tournament screen comes, only
// what the menu's tab bar asks of it: whether a match can be played now.
class TournamentManager : public Engine::Component {
public:
    int entryFee = 2;  // tickets

    // The player's tickets reach the entry fee; with the remote setting
    // `expensiveTournament` off, also while a tournament is under way.
    bool CanPlayMatch() const;
};
