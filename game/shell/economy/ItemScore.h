#pragma once

#include <vector>

// An item's contribution to the player's power: today one score, the stat value.
struct ItemScore {
    std::vector<float> scores;
    std::vector<bool> hasBoosts;
    // Integer part of the mean of the scores.
    int totalScore = 0;
};
