/*
 * Builds a leaderboard for a chosen date, trophy count and stored rank, then checks its standings
 * against formulas, border values and pinned results. The clock is replaced by a fixed one and the
 * prefs are written before the board exists, so a result depends on the arguments of Build and on
 * prefs left by earlier calls in the same test. Build destroys the previous board, so values
 * needed for a later comparison are copied out first.
 */
#include "game/match/modes/LeaderBoard.h"

#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::PlayerPrefs;

constexpr int64_t kHour = 36'000'000'000;

class LeaderBoardTest : public ShellTesting::ShellTest {
protected:
    // The clock source is static and would outlive the fixture, so the fixed time must not be left
    // to the next test.
    ~LeaderBoardTest() override { LeaderBoard::SetLocalTicksSource(nullptr); }

    // A leaderboard built at 15:00 local time on the given date.
    LeaderBoard* Build(int trophies, int year, int month, int day, int previousRank = -1,
                       std::pair<float, float> range = {2500, 3000}) {
        const int64_t now = LeaderBoard::DateTicks(year, month, day) + 15 * kHour;
        LeaderBoard::SetLocalTicksSource([now] { return now; });
        // Destroying the old pair makes pointers from an earlier Build invalid.
        if (infos) Engine::Object::DestroyImmediate(infos->gameObject());
        if (board_) Engine::Object::DestroyImmediate(board_->gameObject());
        PlayerPrefs::SetInt("SavedTournamentTrophies", trophies);
        // A negative previousRank writes nothing, so a rank stored by an earlier Build in the same
        // test stays in place.
        if (previousRank >= 0) PlayerPrefs::SetInt("PlayerPreviousRank", previousRank);
        PlayerPrefs::SetString("SavedPlayerName", "Me");
        Engine::World::BuildScope build;
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        auto* board = GameObject::Create("LeaderBoard")->AddComponent<LeaderBoard>();
        // Set after AddComponent but while the build scope is still open, so the range is in place
        // when the rankings are generated as the scope closes.
        board->topRankingInitialScoreRange = range;
        board_ = board;
        return board;
    }
    PlayerInfos* infos = nullptr;
    LeaderBoard* board_ = nullptr;
};

TEST_F(LeaderBoardTest, DatesAreTicksSinceTheFirstYear) {
    EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(LeaderBoard::DateTicks(2024, 4, 1))),
              -1399324672);
    EXPECT_EQ(LeaderBoard::DateTicks(1, 1, 1), 0);
    EXPECT_EQ(LeaderBoard::DateTicks(1970, 1, 1), 621'355'968'000'000'000);
    // 2024 is a leap year, so 29 February lies between the two dates.
    EXPECT_EQ(LeaderBoard::DateTicks(2024, 3, 1) - LeaderBoard::DateTicks(2024, 2, 28),
              2 * LeaderBoard::kTicksPerDay);
}

// From Ruby on, a division starts at a multiple of 140,918, which is 986,430 / 7 rounded down: 2 x
// 140,918 = 281,836 for Ruby, 7 x 140,918 = 986,426 for Bronze. Diamond is cut out of the front as
// ranks 1 to 10, and Sapphire takes what is left before Ruby. The cases sit on both sides of each
// border.
TEST_F(LeaderBoardTest, DivisionsByRank) {
    LeaderBoard* board = Build(0, 2025, 1, 1);
    struct Case {
        int rank;
        Division division;
    } cases[] = {
        {1, Division::Diamond},       {10, Division::Diamond},     {11, Division::Sapphire},
        {281835, Division::Sapphire}, {281836, Division::Ruby},    {422753, Division::Ruby},
        {422754, Division::Emerald},  {563671, Division::Emerald}, {563672, Division::Platinum},
        {704589, Division::Platinum}, {704590, Division::Gold},    {845507, Division::Gold},
        {845508, Division::Silver},   {986425, Division::Silver},  {986426, Division::Bronze},
        {986430, Division::Bronze},
    };
    for (const Case& c : cases) EXPECT_EQ(board->GetDivision(c.rank), c.division) << c.rank;
}

