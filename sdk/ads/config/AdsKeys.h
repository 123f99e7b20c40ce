#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/storage/Record.h"
#include "sdk/ads/config/AdUnits.h"
#include "sdk/ads/config/AdUnitsRemoteConfigs.h"

namespace Zantry::Moxel::Internal::Ads {

// The MAX key record of the settings. The units in effect are chosen by InitAdUnits.
struct AdsKeys {
    Ads::AdUnits maxAdsAdUnits;
    // Used while the session count is at most the threshold.
    Ads::AdUnits maxAdsSecondaryAdUnits;
    int32_t sessionCountThreshold = 0;
    std::string maxSdkKey;
    bool enableFakeAds = false;
    bool enableFakeInterstitialAds = false;
    bool enableFakeRewardedVideoAds = false;

    const Ads::AdUnits& AdUnits() const { return _adUnits; }
    const std::string& BannerAdUnit() const { return _adUnits.bannerAdUnit; }
    const std::string& InterstitialAdUnit() const { return _adUnits.interstitialAdUnit; }
    const std::string& RewardedVideoAdUnit() const { return _adUnits.rewardedVideoAdUnit; }
    bool HasBannerKey() const { return !BannerAdUnit().empty(); }
    bool HasInterstitialKey() const { return !InterstitialAdUnit().empty(); }
    bool HasRewardedVideoKey() const { return !RewardedVideoAdUnit().empty(); }

    // Each of banner, interstitial and rewarded: a non-empty remote unit, else a non-empty
    // secondary unit in early sessions, else the primary unit. The second units stay empty.
    void InitAdUnits(int32_t sessionCount, const AdUnitsRemoteConfigs* remoteConfig);
    // The bid-floor mediation's second units, once it has paired them with the primary ones.
    void SetSecondInterstitialAdUnit(std::string unit) {
        _adUnits.secondInterstitialAdUnit = std::move(unit);
    }
    void SetSecondRewardedVideoAdUnit(std::string unit) {
        _adUnits.secondRewardedVideoAdUnit = std::move(unit);
    }
    std::string ToString() const;

private:
    Ads::AdUnits _adUnits;
};

ENGINE_RECORD(AdsKeys, maxAdsAdUnits, maxAdsSecondaryAdUnits, sessionCountThreshold, maxSdkKey,
              enableFakeAds, enableFakeInterstitialAds, enableFakeRewardedVideoAds)

}  // namespace Zantry::Moxel::Internal::Ads
