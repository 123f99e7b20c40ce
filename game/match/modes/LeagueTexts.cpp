/*
 * Formats numbers as strings and computes the share that drives the sliders.
 */
#include "game/match/modes/LeagueTexts.h"

#include <cmath>

#include "engine/storage/NumberFormat.h"

namespace LeagueTexts {

std::string General(float value) {
    return Engine::NumberFormat::ToString(value, "G6", Engine::CultureInfo::InvariantCulture());
}

std::string Whole(float value) {
    return std::to_string(std::lround(value));
}

float Progress(int value, int from, int to) {
    const int span = to - from;
    // From 100 to 300, 150 gives 50 / 200 = 0.25; results are not clamped.
    return static_cast<float>(value - from) / static_cast<float>(span <= 0 ? 10000 : span);
}

}  // namespace LeagueTexts
