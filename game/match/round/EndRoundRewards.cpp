/*
 * Turns a finishing rank and a league's base values into coins, experience and trophies. ForLeague
 * clamps the rank first, scales the coin and experience bases by the rank's table entry, places
 * trophies on a line between the league's two ends, and passes each amount through WithShare for
 * its skill. No state is kept between calls.
 */
#include "game/match/round/EndRoundRewards.h"

#include <algorithm>

#include "game/match/round/LeagueItem.h"

namespace {

constexpr int kLastRank = 9;
constexpr int kCoinMultipliers[kLastRank] = {60, 50, 40, 30, 30, 30, 30, 30, 30};
constexpr int kExperienceMultipliers[kLastRank] = {100, 100, 100, 75, 75, 75, 50, 50, 50};

int ClampRank(int rank) {
    return std::clamp(rank, 1, kLastRank);
}
// A missing share and a share of 0 give the same amount. 60 with 0.25 gives 60 + 15 = 75; -7 with
// 0.25 adds -1.75 cut to -1, so -8.
int WithShare(int base, const std::optional<float>& share) {
    return share ? base + static_cast<int>(*share * static_cast<float>(base)) : base;
}

}  // namespace

int EndRoundRewards::CoinMultiplier(int rank) {
    return kCoinMultipliers[ClampRank(rank) - 1];
}

int EndRoundRewards::ExperienceMultiplier(int rank) {
    return kExperienceMultipliers[ClampRank(rank) - 1];
}

EndRoundRewards EndRoundRewards::ForLeague(const LeagueItem& league, int rank,
                                           const SkillShares& skills) {
    rank = ClampRank(rank);
    EndRoundRewards out;
    out.coins =
        WithShare(static_cast<int>(league.coinsReward * static_cast<float>(CoinMultiplier(rank))),
                  skills.wealth);
    out.experience = WithShare(
        static_cast<int>(league.xpReward * static_cast<float>(ExperienceMultiplier(rank))),
        skills.learner);
    // Rank 1 earns trophiesWon, rank 9 trophiesLost, linearly between; the division
    // truncates toward zero.
    const int t =
        league.trophiesLost + ((league.trophiesWon - league.trophiesLost) * (kLastRank - rank)) / 8;
    // The cut falls on the distance from trophiesLost, not on the sum: with 20 and -10, rank 7
    // gives -10 + 60 / 8 = -10 + 7 = -3.
    out.trophies = WithShare(t, skills.fame);
    return out;
}
