/*
 * Carries a duel's outcome to PvpResultView::Show, where IsVictory decides the logos, leader mark
 * and offers, and the scores decide the losing colour.
 */
#pragma once

#include <string>

#include "game/match/modes/PvpAvatar.h"

// What the duel's result screen shows.
struct PvpResultData {
    bool IsVictory = false;
    std::string LocalName;
    PvpAvatar LocalAvatar;
    int LocalScore = 0;
    std::string RivalName;
    PvpAvatar RivalAvatar;
    int RivalScore = 0;
    int Coins = 0;
    int Trophies = 0;
    bool CanClaim = false;
    int ClaimMultiplier = 1;
    bool CanRematch = false;
};
