/*
 * Checks the upgrade tables through the two public functions, with rows picked from every rarity
 * and both ends of the level range.
 */
#include <gtest/gtest.h>

#include "game/shell/economy/UpgradeProgression.h"

namespace {

// Expected values are base + increment x (level - 1): Common at level 10 is 2 + 3 x 9 = 29,
// Tournament at level 10 is 10 + 6 x 9 = 64. The stat types are mixed because they must not affect
// the result.
TEST(UpgradeProgressionTest, StatValuesFollowTheRarityTable) {
    struct Case {
        int level;
        StatType stat;
        Rarity rarity;
        int expected;
    };
    const Case cases[] = {
        {1, StatType::Impact, Rarity::Common, 2},       {2, StatType::Accuracy, Rarity::Common, 5},
        {10, StatType::SpeedBonus, Rarity::Common, 29}, {1, StatType::Hook, Rarity::Rare, 4},
        {5, StatType::Impact, Rarity::Rare, 20},        {1, StatType::Accuracy, Rarity::Mythic, 8},
        {10, StatType::Impact, Rarity::Mythic, 53},     {1, StatType::Hook, Rarity::Tournament, 10},
        {10, StatType::Hook, Rarity::Tournament, 64},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeProgression::GetStatValue(c.level, c.stat, c.rarity), c.expected)
            << "level " << c.level << " rarity " << static_cast<int>(c.rarity);
}

// The price is cut, not rounded: 25 x 0.9 = 22.5 becomes 22. The products that should be whole,
// such as 3000 x 0.9 = 2700, must not come out one coin short.
TEST(UpgradeProgressionTest, LevelCostsTruncateTheDiscountedPrice) {
    struct Case {
        int level;
        Rarity rarity;
        float discount;
        int expected;
    };
    const Case cases[] = {
        {1, Rarity::Common, 1.0f, 25},
        {1, Rarity::Common, 0.9f, 22},  // 22.5
        {8, Rarity::Common, 1.0f, 7500},
        // The Common row drops after its eighth entry on purpose.
        {9, Rarity::Common, 1.0f, 1200},
        {10, Rarity::Common, 1.0f, 1500},
        {1, Rarity::Rare, 0.9f, 45},
        {7, Rarity::Rare, 1.0f, 15000},
        {3, Rarity::Mythic, 0.9f, 2700},
        {9, Rarity::Tournament, 1.0f, 50000},
        {10, Rarity::Tournament, 0.9f, 54000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeProgression::GetLevelCost(c.level, c.rarity, c.discount), c.expected)
            << "level " << c.level << " rarity " << static_cast<int>(c.rarity) << " discount "
            << c.discount;
}

// Level 0 takes the price of level 1 (50) and level 11 that of level 10 (40000).
TEST(UpgradeProgressionTest, ALevelOutsideTheTableIsPricedAsTheNearestOneInsteadOfReadingPastIt) {
    EXPECT_EQ(UpgradeProgression::GetLevelCost(0, Rarity::Rare, 1), 50);
    EXPECT_EQ(UpgradeProgression::GetLevelCost(11, Rarity::Rare, 1), 40000);
}

}  // namespace
