/*
 * Compares PlayerName with a reference model, Expected, which reseeds the engine's generator and
 * makes the range draws itself. Names and the generator's final state are both compared, so an
 * extra or missing draw shows even when the names agree. The generator, the table and the tick
 * source are shared by the whole process, so tests scramble the generator, the fixture installs a
 * counting fake clock, and one test discards the table to see it built.
 */
#include "game/nicknames/PlayerName.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/nicknames/NicknameData.h"

namespace {

using Engine::Random;

struct Draw {
    PlayerName::NameList names;
    Random::State after;
};

// What a draw must give: a reseed, then one range draw over the table per entry.
Draw Expected(int32_t count, int32_t seed) {
    const auto handles = NicknameData::MultiplayerHandles();
    Random::InitState(seed);
    Draw d;
    for (int32_t i = 0; i < count; ++i) d.names.push_back(handles[Random::Range(0, 10310)]);
    // Taken after the last draw, so it also fixes how many draws were made. The call leaves the
    // shared generator in this state.
    d.after = Random::state();
    return d;
}

Random::State SeededState(int32_t seed) {
    Random::InitState(seed);
    return Random::state();
}

// Moves the generator somewhere unrelated, so a missing reseed shows.
void Scramble() {
    Random::InitState(987654);
    for (int i = 0; i < 5; ++i) Random::NextUInt();
}

class PlayerNameTest : public testing::Test {
protected:
    void SetUp() override {
        // The source reads the ticks member at call time, so a test can change the clock by
        // assigning to it.
        PlayerName::Testing::SetLocalTicksSource([this] {
            ++clockReads;
            return ticks;
        });
    }
    // The installed source refers to this fixture but is kept in a static, so it has to be removed
    // before the fixture is destroyed.
    void TearDown() override { PlayerName::Testing::SetLocalTicksSource({}); }

    int64_t ticks = 0;
    int clockReads = 0;
};

TEST_F(PlayerNameTest, DrawIsOneRangeDrawPerEntryUnderTheGivenSeed) {
    struct Case {
        int32_t count, seed;
    };
    // Covers both ends of the int32 range and -2, the neighbour of the clock marker.
    for (const Case c : {Case{1, 0}, Case{20, -2}, Case{50, 12345}, Case{50, INT32_MAX},
                         Case{50, INT32_MIN}, Case{7, 1}}) {
        // Computed before Scramble, because Expected drives the same generator as the code under
        // test.
        const Draw want = Expected(c.count, c.seed);
        Scramble();
        const auto first = PlayerName::GetMultiplayerNames(c.count, c.seed);
        // Saved now, as the next Scramble overwrites it.
        const Random::State afterFirst = Random::state();
        Scramble();
        const auto second = PlayerName::GetMultiplayerNames(c.count, c.seed);

        EXPECT_EQ(first, want.names) << "seed " << c.seed;
        EXPECT_EQ(afterFirst, want.after) << "seed " << c.seed;
        EXPECT_EQ(second, first) << "seed " << c.seed;
        EXPECT_EQ(Random::state(), afterFirst) << "seed " << c.seed;
    }
    EXPECT_EQ(clockReads, 0);  // only -1 asks the clock
}

TEST_F(PlayerNameTest, CountBelowOneGivesNothingButStillReseeds) {
    struct Case {
        int32_t count, seed;
    };
    for (const Case c : {Case{0, 777}, Case{-5, 777}, Case{INT32_MIN, 42}, Case{0, 0}}) {
        Scramble();
        EXPECT_TRUE(PlayerName::GetMultiplayerNames(c.count, c.seed).empty());
        EXPECT_EQ(Random::state(), SeededState(c.seed)) << c.count << ", " << c.seed;
    }
}

TEST_F(PlayerNameTest, SeedMinusOneIsTheLowHalfOfTheLocalTickCount) {
    struct Case {
        int64_t ticks;
        int32_t seed;
    };
    // Only the low 32 bits count: 0x0000000100000005 gives 5. In the second case the top bit of
    // 0x9ABCDEF0 is set, so the seed is negative: 2596069104 - 4294967296 = -1698898192.
    for (const Case c : {
             Case{0x0000000100000005, 5},
             Case{0x123456789ABCDEF0, static_cast<int32_t>(0x9ABCDEF0u)},
             Case{0x08D6'2B1F'7FFF'FFFF, INT32_MAX},
             // Low half all ones: the seed is -1 itself, with no second reading.
             Case{0x08D6'2B1F'FFFF'FFFF, -1},
         }) {
        // Count 0 shows that the clock is read and the generator reseeded even when nothing is
        // drawn.
        for (int32_t count : {0, 3}) {
            ticks = c.ticks;
            clockReads = 0;
            Scramble();
            const auto names = PlayerName::GetMultiplayerNames(count, -1);
            // Has to be read before Expected, which reseeds the generator.
            const Random::State after = Random::state();
            const Draw want = Expected(count, c.seed);
            EXPECT_EQ(names, want.names) << std::hex << c.ticks;
            EXPECT_EQ(after, want.after) << std::hex << c.ticks;
            EXPECT_EQ(clockReads, 1) << std::hex << c.ticks;
        }
    }
    // A seed that a caller computed and that came out at -1 still means the clock.
    ticks = 0x0000000200000009;
    const int32_t computed = 41 - 42;
    // The low half of the ticks is 9. Each side reseeds for itself, so it does not matter which
    // one is evaluated first.
    EXPECT_EQ(PlayerName::GetMultiplayerNames(4, computed), Expected(4, 9).names);
}

// Holds because each entry costs exactly one draw and the count does not enter into the seeding.
TEST_F(PlayerNameTest, ShorterDrawIsPrefixOfLongerDrawUnderTheSameSeed) {
    const auto twenty = PlayerName::GetMultiplayerNames(20, 2024);
    const auto fifty = PlayerName::GetMultiplayerNames(50, 2024);
    // The sizes are asserted first, since std::equal with three iterators trusts the second range
    // to be long enough.
    ASSERT_EQ(twenty.size(), 20u);
    ASSERT_EQ(fifty.size(), 50u);
    EXPECT_TRUE(std::equal(twenty.begin(), twenty.end(), fifty.begin()));
}

// Finds a seed whose first range draw over the table lands on `index`.
int32_t SeedDrawingFirst(int index) {
    // With evenly spread draws one seed in 10310 fits, so the search usually ends after some ten
    // thousand tries; the limit leaves nearly a thousand times that. Seeds start at 1, so the
    // result cannot be the clock marker -1.
    for (int32_t seed = 1; seed < 10'000'000; ++seed) {
        Random::InitState(seed);
        if (Random::Range(0, 10310) == index) return seed;
    }
    ADD_FAILURE() << "no seed draws " << index;
    return 0;
}

TEST_F(PlayerNameTest, BothEndsOfTheTableCanBeDrawnAndEntriesAreTheTablesOwnStrings) {
    const auto handles = NicknameData::MultiplayerHandles();
    for (int index : {0, 10309}) {
        const auto names = PlayerName::GetMultiplayerNames(1, SeedDrawingFirst(index));
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].data(), handles[index].data()) << index;  // a view, not a copy
    }

    // Drawn with replacement: a long draw repeats entries and keeps every repeat.
    const auto many = PlayerName::GetMultiplayerNames(20000, 99);
    ASSERT_EQ(many.size(), 20000u);
    // Sets of pointers compare addresses, not text: an equal string stored elsewhere would not be
    // found.
    std::set<const char*> table;
    for (auto h : handles) table.insert(h.data());
    std::set<const char*> distinct;
    for (auto h : many) {
        EXPECT_EQ(table.count(h.data()), 1u) << h;
        distinct.insert(h.data());
    }
    // Certain for any seed: 20000 draws from 10310 entries must repeat at least 9690 times.
    EXPECT_LT(distinct.size(), many.size());
}

TEST_F(PlayerNameTest, ChangingAReturnedListChangesNoLaterResult) {
    auto draw = PlayerName::GetMultiplayerNames(50, 31);
    draw.erase(draw.begin(), draw.begin() + 10);
    draw.clear();
    // A list that shared storage with the table or an earlier result would show the erasures here.
    EXPECT_EQ(PlayerName::GetMultiplayerNames(50, 31), Expected(50, 31).names);

    auto top = PlayerName::GetTopLeaderboardNames();
    top.pop_back();
    top.erase(top.begin());
    const auto again = PlayerName::GetTopLeaderboardNames();
    const auto fixed = NicknameData::TopLeaderboardHandles();
    ASSERT_EQ(again.size(), 200u);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), fixed.begin(), fixed.end()));
    EXPECT_EQ(again[0].data(), fixed[0].data());
}

