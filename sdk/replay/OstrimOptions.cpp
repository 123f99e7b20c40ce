/*
 * Builds a bounded copy of the options, moving numbers to the nearest limit instead of rejecting
 * them; an option not copied in Clamp keeps its default.
 */
#include "sdk/replay/OstrimOptions.h"

#include <algorithm>

namespace OstrimCore {

namespace {
std::optional<std::string> TrimmedOrNone(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const auto begin = text->find_first_not_of(" \t\r\n\f\v");
    // Text of nothing but whitespace counts as absent.
    if (begin == std::string::npos) return std::nullopt;
    const auto end = text->find_last_not_of(" \t\r\n\f\v");
    return text->substr(begin, end - begin + 1);
}
}  // namespace

OstrimOptions OstrimOptions::Clamp(const OstrimOptions& options) {
    OstrimOptions out;
    out.SessionReplayEnabled = options.SessionReplayEnabled;
    out.Fps = std::clamp(options.Fps, FpsMin, FpsMax);
    int side = std::clamp(options.ShortSide, ShortSideMin, ShortSideMax);
    // Rounds an odd side down to even, so 721 within the range becomes 720. The max below restores
    // the lower limit should rounding pass it.
    side -= side % 2;
    out.ShortSide = std::max(side, ShortSideMin);
    out.MaxDuration = std::clamp(options.MaxDuration, MaxDurationMin, MaxDurationMax);
    out.MaxDiskMb = std::clamp(options.MaxDiskMb, MaxDiskMbMin, MaxDiskMbMax);
    out.WifiOnly = options.WifiOnly;
    out.AllowBackground = options.AllowBackground;
    out.ConfigUrl = TrimmedOrNone(options.ConfigUrl);
    return out;
}

}  // namespace OstrimCore
