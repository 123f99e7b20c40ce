/*
 * Builds two simulated rankings when the component awakes: a top list and a window of ranks around
 * the player. The top list is replayed day by day from a fixed seed, so nothing of it needs
 * storing, and its last row anchors the straight line that converts between trophies and ranks
 * further down. The window uses that line, and so must be built second. Both generators seed the
 * shared random generator for repeatable draws and reseed it from the clock when done, so the
 * order and number of draws are part of the result.
 */
#include "game/match/modes/LeaderBoard.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/nicknames/LocalDateTime.h"
#include "game/nicknames/PlayerName.h"
#include "game/shell/PlayerInfos.h"

// The names are indexed by the enum's numeric value, so their order must follow it; a value
// outside 0 to 7 reads as Bronze.
const char* DivisionName(Division division) {
    static constexpr const char* kNames[] = {"Bronze",  "Silver", "Gold",     "Platinum",
                                             "Emerald", "Ruby",   "Sapphire", "Diamond"};
    const int i = static_cast<int>(division);
    return i >= 0 && i < 8 ? kNames[i] : "Bronze";
}

namespace {

// The function object is allocated once and never freed, so it can still be called while other
// statics are being destroyed.
std::function<int64_t()>& TicksSource() {
    static auto* source = new std::function<int64_t()>();
    return *source;
}

// Keeps the low 32 bits and drops the rest, so 4294967301 becomes 5; ticks are far too large for
// an int seed.
int32_t Low32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Highest first; rows of equal trophies keep their order so every device agrees.
void SortByTrophies(std::vector<LeaderboardRow>& rows) {
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const LeaderboardRow& a, const LeaderboardRow& b) { return a.trophies > b.trophies; });
}

// Draws a name and removes it from the pool, so no entry is used twice; an exhausted pool gives an
// empty name and makes no draw. The views do not own their text, which is why callers copy it into
// the row.
std::string_view TakeName(std::vector<std::string_view>& pool) {
    if (pool.empty()) return {};
    const int i = Engine::Random::Range(0, static_cast<int>(pool.size()));
    const std::string_view name = pool[static_cast<size_t>(i)];
    pool.erase(pool.begin() + i);
    return name;
}

}  // namespace

void LeaderBoard::SetLocalTicksSource(std::function<int64_t()> source) {
    TicksSource() = std::move(source);
}

// An empty source, the initial state, means the local clock.
int64_t LeaderBoard::NowTicks() {
    const auto& source = TicksSource();
    return source ? source() : LocalDateTime::NowTicks();
}

// For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, so days is 0 and the result
// is 719162 days of ticks.
int64_t LeaderBoard::DateTicks(int year, int month, int day) {
    // Days from 1970-01-01 in the proleptic Gregorian calendar, then from 0001-01-01.
    const int y = month <= 2 ? year - 1 : year;
    // Years run from March here, which puts the leap day last. The division rounds down for
    // negative years too, keeping yoe within 0 to 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t days = static_cast<int64_t>(era) * 146097 + doe - 719468;
    return (days + 719162) * kTicksPerDay;
}

void LeaderBoard::Awake() {
    PlayerInfos* infos = PlayerInfos::Instance();
    playerTrophies = infos ? infos->TournamentTrophies() : 0;
    const int64_t now = NowTicks();
    // Cutting off the time of day leaves midnight, so the seed below holds for the whole day.
    todayDateTimestamp = now - now % kTicksPerDay;
    LogState();

    // Added as unsigned, because a signed overflow would be undefined.
    const int32_t seed = static_cast<int32_t>(static_cast<uint32_t>(playerTrophies) +
                                              static_cast<uint32_t>(Low32(todayDateTimestamp)));
    playerNames = PlayerName::GetMultiplayerNames(kLocalRows, seed);
    topPlayerNames = PlayerName::GetTopLeaderboardNames();
    LogState();

    GenerateTopRanking();
    GeneratePlayerLocalRanking();
    LogState();
}

