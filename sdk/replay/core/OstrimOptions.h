#pragma once

#include <optional>
#include <string>

namespace OstrimCore {

// What the caller asks of the replay session. Out-of-range values are brought into range
// by Clamp; the session keeps only clamped copies.
struct OstrimOptions {
    static constexpr int FpsDefault = 15;
    static constexpr int FpsMin = 1;
    static constexpr int FpsMax = 30;
    static constexpr int ShortSideDefault = 720;
    static constexpr int ShortSideMin = 240;
    static constexpr int ShortSideMax = 1080;
    static constexpr int MaxDurationDefault = 1800;
    static constexpr int MaxDurationMin = 1;
    static constexpr int MaxDurationMax = 1800;
    static constexpr int MaxDiskMbDefault = 1024;
    static constexpr int MaxDiskMbMin = 1;
    static constexpr int MaxDiskMbMax = 1024;

    bool SessionReplayEnabled = false;
    int Fps = FpsDefault;
    // Pixels of the video's shorter side; kept even.
    int ShortSide = ShortSideDefault;
    // Seconds.
    int MaxDuration = MaxDurationDefault;
    int MaxDiskMb = MaxDiskMbDefault;
    bool WifiOnly = false;
    bool AllowBackground = true;
    // Base address of the replay configuration service; none for the built-in one.
    std::optional<std::string> ConfigUrl;

    // A clamped copy; `options` is left as it is. A null input gives the defaults.
    static OstrimOptions Clamp(const OstrimOptions& options);
    static OstrimOptions Clamp(const OstrimOptions* options);
};

}  // namespace OstrimCore
