#pragma once

#include "game/shell/economy/Rarity.h"
#include "game/shell/economy/StatType.h"

// The fixed item-upgrade tables: the stat value at a level and the coin cost of the
// upgrade from a level. Levels run from 1 to kMaxLevel.
class UpgradeProgression {
public:
    UpgradeProgression() = delete;

    static constexpr int kMaxLevel = 10;
    // The discount factor of an upgrade when the Discount skill is learnt.
    static constexpr float kDiscountFactor = 0.9f;

    // Integer part of base + increment x (level - 1).
    static int GetStatValue(int level, StatType stat, Rarity rarity);
    // Integer part of the cost of upgrading from `level` to level + 1, times `discount`.
    // A level outside 1 to 10 is logged as an error and priced as the nearest valid one.
    static int GetLevelCost(int level, Rarity rarity, float discount);
};