void LeaderBoard::LogState() const {
    Engine::Debug::Log("Player Trophies: " + std::to_string(playerTrophies) +
                       " - Today Date Timestamp: " + std::to_string(todayDateTimestamp) +
                       " - Last Rank: " + std::to_string(lastRank));
}

void LeaderBoard::GenerateTopRanking() {
    // With the seed fixed, each run draws the same names and starting scores.
    Engine::Random::InitState(Low32(DateTicks(2024, 4, 1)));
    std::vector<std::string_view> pool = topPlayerNames;
    std::vector<LeaderboardRow> rows(kTopRows);
    const int low = static_cast<int>(topRankingInitialScoreRange.first);
    const int high = static_cast<int>(topRankingInitialScoreRange.second);
    for (LeaderboardRow& row : rows) {
        row.name = std::string(TakeName(pool));
        row.trophies = Engine::Random::Range(low, high);
    }

    // Whole days since 1 July 2024: at noon on 4 July this is 3, and the loop runs for d = 0, 1
    // and 2. Before 2 July 2024 it does not run at all.
    const int64_t days = (NowTicks() - DateTicks(2024, 7, 1)) / kTicksPerDay;
    for (int64_t d = 0; d < days; ++d) {
        for (LeaderboardRow& row : rows)
            row.trophies = Engine::Random::Range(row.trophies, row.trophies + kDailyGain);
        // Ranks are noted with one day's gain still to come, after d = 1 when days is 3, so
        // rankDelta shows the movement of the last day.
        if (d == days - 2) {
            SortByTrophies(rows);
            for (size_t i = 0; i < rows.size(); ++i) rows[i].previousRank = static_cast<int>(i) + 1;
        }
    }
    SortByTrophies(rows);

    // The player takes over the lowest row, even on equal trophies, and the new sort moves them up
    // to their place.
    if (playerTrophies >= rows.back().trophies) {
        LeaderboardRow& last = rows.back();
        PlayerInfos* infos = PlayerInfos::Instance();
        last.name = infos ? infos->PlayerName() : std::string();
        last.trophies = playerTrophies;
        last.isPlayer = true;
        SortByTrophies(rows);
    }

    for (size_t i = 0; i < rows.size(); ++i) {
        LeaderboardRow& row = rows[i];
        row.rank = static_cast<int>(i) + 1;
        // Positive means climbed: from rank 5 to rank 3 gives 2.
        row.rankDelta = row.previousRank - row.rank;
        row.rankDivision = GetDivision(row.rank);
        if (!row.isPlayer) continue;
        playerRow = row;
        if (PlayerInfos* infos = PlayerInfos::Instance()) {
            // The saved rank has to be read before the next line overwrites it.
            playerRankDelta = infos->PlayerPreviousRank() - row.rank;
            infos->SetPlayerPreviousRank(row.rank);
        }
    }
    leaderboardTopRanking = std::move(rows);
    Engine::Random::InitState(Low32(NowTicks()));
}

// In the top list the first row not above the count gives the rank, so a tie takes the better one.
// Below it, ranks run linearly from lastRank at 0 trophies to the last row: with lastRank 1000 and
// a last row of rank 100 and 1800 trophies, 600 trophies give 1000 - 0.5 * 600 = 700.
int LeaderBoard::GetRankForTrophies(int trophies) const {
    if (leaderboardTopRanking.empty()) return lastRank;
    const LeaderboardRow& f = leaderboardTopRanking.back();
    if (trophies >= f.trophies) {
        for (const LeaderboardRow& row : leaderboardTopRanking)
            if (row.trophies <= trophies) return row.rank;
        return f.rank;
    }
    // Only reached below a last row of 0 trophies when the count itself is negative.
    if (f.trophies <= 0) return lastRank;
    const float perTrophy = static_cast<float>(lastRank - f.rank) / static_cast<float>(f.trophies);
    return lastRank - static_cast<int>(perTrophy * static_cast<float>(trophies));
}