// Takes one number on each side of the call, then replays the same seed without it. Had the list
// used the generator, the second number would not match the replay.
TEST_F(PlayerNameTest, TopListLeavesTheGeneratorAlone) {
    Random::InitState(5);
    const uint32_t before = Random::NextUInt();
    const auto top = PlayerName::GetTopLeaderboardNames();
    const uint32_t after = Random::NextUInt();

    Random::InitState(5);
    EXPECT_EQ(before, Random::NextUInt());
    EXPECT_EQ(after, Random::NextUInt());  // the two draws were consecutive
    EXPECT_EQ(top.size(), 200u);
    EXPECT_EQ(clockReads, 0);
}

TEST_F(PlayerNameTest, TableIsBuiltAtTheFirstDrawBeforeTheClockIsReadAndOnlyOnce) {
    // Earlier tests in the same process may have built the table already, so it is dropped and the
    // builds are counted relative to the present number.
    PlayerName::Testing::DiscardTable();
    const int builds = PlayerName::Testing::TableBuilds();

    PlayerName::GetTopLeaderboardNames();
    EXPECT_TRUE(PlayerName::Testing::Table().empty()) << "the top list needs no table";

    bool builtWhenClockRead = false;
    // Replaces the fixture's source and captures a local by reference; TearDown removes it after
    // the test body.
    PlayerName::Testing::SetLocalTicksSource([&] {
        builtWhenClockRead = !PlayerName::Testing::Table().empty();
        return int64_t{17};
    });
    // Count 0 with seed -1 is the smallest call that must both build the table and read the clock.
    EXPECT_EQ(PlayerName::GetMultiplayerNames(0, -1).size(), 0u);
    EXPECT_TRUE(builtWhenClockRead);
    EXPECT_EQ(PlayerName::Testing::TableBuilds(), builds + 1);

    // Seeds 0 to 4 bypass the clock, and the table must be reused throughout.
    for (int i = 0; i < 5; ++i) PlayerName::GetMultiplayerNames(50, i);
    EXPECT_EQ(PlayerName::Testing::TableBuilds(), builds + 1);

    const auto table = PlayerName::Testing::Table();
    const auto handles = NicknameData::MultiplayerHandles();
    ASSERT_EQ(table.size(), handles.size());
    EXPECT_TRUE(std::equal(table.begin(), table.end(), handles.begin()));
}

}  // namespace
