#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/match/round/PlayerGameTier.h"

class IBall;

// One participant of a match, the local player (always id 0) or a simulated opponent.
// Held by the roster and shared by reference (std::shared_ptr) with every reader.
struct OnlinePlayer {
    int id = 0;
    std::string playerName;
    int score = 0;  // total points in the match
    int elo = 0;    // not used by the match
    bool connected = false;
    std::string flag;  // not used by the match
    Engine::Ref<IBall> ball;
    bool isLocalPlayer = false;
    bool isEliminated = false;
    int AiDifficultyLevel = 0;  // 0 for the local player
    PlayerGameTier gameTier = PlayerGameTier::Low;
};
