/*
 * Plain value types for ad playback: scoped enums with fixed int32_t values, and two small structs
 * for an ad and its price.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Vendor::AudioMob {

enum class AdPlaybackStatus : int32_t {
    RequestFailed = 0,
    PlaybackFailed = 1,
    Started = 2,
    Paused = 3,
    Resumed = 4,
    Skipped = 5,
    Stopped = 6,
    Canceled = 7,
    Finished = 8
};
// Numbered like the first two AdPlaybackStatus values, yet a separate type, so converting between
// them takes a cast.
enum class AdFailureReason : int32_t { RequestFailed = 0, PlaybackFailed = 1 };
enum class AdStatus : int32_t { Idle = 0, Playing = 1, Paused = 2 };
enum class LoggingMode : int32_t { AllLogs = 0, WarningsAndErrors = 1, OnlyErrors = 2, None = 3 };

const char* ToString(AdPlaybackStatus status);
const char* ToString(AdFailureReason reason);

// One ad as the plug-in reports it.
struct AudioAd {
    std::string id;
    std::string adUnitId;
};

// Priced per thousand impressions: 2.5 comes to 0.0025 for one ad.
struct AdEcpm {
    float Value = 0;
};

}  // namespace Vendor::AudioMob
