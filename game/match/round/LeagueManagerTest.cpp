/*
 * Checks league selection, pack collection and power levels against small ladders built in code.
 * Each test sets the trophies, lets a manager wake with its ladder in place, and then queries it.
 * The SDK start-up and the remote configuration are static state, so the fixture clears both
 * before and after each test. Power levels change only when a test finishes the start-up by hand,
 * which lets it look at the ladder before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "game/match/round/LeagueManager.h"
#include "game/shell/LeagueRemoteConfig.h"
#include "game/shell/PlayerInfos.h"
#include "sdk/startup/ZantryMoxel.h"

namespace {

using Zantry::Moxel::ZantryMoxel;

std::shared_ptr<const MapPack> Pack(const std::string& name) {
    auto pack = std::make_shared<MapPack>();
    pack->name = name;
    pack->nameLocalizationKey = "MapPack." + name;
    return pack;
}

std::shared_ptr<LeagueItem> League(int rank, int requiredTrophies,
                                   std::vector<std::shared_ptr<const MapPack>> packs = {}) {
    auto league = std::make_shared<LeagueItem>();
    league->rank = rank;
    league->name = "L" + std::to_string(rank);
    league->requiredTrophies = requiredTrophies;
    league->mapPacks = std::move(packs);
    // Differs from the built-in level of 2, so a test can tell an untouched league from one that
    // was set.
    league->powerLevel = 7;
    return league;
}

class LeagueManagerTest : public ::testing::Test {
protected:
    LeagueManagerTest() {
        ZantryMoxel::Internal::Reset();
        LeagueRemoteConfig::config = nullptr;
        infos = Engine::GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
    }
    ~LeagueManagerTest() override {
        ZantryMoxel::Internal::Reset();
        LeagueRemoteConfig::config = nullptr;
    }
    // A manager created in a scene build, so the ladder is in place when it wakes.
    LeagueManager* Make(std::vector<std::shared_ptr<LeagueItem>> ladder, int trophies) {
        // Set before the manager wakes, because Awake reads the trophies once to make its
        // selection.
        infos->trophies = trophies;
        Engine::World::BuildScope scope;
        auto* manager = Engine::GameObject::Create("Leagues")->AddComponent<LeagueManager>();
        manager->leagues = std::move(ladder);
        return manager;
    }
    // Thirteen leagues authored out of order: rank r needs 100 x r trophies, except the first
    // one, which needs 10.
    static std::vector<std::shared_ptr<LeagueItem>> Ladder(int count = 13) {
        std::vector<std::shared_ptr<LeagueItem>> ladder;
        // Counts down so that the ladder arrives in reverse rank order and the tests depend on the
        // manager's sorting.
        for (int r = count - 1; r >= 0; --r) ladder.push_back(League(r, r == 0 ? 10 : 100 * r));
        return ladder;
    }

    // Members are built before the constructor body runs, so the world exists by the time the body
    // creates the PlayerInfos object in it.
    Engine::Testing::TestWorld world;
    PlayerInfos* infos = nullptr;
};

TEST_F(LeagueManagerTest, TheTrophiesChooseTheHighestLeagueReached) {
    struct Case {
        int trophies;
        int rank;
        int nextLockedRank;  // -1: none
    };
    const Case cases[] = {
        {0, 0, 0},   // below the first league's requirement: still the first league
        {10, 0, 1},  // exactly at a requirement counts as reached
        {99, 0, 1},      {100, 1, 2},    {250, 2, 3},
        {1199, 11, 12},  {1200, 12, -1},  // the top: nothing locked
        {99999, 12, -1},
    };
    for (const Case& c : cases) {
        LeagueManager* manager = Make(Ladder(), c.trophies);
        ASSERT_NE(manager->SelectedLeague(), nullptr);
        EXPECT_EQ(manager->SelectedLeague()->rank, c.rank) << c.trophies << " trophies";
        // With 0 trophies the selected league is also the next locked one: selection falls back to
        // position 0, while the lock query finds the first requirement, 10, still above 0.
        LeagueItem* locked = manager->GetNextLockedLeague();
        EXPECT_EQ(locked ? locked->rank : -1, c.nextLockedRank) << c.trophies << " trophies";
        LeagueItem* next = manager->NextLeague();
        // The next league follows from the selected rank alone, so it is rank 1 even when the
        // first league is not reached yet.
        EXPECT_EQ(next ? next->rank : -1, c.rank == 12 ? -1 : c.rank + 1) << c.trophies;
    }
}

TEST_F(LeagueManagerTest, TheLadderIsSortedByRankAndAnUnknownRankKeepsTheSelection) {
    // The requirements are 10, 100, 200 and 300, so 150 trophies reach rank 1.
    LeagueManager* manager = Make(Ladder(4), 150);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(manager->Leagues()[i]->rank, i);
    EXPECT_EQ(manager->SelectedLeague()->rank, 1);
    manager->SelectLeague(3);
    EXPECT_EQ(manager->SelectedLeague()->rank, 3);
    manager->SelectLeague(42);
    EXPECT_EQ(manager->SelectedLeague()->rank, 3);
    // Rank 3 is the last of four leagues: the next index, 4, equals the ladder's size and gives
    // null.
    EXPECT_EQ(manager->NextLeague(), nullptr);
}

TEST_F(LeagueManagerTest, UnlockedPacksComeLeagueByLeagueWithRepeatsKept) {
    auto a = Pack("A"), b = Pack("B"), c = Pack("C"), d = Pack("D");
    // Authored out of rank order, with pack a in two leagues, so the results show both the sorting
    // and the kept repeat. Packs compare by pointer, not by name.
    std::vector<std::shared_ptr<LeagueItem>> ladder = {League(2, 200, {d, a}), League(0, 0, {a, b}),
                                                       League(1, 100, {c})};
    LeagueManager* manager = Make(ladder, 0);
    using Packs = std::vector<std::shared_ptr<const MapPack>>;
    EXPECT_EQ(manager->GetUnlockedMappacks(0), (Packs{a, b}));
    EXPECT_EQ(manager->GetUnlockedMappacks(2), (Packs{a, b, c, d, a}));
    // An index past the end is cut to the last position, 2, and gives the whole ladder's packs.
    EXPECT_EQ(manager->GetUnlockedMappacks(9), (Packs{a, b, c, d, a}));
    EXPECT_TRUE(manager->GetUnlockedMappacks(-1).empty());
}

TEST_F(LeagueManagerTest, PowerLevelsComeFromTheRemoteListOnlyWhenItFitsTheLadder) {
    auto remote = std::make_shared<LeagueRemoteConfig>();
    // Writes by index without resizing, so a default-constructed config must already hold 13
    // entries.
    for (int i = 0; i < 13; ++i) remote->leagueExpectedPowerLevels[i] = 10 + i;
    LeagueRemoteConfig::config = remote;

    struct Case {
        int leagues;
        std::vector<int> want;
    };
    // Twelve leagues do not match the 13 remote entries, so each gets the built-in 2 rather than
    // the first twelve remote values.
    std::vector<int> fitting, twelve(12, 2), fourteen(13, 2);
    for (int i = 0; i < 13; ++i) fitting.push_back(10 + i);
    fourteen.push_back(7);  // past the built-in table: the authored value stays
    const Case cases[] = {{13, fitting}, {12, twelve}, {14, fourteen}};

    for (const Case& c : cases) {
        // The previous pass finished the start-up. Without this reset the new manager's handler
        // would run as it subscribes, and the check for 7 below would fail.
        ZantryMoxel::Internal::Reset();
        LeagueManager* manager = Make(Ladder(c.leagues), 0);
        EXPECT_EQ(manager->Leagues()[0]->powerLevel, 7) << "set only once the SDK has started";
        ZantryMoxel::Internal::FinishInit({});
        std::vector<int> got;
        for (const auto& league : manager->Leagues()) got.push_back(league->powerLevel);
        EXPECT_EQ(got, c.want) << c.leagues << " leagues";
    }
}

TEST_F(LeagueManagerTest, AnEmptyLadderSelectsNothingAndAnswersEmpty) {
    // Waking with no leagues logs an error and leaves the selection null instead of indexing into
    // the empty ladder.
    LeagueManager* manager = Make({}, 50);
    EXPECT_EQ(manager->SelectedLeague(), nullptr);
    EXPECT_EQ(manager->NextLeague(), nullptr);
    EXPECT_EQ(manager->GetNextLockedLeague(), nullptr);
    EXPECT_TRUE(manager->GetUnlockedMappacks(3).empty());
    ZantryMoxel::Internal::FinishInit({});  // nothing to set
}

}  // namespace
