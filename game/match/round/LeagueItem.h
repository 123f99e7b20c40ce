#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/match/round/MapPack.h"

struct LootBoxItem;

// One authored league of the ladder: what its matches are worth, how hard they are and the
// map packs it brings. Shared by every reader of the scene; `powerLevel` is replaced from
// remote configuration at start-up.
struct LeagueItem {
    std::string id;
    int rank = 0;  // position in the sorted ladder, 0 for the first league
    std::string name;
    std::string nameLocalizationKey;
    std::string description;
    std::string icon;
    std::string iconBackground;
    std::string labelBackground;
    std::string bottomLabelBackground;
    std::string menuLabelBackground;
    std::string mapBorder;  // frame around this league's pack previews
    int requiredTrophies = 0;
    int trophiesWon = 0;   // for the first place
    int trophiesLost = 0;  // for the ninth place; may be negative
    float coinsReward = 0;
    float xpReward = 0;
    std::shared_ptr<const LootBoxItem> lootBox;
    std::vector<std::shared_ptr<const MapPack>> mapPacks;
    int powerLevel = 1;
    float pinDifficultyPercent = 10;
    int aiDifficultyLevel = 0;
};
