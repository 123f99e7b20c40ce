#pragma once

#include <optional>

struct LeagueItem;

// What a league match pays the local player for its rank: coins, experience and league
// trophies, each with its skill's share (Wealth, Learner, Fame) when the skill is learnt.
// Every product is truncated toward zero, so a skill share of a trophy loss deepens it.
struct EndRoundRewards {
    // The current values of the learnt skills; empty for a skill not learnt.
    struct SkillShares {
        std::optional<float> wealth;
        std::optional<float> learner;
        std::optional<float> fame;
    };

    int coins = 0;
    int experience = 0;
    int trophies = 0;  // negative for a loss

    // Ranks 1 to 9; a rank outside is taken as the nearest of them.
    static EndRoundRewards ForLeague(const LeagueItem& league, int rank,
                                     const SkillShares& skills = {});
    static int CoinMultiplier(int rank);
    static int ExperienceMultiplier(int rank);
};
