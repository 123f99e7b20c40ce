/*
 * Turns the options a caller passes into a new copy whose numbers lie within the declared ranges
 * and whose URL is trimmed or absent.
 */
#include "sdk/replay/core/OstrimOptions.h"

#include <algorithm>

#include "sdk/replay/core/ReplayText.h"

namespace OstrimCore {

namespace {
std::optional<std::string> TrimmedOrNone(const std::optional<std::string>& text) {
    // An unset URL and one of blanks only end alike as nullopt, so a reader needs a single test
    // for "no URL given".
    if (!text || ReplayText::IsBlank(*text)) return std::nullopt;
    return ReplayText::Trim(*text);
}
}  // namespace

OstrimOptions OstrimOptions::Clamp(const OstrimOptions& options) {
    OstrimOptions out;
    out.SessionReplayEnabled = options.SessionReplayEnabled;
    out.Fps = std::clamp(options.Fps, FpsMin, FpsMax);
    int side = std::clamp(options.ShortSide, ShortSideMin, ShortSideMax);
    // Rounds an odd side down to even: 999 becomes 998, and 241 becomes 240, still within the
    // minimum.
    side -= side % 2;
    out.ShortSide = std::max(side, ShortSideMin);
    out.MaxDuration = std::clamp(options.MaxDuration, MaxDurationMin, MaxDurationMax);
    out.MaxDiskMb = std::clamp(options.MaxDiskMb, MaxDiskMbMin, MaxDiskMbMax);
    out.WifiOnly = options.WifiOnly;
    out.AllowBackground = options.AllowBackground;
    out.ConfigUrl = TrimmedOrNone(options.ConfigUrl);
    return out;
}

OstrimOptions OstrimOptions::Clamp(const OstrimOptions* options) {
    return options ? Clamp(*options) : OstrimOptions();
}

}  // namespace OstrimCore
