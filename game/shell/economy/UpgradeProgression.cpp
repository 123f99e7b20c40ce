#include "game/shell/economy/UpgradeProgression.h"

#include <array>
#include <string>

#include "engine/core/Debug.h"

namespace {

struct StatRow {
    float base;
    float increment;
};

// The same for every stat type.
constexpr std::array<StatRow, 4> kStats{{
    {2, 3},   // Common
    {4, 4},   // Rare
    {8, 5},   // Mythic
    {10, 6},  // Tournament
}};

// Entry k - 1: from level k to k + 1. The Common row drops after its eighth entry on
// purpose (1200 and 1500, not 12000 and 15000).
constexpr std::array<std::array<int, UpgradeProgression::kMaxLevel>, 4> kCosts{{
    {25, 400, 800, 1000, 1500, 2000, 5000, 7500, 1200, 1500},
    {50, 500, 1000, 2500, 5000, 7500, 15000, 20000, 30000, 40000},
    {250, 500, 3000, 7500, 15000, 20000, 30000, 40000, 50000, 60000},
    {250, 500, 3000, 7500, 15000, 20000, 30000, 40000, 50000, 60000},
}};

size_t RarityIndex(Rarity rarity) {
    const int r = static_cast<int>(rarity);
    return r >= 0 && r < 4 ? static_cast<size_t>(r) : 0;
}

}  // namespace

int UpgradeProgression::GetStatValue(int level, StatType stat, Rarity rarity) {
    (void)stat;
    const StatRow& row = kStats[RarityIndex(rarity)];
    return static_cast<int>(row.base + row.increment * static_cast<float>(level - 1));
}

int UpgradeProgression::GetLevelCost(int level, Rarity rarity, float discount) {
    if (level < 1 || level > kMaxLevel) {
        Engine::Debug::LogError("UpgradeProgression: no upgrade cost for level " +
                                std::to_string(level));
        level = level < 1 ? 1 : kMaxLevel;
    }
    return static_cast<int>(static_cast<float>(kCosts[RarityIndex(rarity)][level - 1]) * discount);
}
