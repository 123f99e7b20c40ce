#pragma once

#include <algorithm>

// A portrait index from a letter of a nickname, as the duel and the leaderboard draw
// simulated players: 'a' is 0, letters past `max` wrap modulo `max`, anything else is
// clamped into 0..max.
inline int AvatarLetterIndex(char letter, int max) {
    const char lower =
        (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
    int i = static_cast<unsigned char>(lower) - 97;
    if (max > 0 && i > max) i = i % max;
    return std::clamp(i, 0, std::max(0, max));
}
