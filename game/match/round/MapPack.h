#pragma once

#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "game/match/round/BallType.h"

// An authored set of lane maps of one theme: one map template per frame, in play order.
struct MapPack {
    // The asset's own name (the analytics "game_mappack").
    std::string name;
    // The displayed name's key; also the one-shot key that marks the pack as seen and the
    // key of its played count.
    std::string nameLocalizationKey;
    std::string icon;  // preview sprite
    BallType ballType = BallType::Ball;
    std::vector<Engine::Template> maps;
};
