#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Ads {

// Interstitial pacing and the two rewarded-replacement switches: a remote-configuration
// record, and the shape of the settings' local values.
struct AdFrequencyConfiguration {
    int32_t cumulativeDelayInSecondsBeforeFirstInterstitialAd = -1;
    int32_t delayInSecondsBeforeFirstInterstitialAd = 30;
    int32_t delayInSecondsBeforeSessionFirstInterstitialAd = -1;
    int32_t delayInSecondsBetweenInterstitialAds = 30;
    int32_t maxGamesBetweenInterstitialAds = 3;
    int32_t delayInSecondsBetweenRewardedVideoAndInterstitial = 5;
    bool enableReplaceRewardedIfInterstitialCpmHigher = false;
    bool enableReplaceRewardedIfNotLoaded = false;

    bool operator==(const AdFrequencyConfiguration&) const = default;
    // One labelled value per line, for the log.
    std::string ToString() const;
};

ENGINE_RECORD(AdFrequencyConfiguration, cumulativeDelayInSecondsBeforeFirstInterstitialAd,
              delayInSecondsBeforeFirstInterstitialAd,
              delayInSecondsBeforeSessionFirstInterstitialAd, delayInSecondsBetweenInterstitialAds,
              maxGamesBetweenInterstitialAds, delayInSecondsBetweenRewardedVideoAndInterstitial,
              enableReplaceRewardedIfInterstitialCpmHigher, enableReplaceRewardedIfNotLoaded)

}  // namespace Zantry::Moxel::Internal::Ads