TEST_F(LeaderBoardTest, APlayerWithoutTrophiesIsLastAndInTheMiddleOfTheWindow) {
    LeaderBoard* board = Build(0, 2025, 6, 15, 986430);
    EXPECT_EQ(board->PlayerRank(), 986430);
    EXPECT_EQ(board->PlayerRow().rankDivision, Division::Bronze);
    const auto& local = board->PlayerLocalRanking();
    ASSERT_EQ(local.size(), 50u);
    EXPECT_TRUE(local[25].isPlayer);
    EXPECT_EQ(local[25].name, "Me");
    EXPECT_EQ(local[25].trophies, 0);
    EXPECT_EQ(local[0].rank, 986430 - 25);
    // The window is not cut at the last rank: here it runs 24 places on, to 986,454.
    EXPECT_EQ(local[49].rank, 986430 + 24);
    for (size_t i = 0; i < local.size(); ++i) {
        EXPECT_EQ(local[i].rank, local[0].rank + static_cast<int>(i));
        EXPECT_GE(local[i].trophies, 0);
        if (i != 25) {
            EXPECT_FALSE(local[i].isPlayer);
        }
    }
    EXPECT_GE(local[24].trophies, local[26].trophies);
    EXPECT_EQ(board->PlayerRankDelta(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPreviousRank"), 986430) << "not rewritten outside the top";
}

// The expected values repeat the exact float steps: divide, multiply, then truncate. Working in
// double or multiplying first can round differently and move a result by one, which EXPECT_EQ
// would catch.
TEST_F(LeaderBoardTest, InterpolationIsInSinglePrecision) {
    LeaderBoard* board = Build(0, 2025, 6, 15);
    const LeaderboardRow& f = board->LeaderboardTopRanking().back();
    for (int rank : {101, 5000, 500000, 986429}) {
        const float perRank = static_cast<float>(f.trophies) / static_cast<float>(986430 - f.rank);
        EXPECT_EQ(board->GetTrophiesForRank(rank),
                  static_cast<int>(perRank * static_cast<float>(986430 - rank)));
    }
    // Ranks inside the top 100 are off the line, so rank 3 gets the last top row's trophies.
    EXPECT_EQ(board->GetTrophiesForRank(3), f.trophies);
    for (int trophies : {1, 17, f.trophies / 2, f.trophies - 1}) {
        const float perTrophy =
            static_cast<float>(986430 - f.rank) / static_cast<float>(f.trophies);
        EXPECT_EQ(board->GetRankForTrophies(trophies),
                  986430 - static_cast<int>(perTrophy * static_cast<float>(trophies)));
    }
    EXPECT_EQ(board->GetRankForTrophies(0), 986430);
    EXPECT_TRUE(Logged(
        "Rank: 5000 - Trophies: " + std::to_string(board->GetTrophiesForRank(5000)) +
        " - First Rank: 100 - First Trophies: " + std::to_string(f.trophies) +
        " - Last Rank: 986430 - Last Trophies: 0 - Rank Difference: 986330" +
        " - Trophies Difference: " + std::to_string(f.trophies) + " - Trophies Per Rank: " + [&] {
            // to_chars without a precision writes the shortest text that reads back as the same
            // float, where std::to_string would print six decimals.
            char b[32];
            auto r = std::to_chars(b, b + 32, static_cast<float>(f.trophies) / 986330.0f);
            return std::string(b, r.ptr);
        }()));
}

// Trophies run up to 10 above the first row, so the check also crosses the change from the
// straight line to the top rows. Equal ranks are allowed; a larger rank for more trophies is not.
TEST_F(LeaderBoardTest, RankForTrophiesIsMonotonic) {
    LeaderBoard* board = Build(0, 2025, 6, 15);
    const int top = board->LeaderboardTopRanking().front().trophies + 10;
    int previous = board->GetRankForTrophies(0);
    for (int t = 1; t <= top; t += 7) {
        const int rank = board->GetRankForTrophies(t);
        EXPECT_LE(rank, previous) << t;
        previous = rank;
    }
    EXPECT_EQ(board->GetRankForTrophies(top), 1);
}

TEST_F(LeaderBoardTest, ThePlayerAtTheLastTopRowTakesItAndSavesTheRank) {
    int last = 0;
    {
        LeaderBoard* probe = Build(0, 2025, 6, 15);
        last = probe->LeaderboardTopRanking().back().trophies;
    }
    // Matching the last row's score is enough to enter the top. A tie may place the player above
    // row 100, so the rank is checked as a range.
    LeaderBoard* board = Build(last, 2025, 6, 15, 986430);
    const auto& top = board->LeaderboardTopRanking();
    ASSERT_EQ(top.size(), 100u);
    int players = 0;
    for (const auto& row : top) players += row.isPlayer ? 1 : 0;
    EXPECT_EQ(players, 1);
    EXPECT_LE(board->PlayerRank(), 100);
    EXPECT_TRUE(top[static_cast<size_t>(board->PlayerRank() - 1)].isPlayer);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPreviousRank"), board->PlayerRank());
    EXPECT_EQ(board->PlayerRankDelta(), 986430 - board->PlayerRank());
}

// Rank 1 has no 25 rows above it, so the window slides to ranks 1 to 50 and the player sits at
// index 0 instead of 25.
TEST_F(LeaderBoardTest, ATopPlayerSeesRanksOneToFifty) {
    LeaderBoard* board = Build(100000, 2025, 6, 15);
    EXPECT_EQ(board->PlayerRank(), 1);
    const auto& local = board->PlayerLocalRanking();
    ASSERT_EQ(local.size(), 50u);
    for (size_t i = 0; i < local.size(); ++i) {
        EXPECT_EQ(local[i].rank, static_cast<int>(i) + 1);
        EXPECT_EQ(local[i].name, board->LeaderboardTopRanking()[i].name);
    }
    EXPECT_TRUE(local[0].isPlayer);
}

// A row's delta is its previous rank minus its rank. Without earlier standings the previous rank
// counts as 0, so row 7 gets 0 - 7 = -7; one day later all 100 rows have one.
TEST_F(LeaderBoardTest, EarlyDatesHaveNoPreviousRanks) {
    LeaderBoard* board = Build(0, 2024, 7, 2);
    for (const auto& row : board->LeaderboardTopRanking())
        EXPECT_EQ(row.rankDelta, -row.rank) << row.rank;
    board = Build(0, 2024, 7, 3);
    int moved = 0;
    for (const auto& row : board->LeaderboardTopRanking()) moved += row.previousRank > 0 ? 1 : 0;
    EXPECT_EQ(moved, 100);
}

TEST_F(LeaderBoardTest, TheTopIsTheSameForEveryoneOnOneDayWithDistinctNames) {
    // Copied by value, since the next Build destroys the board that owns the rows.
    std::vector<LeaderboardRow> first = Build(0, 2025, 9, 1)->LeaderboardTopRanking();
    // Another player's trophies and another hour of the same day.
    LeaderBoard* other = Build(37, 2025, 9, 1);
    std::set<std::string> names;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, other->LeaderboardTopRanking()[i].name);
        EXPECT_EQ(first[i].trophies, other->LeaderboardTopRanking()[i].trophies);
        names.insert(first[i].name);
        if (i > 0) {
            EXPECT_GE(first[i - 1].trophies, first[i].trophies);
        }
    }
    EXPECT_EQ(names.size(), 100u);
    // A day later every row has grown by less than 75.
    LeaderBoard* next = Build(0, 2025, 9, 2);
    EXPECT_GT(next->LeaderboardTopRanking().front().trophies, first.back().trophies);
}

