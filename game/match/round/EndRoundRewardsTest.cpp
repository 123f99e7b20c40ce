/*
 * Checks the reward arithmetic of ForLeague on leagues built in the test. The first test covers
 * ranks 1 to 9 without skills, the second adds skill shares to chosen ranks, and the last passes
 * ranks beyond both ends. The bases are small, so that an expected amount can be worked out from
 * the multiplier tables by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/match/round/EndRoundRewards.h"
#include "game/match/round/LeagueItem.h"

namespace {

LeagueItem League(float coins, float xp, int won, int lost) {
    LeagueItem league;
    league.coinsReward = coins;
    league.xpReward = xp;
    league.trophiesWon = won;
    league.trophiesLost = lost;
    return league;
}

struct Row {
    int rank;
    int coins, experience, trophies;
};

TEST(EndRoundRewardsTest, EveryRankOfTwoLeaguesPaysItsTableValues) {
    // Rank 1 earns trophiesWon, rank 9 trophiesLost; the places between are truncated.
    const LeagueItem first = League(1, 1, 20, -10);
    const Row firstRows[] = {{1, 60, 100, 20}, {2, 50, 100, 16}, {3, 40, 100, 12},
                             {4, 30, 75, 8},   {5, 30, 75, 5},   {6, 30, 75, 1},
                             {7, 30, 50, -3},  {8, 30, 50, -7},  {9, 30, 50, -10}};
    // The fractional base exercises the float product: rank 2 pays 1.5 * 50 = 75 coins. Both
    // trophy ends are positive here, so even rank 9 gains; rank 2 gets 5 + 45 * 7 / 8 = 5 + 39 =
    // 44.
    const LeagueItem higher = League(1.5f, 2, 50, 5);
    const Row higherRows[] = {{1, 90, 200, 50}, {2, 75, 200, 44}, {3, 60, 200, 38},
                              {4, 45, 150, 33}, {5, 45, 150, 27}, {6, 45, 150, 21},
                              {7, 45, 100, 16}, {8, 45, 100, 10}, {9, 45, 100, 5}};
    // The row arrays decay to pointers inside the pair and lose their length, so the inner loop
    // has to carry the 9 itself.
    for (const auto& [league, rows] : {std::pair{&first, firstRows}, {&higher, higherRows}}) {
        for (int i = 0; i < 9; ++i) {
            const Row& row = rows[i];
            SCOPED_TRACE("coinsReward " + std::to_string(league->coinsReward) + ", rank " +
                         std::to_string(row.rank));
            const EndRoundRewards r = EndRoundRewards::ForLeague(*league, row.rank);
            EXPECT_EQ(r.coins, row.coins);
            EXPECT_EQ(r.experience, row.experience);
            EXPECT_EQ(r.trophies, row.trophies);
        }
    }
}

TEST(EndRoundRewardsTest, SkillSharesAreTruncatedTowardZeroAndDeepenALoss) {
    const LeagueItem league = League(1, 1, 20, -10);
    // The rank picks the base that the share works on. Learner 0.1 on 75 is 7.5, cut to 7, so 82;
    // Fame 0.5 on -10 adds -5, so -15. Amounts whose skill is empty must stay at the plain values
    // of the rank.
    struct Case {
        const char* what;
        int rank;
        EndRoundRewards::SkillShares skills;
        int coins, experience, trophies;
    } cases[] = {
        {"Wealth 0.25 on 60 coins", 1, {0.25f, {}, {}}, 75, 100, 20},
        {"Wealth 0.3 on 30 coins", 5, {0.3f, {}, {}}, 39, 75, 5},
        {"Learner 0.1 on 75 experience", 4, {{}, 0.1f, {}}, 30, 82, 8},
        {"Fame 0.25 on a gain of 16", 2, {{}, {}, 0.25f}, 50, 100, 20},
        {"Fame 0.25 on a loss of 7", 8, {{}, {}, 0.25f}, 30, 50, -8},
        {"Fame 0.5 on a loss of 10", 9, {{}, {}, 0.5f}, 30, 50, -15},
        {"a learnt skill of value 0", 1, {0.0f, 0.0f, 0.0f}, 60, 100, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EndRoundRewards r = EndRoundRewards::ForLeague(league, c.rank, c.skills);
        EXPECT_EQ(r.coins, c.coins);
        EXPECT_EQ(r.experience, c.experience);
        EXPECT_EQ(r.trophies, c.trophies);
    }
}

TEST(EndRoundRewardsTest, RanksOutsideTheLadderTakeTheNearestPlace) {
    const LeagueItem league = League(1, 1, 20, -10);
    // Rank 0 is paid as rank 1, and rank 12 below as rank 9.
    EXPECT_EQ(EndRoundRewards::ForLeague(league, 0).trophies, 20);
    EXPECT_EQ(EndRoundRewards::ForLeague(league, 12).trophies, -10);
    EXPECT_EQ(EndRoundRewards::ForLeague(league, 12).coins, 30);
}

}  // namespace
