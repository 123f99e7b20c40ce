#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/match/modes/LeaderboardRow.h"

// The tournament's leaderboard, simulated on the device at every scene load: a top 100 grown
// day by day from a fixed date with a fixed seed (the same on every device for one day), a
// straight-line mapping between trophies and the 986,430 ranks below it, a 50-row window
// around the player, and eight divisions by rank. Only the player's last top-100 rank is
// saved. Uses the shared Engine::Random and leaves it reseeded from the clock.
class LeaderBoard : public Engine::Component {
public:
    static constexpr int kTopRows = 100;
    static constexpr int kLocalRows = 50;
    static constexpr int kDivisions = 8;
    static constexpr int kDailyGain = 75;  // exclusive upper bound of a row's daily draw
    static constexpr int64_t kTicksPerDay = 864'000'000'000;

    std::pair<float, float> topRankingInitialScoreRange{2500, 3000};
    std::vector<std::string> rankDivisionIcons;  // sprites, by division

    int playerTrophies = 0;
    int64_t todayDateTimestamp = 0;  // local midnight, in ticks
    std::vector<LeaderboardRow> playerLocalRanking;
    std::vector<LeaderboardRow> leaderboardTopRanking;
    std::vector<std::string_view> playerNames;
    std::vector<std::string_view> topPlayerNames;
    LeaderboardRow playerRow;
    int playerRankDelta = 0;
    int lastRank = 986430;  // a player with 0 trophies

    void Awake() override;

    int PlayerRank() const { return playerRow.rank; }
    int PlayerRankDelta() const { return playerRankDelta; }
    const std::vector<LeaderboardRow>& PlayerLocalRanking() const { return playerLocalRanking; }
    const std::vector<LeaderboardRow>& LeaderboardTopRanking() const {
        return leaderboardTopRanking;
    }
    const LeaderboardRow& PlayerRow() const { return playerRow; }

    int GetRankForTrophies(int trophies) const;
    int GetTrophiesForRank(int rank) const;
    Division GetDivision(int rank) const;
    std::string GetDivisionIcon(Division division) const;

    void GenerateTopRanking();
    void GeneratePlayerLocalRanking();

    // Ticks (100 ns since 0001-01-01) of a calendar date at midnight.
    static int64_t DateTicks(int year, int month, int day);
    // The local clock in ticks; tests replace it (an empty function restores the real one).
    static void SetLocalTicksSource(std::function<int64_t()> source);
    static int64_t NowTicks();

private:
    void LogState() const;
};