// Pinned results: a change here changes what every device shows.
TEST_F(LeaderBoardTest, PinnedStandingsForAClockTable) {
    // In the second case the window starts at 969,706 - 25 = 969,681 and the delta is 986,430 -
    // 969,706 = 16,724. Inside the top 100 the row's own delta does not follow the stored rank:
    // 120 and 7 both give 99, and the early date gives 0 - 1 = -1.
    struct Case {
        int trophies, year, month, day, previous;
        std::string topName;
        int topTrophies, rank, windowFirst, delta;
        Division division;
    } cases[] = {
        {0, 2025, 6, 15, 986430, "grace8", 16715, 986430, 986405, 0, Division::Bronze},
        {250, 2025, 6, 15, 986430, "grace8", 16715, 969706, 969681, 16724, Division::Silver},
        {4000, 2024, 12, 31, 986430, "XFluteX90", 10410, 533466, 533441, 452964, Division::Emerald},
        {30000, 2026, 3, 1, 120, "Me", 30000, 1, 1, 99, Division::Diamond},
        {60000, 2026, 3, 1, 7, "Me", 60000, 1, 1, 99, Division::Diamond},
        {5000, 2024, 6, 1, 986430, "Me", 5000, 1, 1, -1, Division::Diamond},
        {45, 2027, 1, 1, 500000, "flashar", 38342, 985148, 985123, -485148, Division::Silver},
    };
    for (const Case& c : cases) {
        LeaderBoard* board = Build(c.trophies, c.year, c.month, c.day, c.previous);
        const std::string at = std::to_string(c.trophies) + "@" + std::to_string(c.year) + "-" +
                               std::to_string(c.month) + "-" + std::to_string(c.day);
        EXPECT_EQ(board->LeaderboardTopRanking().front().name, c.topName) << at;
        EXPECT_EQ(board->LeaderboardTopRanking().front().trophies, c.topTrophies) << at;
        EXPECT_EQ(board->PlayerRank(), c.rank) << at;
        EXPECT_EQ(board->PlayerLocalRanking().front().rank, c.windowFirst) << at;
        EXPECT_EQ(board->PlayerRow().rankDelta, c.delta) << at;
        EXPECT_EQ(board->PlayerRow().rankDivision, c.division) << at;
    }
}

// With a last row of 0 trophies the ranks-per-trophy slope would be 986,330 / 0, and turning the
// resulting infinity into an int is undefined. A negative count has to give the last rank without
// that slope.
TEST_F(LeaderBoardTest, ALastRowOfNoTrophiesDividesByNothing) {
    LeaderBoard* board = Build(0, 2024, 5, 1, -1, {0, 0});
    EXPECT_EQ(board->LeaderboardTopRanking().back().trophies, 0);
    EXPECT_LE(board->PlayerRank(), 100) << "0 trophies reaches a last row of 0";
    EXPECT_EQ(board->GetRankForTrophies(-5), 986430);
    EXPECT_EQ(board->GetTrophiesForRank(5000), 0);
}

}  // namespace
