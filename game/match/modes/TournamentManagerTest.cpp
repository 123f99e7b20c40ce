/*
 * Tests the tournament rules against real saved preferences: each case writes a run into
 * PlayerPrefs, builds a PlayerInfos and a manager over it, and compares what the manager answers
 * or stores. Make does that setup and Standings builds the result list passed to
 * EndTournamentGame. Table-driven tests call Make once per row, so a pointer from an earlier row
 * must not be used after the next call.
 */
#include "game/match/modes/TournamentManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/LootBoxItem.h"

namespace {

using Engine::GameObject;
using Engine::PlayerPrefs;

// Keeps the current PlayerInfos and manager so that the next Make can destroy them; both are null
// before the first call.
class TournamentManagerTest : public ShellTesting::ShellTest {
protected:
    // A manager woken over the saved run: stage, the four ranks, the second chance, tickets.
    TournamentManager* Make(int stage, std::vector<int> ranks = {}, bool secondChance = false,
                            int tickets = 0, size_t bags = 4) {
        // One run per case: the previous case's objects go first.
        if (infos) Engine::Object::DestroyImmediate(infos->gameObject());
        if (manager_) Engine::Object::DestroyImmediate(manager_->gameObject());
        // The preferences are written before the objects exist, because the manager takes its
        // stage from them as it wakes.
        PlayerPrefs::SetInt("SavedTournamentStage", stage);
        // Padding to four zeros also overwrites ranks left by an earlier case, so {1, 7} means the
        // last two stages are unplayed.
        ranks.resize(4, 0);
        for (size_t i = 0; i < ranks.size(); ++i)
            PlayerPrefs::SetInt("SavedTournamentStage" + std::to_string(i) + "Rank", ranks[i]);
        PlayerPrefs::SetInt("SavedTournamentSecondChance", secondChance ? 1 : 0);
        PlayerPrefs::SetInt("SavedTickets", tickets);
        Engine::World::BuildScope build;
        // PlayerInfos comes first, since the manager's Awake asks its instance for the stage.
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        auto* manager = GameObject::Create("Tournament")->AddComponent<TournamentManager>();
        for (size_t i = 0; i < bags; ++i) {
            auto bag = std::make_shared<LootBoxItem>();
            // The ids follow the list order, so a test can tell which index the manager picked.
            bag->id = "bag" + std::to_string(i);
            manager->rewards.push_back(bag);
        }
        manager_ = manager;
        return manager;
    }
    // Nine participants, best first, with the local player at `place` (1-based).
    static RoundManager::PlayerList Standings(int place, int count = 9) {
        RoundManager::PlayerList players;
        for (int i = 1; i <= count; ++i) {
            auto p = std::make_shared<OnlinePlayer>();
            p->id = i == place ? 0 : i;
            // This flag is what EndTournamentGame looks for; the id plays no part in finding the
            // rank.
            p->isLocalPlayer = i == place;
            players.push_back(p);
        }
        return players;
    }
    PlayerInfos* infos = nullptr;
    TournamentManager* manager_ = nullptr;
};

TEST_F(TournamentManagerTest, ReadsTheSavedStageAndBuildsTheDifficultyLadder) {
    TournamentManager* manager = Make(2);
    EXPECT_EQ(manager->Stage(), 2);
    EXPECT_EQ(manager->stageDifficulty, (std::vector<int>{1, 3, 4, 6}));
    EXPECT_EQ(manager->entryFee, 2);
}

// Each row starts in stage 1. Place 3 still passes and saves stage 2, while place 4 leaves the
// saved stage at 1.
TEST_F(TournamentManagerTest, AStageEndsWithTheRankSavedAndAdvancesOnThirdOrBetter) {
    struct Case {
        int place;
        int stageAfter;
    } cases[] = {{1, 2}, {3, 2}, {4, 1}, {9, 1}};
    for (const Case& c : cases) {
        // The 9 in slot 1 is what StartTournament stores for a running match, so the check below
        // sees it replaced.
        TournamentManager* manager = Make(1, {2, 9});
        // For a losing place the list is cut to that length, which puts the local player last:
        // place 4 is the fourth of four.
        manager->EndTournamentGame(Standings(c.place, c.place <= 3 ? 9 : c.place));
        EXPECT_EQ(infos->GetTournamentStageRank(1), c.place) << c.place;
        EXPECT_EQ(PlayerPrefs::GetInt("SavedTournamentStage"), c.stageAfter) << c.place;
        EXPECT_EQ(manager->Stage(), 1) << "the component waits for the reload";
    }
}

TEST_F(TournamentManagerTest, ScoresSumEveryPlayedStage) {
    // First place earns 9 points times the stage number: 9 + 18 + 27 + 36 = 90.
    EXPECT_EQ(Make(4, {1, 1, 1, 1})->GetTournamentScore(), 90);
    // An abandoned Semi keeps the rank 9 stored at its start: 1 x 3.
    EXPECT_EQ(Make(2, {2, 3, 9})->GetTournamentScore(), 8 * 1 + 7 * 2 + 1 * 3);
    EXPECT_EQ(Make(0)->GetTournamentScore(), 0);
    // Stages count from 0, so second place in the last one is (10 - 2) x 4.
    EXPECT_EQ(TournamentManager::GetTournamentScoreForStage(3, 2), 32);
}

// The rank comes from the furthest stage with a nonzero rank, not the best or worst one: {1, 2, 5}
// gives 5 although a zero follows it.
TEST_F(TournamentManagerTest, LastMatchRankIsTheHighestPlayedStage) {
    EXPECT_EQ(Make(0)->GetLastMatchRank(), 0);
    EXPECT_EQ(Make(2, {1, 2, 5})->GetLastMatchRank(), 5);
    EXPECT_EQ(Make(4, {1, 2, 3, 1})->GetLastMatchRank(), 1);
}

TEST_F(TournamentManagerTest, TheStageRewardFollowsTheFurthestStageAndIsCapped) {
    struct Case {
        int stage;
        std::vector<int> ranks;
        size_t bags;
        std::string bag;
    } cases[] = {
        {0, {6}, 4, "bag0"},           // lost in the Qualifiers
        {1, {1, 7}, 4, "bag0"},        // lost in the Quarter
        {2, {1, 2, 4}, 4, "bag1"},     // lost in the Semi
        {3, {1, 2, 3, 9}, 4, "bag2"},  // lost in the Final
        {4, {1, 1, 1, 1}, 4, "bag3"},  // won: stage 4 has no rank, capped
        {2, {1, 2, 4}, 1, "bag0"},     // a short list gives its last bag
    };
    for (const Case& c : cases) {
        TournamentManager* manager = Make(c.stage, c.ranks, true, 0, c.bags);
        // Passes the manager's own stage, as the reward screen does when it opens the bag.
        auto bag = manager->GetStageReward(manager->Stage());
        ASSERT_TRUE(bag);
        EXPECT_EQ(bag->id, c.bag) << "stage " << c.stage;
    }
    // With no bags there is nothing to clamp to, so the result is null.
    TournamentManager* empty = Make(2, {1, 2, 4}, true, 0, 0);
    EXPECT_FALSE(empty->GetStageReward(2));
    EXPECT_FALSE(log->errors.empty()) << "an empty reward list is logged";
}

// Without the expensive setting a saved stage above 0 is enough, even with no tickets. With it
// only the fee counts, and one ticket is short of the two needed.
TEST_F(TournamentManagerTest, CanPlayMatchByTicketsAndTheExpensiveSetting) {
    struct Case {
        bool expensive;
        int stage;
        int tickets;
        bool can;
    } cases[] = {
        {false, 0, 0, false}, {false, 0, 2, true}, {false, 1, 0, true},
        {true, 1, 0, false},  {true, 1, 1, false}, {true, 1, 2, true},
    };
    for (const Case& c : cases) {
        // The setting is read on each CanPlayMatch call, so a new config per row takes effect at
        // once.
        RemoteConfig::config = std::make_shared<RemoteConfig>();
        RemoteConfig::config->expensiveTournament = c.expensive;
        TournamentManager* manager = Make(c.stage, {}, false, c.tickets);
        EXPECT_EQ(manager->CanPlayMatch(), c.can)
            << c.expensive << " " << c.stage << " " << c.tickets;
    }
}

// Paying 2 from a single ticket would give -1; the stored count stops at 0. From 5 it leaves 3.
TEST_F(TournamentManagerTest, TheFeeNeverLeavesANegativeCount) {
    TournamentManager* manager = Make(0, {}, false, 1);
    EXPECT_FALSE(manager->CanBuyEntranceFee());
    manager->BuyEntranceFee();
    EXPECT_EQ(infos->Tickets(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTickets"), 0);
    manager = Make(0, {}, false, 5);
    manager->BuyEntranceFee();
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTickets"), 3);
}

TEST_F(TournamentManagerTest, SavingTheScoreAndResettingEndTheRun) {
    PlayerPrefs::SetInt("SavedTournamentTrophies", 100);
    // The last rank, 5, with the second chance used, makes the run over before anything is saved.
    TournamentManager* manager = Make(2, {1, 2, 5}, true);
    EXPECT_TRUE(manager->IsOver());
    manager->SaveTournamentScore();
    // The score is added to the 100 trophies already there: 9 x 1, 8 x 2 and 5 x 3 make 40 more.
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTournamentTrophies"), 100 + 9 + 16 + 15);
    manager->ResetTournament();
    EXPECT_EQ(manager->Stage(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(infos->GetTournamentStageRank(i), 0);
    // The fallback of 7 tells a stored 0 from a missing key, which would return 7.
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTournamentSecondChance", 7), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTournamentStage", 7), 0);
    EXPECT_FALSE(manager->IsOver());
}

}  // namespace
