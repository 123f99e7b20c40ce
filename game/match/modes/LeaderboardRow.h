#pragma once

#include <string>

enum class Division { Bronze, Silver, Gold, Platinum, Emerald, Ruby, Sapphire, Diamond };

// One line of the simulated leaderboard.
struct LeaderboardRow {
    std::string name;
    int trophies = 0;
    int rank = 0;  // 1 for the best
    int previousRank = 0;
    int rankDelta = 0;  // previousRank - rank: positive moved up
    bool isPlayer = false;
    Division rankDivision = Division::Bronze;
};

const char* DivisionName(Division division);
