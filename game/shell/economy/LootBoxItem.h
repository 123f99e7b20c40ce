#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/shell/economy/Item.h"

// An authored loot bag: the items it can give and the rarity thresholds of its draw
// ("legendary" stands for Mythic). `name` also keys the bag's progress counter.
struct LootBoxItem {
    std::string id;
    std::string name;
    int price = 0;       // not read by the game
    std::string icon;    // 2D bag sprite
    std::string icon3d;  // the 3D bag's sprite in the menus
    Engine::Color color = Engine::Color::white();
    std::string modelTexture;
    float commonProbability = 0.75f;
    float rareProbability = 0.21f;
    float legendaryProbability = 0.04f;
    float tournamentProbability = 0;
    std::vector<std::shared_ptr<const Item>> content;
};
