/*
 * Turns a letter into an avatar index: with max 10, 'z' gives 25 % 10 = 5.
 */
#include "game/match/modes/AvatarLetters.h"

#include <algorithm>
#include <cctype>

int AvatarLetters::GetIndex(char letter, int max) {
    int i = std::tolower(static_cast<unsigned char>(letter)) - 97;
    if (i > max && max > 0) i %= max;
    return std::clamp(i, 0, std::max(max, 0));
}
