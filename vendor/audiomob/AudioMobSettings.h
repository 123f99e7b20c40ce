#pragma once

#include <string>

#include "vendor/audiomob/AudioMobTypes.h"

namespace Vendor::AudioMob {

// The SDK's process-wide settings. Thread-safe.
class AudioMobSettings {
public:
    static void SetApiKey(std::string key);
    static std::string ApiKey();
    static void SetLoggingMode(LoggingMode mode);
    static LoggingMode GetLoggingMode();
    static void Reset();
};

// What the stand-in does with a play request, as a test or the deployment's asset
// "AudioMobPluginSettings" scripts it. Thread-safe.
struct AudioMobScript {
    // False: the request finds no ad (RequestFailed).
    bool fill = true;
    // True: the ad is paid for, then its playback fails.
    bool playbackFails = false;
    // True: the player skips it after skipAfterSeconds.
    bool skip = false;
    float skipAfterSeconds = 5.0f;
    // Length of an ad in real seconds.
    float durationSeconds = 30.0f;
    // Per thousand impressions.
    float ecpm = 2.5f;

    static constexpr const char* ResourceName = "AudioMobPluginSettings";
    static AudioMobScript Current();
    static void Set(const AudioMobScript& script);
    static void Reset();
    // No asset keeps the current script; an unreadable one is logged and changes nothing.
    static void LoadFromResources();
};

}  // namespace Vendor::AudioMob
