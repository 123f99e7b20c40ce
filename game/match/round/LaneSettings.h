#pragma once

#include <memory>
#include <vector>

#include "engine/core/Templates.h"
#include "game/match/round/BallType.h"

struct OnlinePlayer;

// What a lane is set up with: its participant, the maps it plays (one per frame, in
// order), whether it is the local player's and the kind of ball thrown on it.
struct LaneSettings {
    std::shared_ptr<OnlinePlayer> player;
    std::vector<Engine::Template> maps;
    bool isPlayerLane = false;
    BallType ballType = BallType::Ball;
};
