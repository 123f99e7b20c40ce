#pragma once

#include <string>

#include "engine/storage/TimeSpan.h"

// Small text helpers of the game.
class Utils {
public:
    Utils() = delete;

    // "1h 5m 09s": hours (0 to 23; whole days are not shown) when above 0, then minutes when
    // above 0 and (showMinutes or no hours), then with showSeconds " " and two-digit
    // seconds.
    static std::string TimeSpanToText(Engine::TimeSpan timeSpan, bool showSeconds,
                                      bool showMinutes);
    // "st", "nd", "rd" for 1 to 3, else "th".
    static std::string RankSuffix(int rank);
};
