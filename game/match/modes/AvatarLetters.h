#pragma once

// The simulated players' avatars are picked from the letters of their names: one rule for
// the leaderboard rows and the duel's cards, so one name looks the same everywhere.
struct AvatarLetters {
    // The letter's place in the alphabet (lower-cased, 'a' = 0), wrapped modulo `max` when
    // above it and clamped to 0..max.
    static int GetIndex(char letter, int max);
};