// The reverse of that line: in the same example rank 700 gives 2 * (1000 - 700) = 600. Ranks
// inside the top list all return the last row's trophies, and the local ranking then replaces such
// rows.
int LeaderBoard::GetTrophiesForRank(int rank) const {
    if (leaderboardTopRanking.empty()) return 0;
    const LeaderboardRow& f = leaderboardTopRanking.back();
    if (rank <= f.rank) return f.trophies;
    const int rankDifference = lastRank - f.rank;
    const float perRank = static_cast<float>(f.trophies) / static_cast<float>(rankDifference);
    const int trophies = static_cast<int>(perRank * static_cast<float>(lastRank - rank));
    Engine::Debug::Log("Rank: " + std::to_string(rank) + " - Trophies: " +
                       std::to_string(trophies) + " - First Rank: " + std::to_string(f.rank) +
                       " - First Trophies: " + std::to_string(f.trophies) +
                       " - Last Rank: " + std::to_string(lastRank) + " - Last Trophies: 0" +
                       " - Rank Difference: " + std::to_string(rankDifference) +
                       " - Trophies Difference: " + std::to_string(f.trophies) +
                       " - Trophies Per Rank: " + FloatText(perRank));
    return trophies;
}

Division LeaderBoard::GetDivision(int rank) const {
    if (rank <= 10) return Division::Diamond;
    // At least 1, so a small lastRank cannot cause a division by zero.
    const int step = std::max(lastRank / (kDivisions - 1), 1);
    return static_cast<Division>(std::clamp(kDivisions - 1 - rank / step, 0, kDivisions - 2));
}

std::string LeaderBoard::GetDivisionIcon(Division division) const {
    const auto i = static_cast<size_t>(division);
    return i < rankDivisionIcons.size() ? rankDivisionIcons[i] : std::string();
}

void LeaderBoard::GeneratePlayerLocalRanking() {
    const int b = GetRankForTrophies(playerTrophies);
    // The same seed as for playerNames, so unchanged trophies give the same names in the same
    // places all day.
    Engine::Random::InitState(static_cast<int32_t>(
        static_cast<uint32_t>(playerTrophies) + static_cast<uint32_t>(Low32(todayDateTimestamp))));
    PlayerInfos* infos = PlayerInfos::Instance();
    std::vector<std::string_view> pool = playerNames;
    // Near the top the window would reach ranks above the first: it shows ranks 1 to 50.
    const int first = std::max(b - kLocalRows / 2, 1);
    std::vector<LeaderboardRow> rows;
    rows.reserve(kLocalRows);
    for (int i = 0; i < kLocalRows; ++i) {
        const int rank = first + i;
        LeaderboardRow row;
        row.trophies = GetTrophiesForRank(rank);
        Engine::Debug::Log("Rank: " + std::to_string(rank) +
                           " - Trophies: " + std::to_string(row.trophies));
        row.rank = rank;
        row.previousRank = rank;
        row.rankDivision = GetDivision(rank);
        // The middle row is the player's: with b = 500 and 50 rows, first is 475 and i = 25 lands
        // on rank 500. A player within kTopRows gets no row here and comes in through the top list
        // copy below.
        if (b > kTopRows && i == kLocalRows / 2) {
            row.name = infos ? infos->PlayerName() : std::string();
            row.trophies = playerTrophies;
            row.previousRank = infos ? infos->PlayerPreviousRank() : lastRank;
            row.rankDelta = row.previousRank - rank;
            row.isPlayer = true;
            playerRow = row;
        } else {
            row.name = std::string(TakeName(pool));
        }
        // Copies the whole top row, so both rankings agree wherever they overlap.
        if (rank <= kTopRows && rank <= static_cast<int>(leaderboardTopRanking.size()))
            row = leaderboardTopRanking[static_cast<size_t>(rank - 1)];
        rows.push_back(std::move(row));
    }
    playerLocalRanking = std::move(rows);
    Engine::Random::InitState(Low32(NowTicks()));
}
