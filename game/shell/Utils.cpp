/*
 * Builds short display text by joining or choosing fixed pieces, with no state kept between calls.
 */
#include "game/shell/Utils.h"

std::string Utils::TimeSpanToText(Engine::TimeSpan timeSpan, bool showSeconds, bool showMinutes) {
    std::string text;
    const int hours = timeSpan.Hours();
    const int minutes = timeSpan.Minutes();
    if (hours > 0) text += std::to_string(hours) + "h ";
    if (minutes > 0 && (showMinutes || hours == 0)) text += std::to_string(minutes) + "m";
    if (showSeconds) {
        const int seconds = timeSpan.Seconds();
        // The sign is written ahead of the zero padding, so -5 seconds becomes " -05s"; padding
        // the signed number itself would put the zero before the minus.
        const int magnitude = seconds < 0 ? -seconds : seconds;
        text += seconds < 0 ? " -" : " ";
        if (magnitude < 10) text += "0";
        text += std::to_string(magnitude) + "s";
    }
    return text;
}

std::string Utils::RankSuffix(int rank) {
    switch (rank) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}
