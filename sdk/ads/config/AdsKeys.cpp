/*
 * Chooses the ad units in effect from up to three sources and prints the record as text.
 * InitAdUnits has to run before the unit getters have anything to return; it can run again, and
 * each run replaces the earlier choice as a whole.
 */
#include "sdk/ads/config/AdsKeys.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void AdsKeys::InitAdUnits(int32_t sessionCount, const AdUnitsRemoteConfigs* remoteConfig) {
    const bool earlySession = sessionCount <= sessionCountThreshold;
    // Decides for one ad format at a time, so one result can mix sources: with only a remote
    // banner set, the banner is remote while the other two come from the record.
    auto pick = [&](const std::string* remote, const std::string& secondary,
                    const std::string& primary) {
        if (remote && !remote->empty()) return *remote;
        // The threshold itself counts as early: with a threshold of 3, session 3 still takes the
        // secondary unit and session 4 takes the primary one.
        if (earlySession && !secondary.empty()) return secondary;
        return primary;
    };
    // Starting from an empty record clears second units set earlier, so the setters for those must
    // be called after this method.
    Ads::AdUnits units;
    units.bannerAdUnit = pick(remoteConfig ? &remoteConfig->bannerAdUnit : nullptr,
                              maxAdsSecondaryAdUnits.bannerAdUnit, maxAdsAdUnits.bannerAdUnit);
    units.interstitialAdUnit =
        pick(remoteConfig ? &remoteConfig->interstitialAdUnit : nullptr,
             maxAdsSecondaryAdUnits.interstitialAdUnit, maxAdsAdUnits.interstitialAdUnit);
    units.rewardedVideoAdUnit =
        pick(remoteConfig ? &remoteConfig->rewardedVideoAdUnit : nullptr,
             maxAdsSecondaryAdUnits.rewardedVideoAdUnit, maxAdsAdUnits.rewardedVideoAdUnit);
    _adUnits = std::move(units);
}

// Prints the configured records, not the units chosen by InitAdUnits.
std::string AdsKeys::ToString() const {
    return "MaxAdsAdUnits: " + maxAdsAdUnits.ToString() + "\n\n" +
           "Threshold: " + std::to_string(sessionCountThreshold) + "\n\n" +
           "MaxAdsSecondaryAdUnits: " + maxAdsSecondaryAdUnits.ToString() + "\n\n" +
           "MaxAdsSdkKey: " + maxSdkKey + "\n\n" +
           "EnableFakeInEngineAds: " + BoolText(enableFakeAds);
}

}  // namespace Zantry::Moxel::Internal::Ads
