#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Ads {

// The audio-ad settings, remote or from the settings asset. No defaults of its own: a
// missing value is 0, false or empty.
struct AudioAdConfig {
    // "main" or "main/fallback"; trimmed and lower-cased before use.
    std::string adNetwork;
    // An attempt every this many game starts; 0 switches audio ads off.
    int32_t gameStartTriggerFrequency = 0;
    // Seconds of real time between the starts of two shown audio ads.
    int32_t coolDownBetweenAudioAds = 0;
    bool killWhenFsOrRvStarts = false;
    bool killWhenGameFinishes = false;
    // Seconds over all sessions before the first audio ad ever; below 1: none.
    int32_t firstAudioAdGracePeriod = 0;
    // Seconds in each later session before its first audio ad; below 1: none.
    int32_t nextAudioAdGracePeriod = 0;
    // Shown by the debugger only.
    int32_t closePopupCappingPerSession = 0;
    int32_t closePopupFrequencyPerImpression = 0;
};

ENGINE_RECORD(AudioAdConfig, adNetwork, gameStartTriggerFrequency, coolDownBetweenAudioAds,
              killWhenFsOrRvStarts, killWhenGameFinishes, firstAudioAdGracePeriod,
              nextAudioAdGracePeriod, closePopupCappingPerSession,
              closePopupFrequencyPerImpression)

// The AudioMob SDK's key and ad unit, per platform in the settings asset and optionally
// remote (non-empty remote values win).
struct AudioMobConfig {
    std::string apiKey;
    std::string adUnit;
};

ENGINE_RECORD(AudioMobConfig, apiKey, adUnit)

// Registers both under their full names for remote configuration.
void RegisterAudioAdsRecordTypes();

}  // namespace Zantry::Moxel::Internal::Ads
