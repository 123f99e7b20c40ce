/*
 * Turns the pacing record into the labelled text for the log, with numbers printed as they are,
 * special values such as -1 included.
 */
#include "sdk/ads/config/AdFrequencyConfiguration.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
// Spells the switches as words; std::to_string would print them as 1 and 0.
const char* Flag(bool value) {
    return value ? "True" : "False";
}
}  // namespace

// The cumulative delay comes last although it is the first field, and no line break follows it.
// AdDisplayConditionsTest compares the whole default text, so a changed label or order fails
// there.
std::string AdFrequencyConfiguration::ToString() const {
    return "- delay before first interstitial at the first-ever session: " +
           std::to_string(delayInSecondsBeforeFirstInterstitialAd) +
           "\n- delay before session's first interstitial: " +
           std::to_string(delayInSecondsBeforeSessionFirstInterstitialAd) +
           "\n- delay between interstitials: " +
           std::to_string(delayInSecondsBetweenInterstitialAds) +
           "\n- max games between interstitials: " +
           std::to_string(maxGamesBetweenInterstitialAds) +
           "\n- delay between rewarded video and interstitial: " +
           std::to_string(delayInSecondsBetweenRewardedVideoAndInterstitial) +
           "\n- Replace rewarded with interstitial if FS CPM higher: " +
           Flag(enableReplaceRewardedIfInterstitialCpmHigher) +
           "\n- Replace rewarded with interstitial if RV is not loaded: " +
           Flag(enableReplaceRewardedIfNotLoaded) +
           "\n- Cumulative delay before first interstitial at the first-ever session: " +
           std::to_string(cumulativeDelayInSecondsBeforeFirstInterstitialAd);
}

}  // namespace Zantry::Moxel::Internal::Ads
