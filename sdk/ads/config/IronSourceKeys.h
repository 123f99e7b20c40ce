#pragma once

#include <string>

#include "engine/storage/Record.h"
#include "sdk/ads/config/IronSourceKeysConfiguration.h"

namespace Zantry::Moxel::Internal::Ads {

// The ironSource key record of the settings (no ironSource mediation is in this build).
struct IronSourceKeys {
    std::string appKey;
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedVideoAdUnit;

    // The app key, interstitial unit or rewarded unit is empty.
    bool IsAnyKeyNotFilled() const {
        return appKey.empty() || interstitialAdUnit.empty() || rewardedVideoAdUnit.empty();
    }
    bool HasBannerAdUnit() const { return !bannerAdUnit.empty() && bannerAdUnit != "off"; }
    // Copies each non-empty value of the configuration; nothing for none.
    void UpdateKeys(const IronSourceKeysConfiguration* config) {
        if (!config) return;
        if (!config->appKey.empty()) appKey = config->appKey;
        if (!config->bannerAdUnit.empty()) bannerAdUnit = config->bannerAdUnit;
        if (!config->interstitialAdUnit.empty()) interstitialAdUnit = config->interstitialAdUnit;
        if (!config->rewardedVideoAdUnit.empty()) rewardedVideoAdUnit = config->rewardedVideoAdUnit;
    }
};

ENGINE_RECORD(IronSourceKeys, appKey, bannerAdUnit, interstitialAdUnit, rewardedVideoAdUnit)

}  // namespace Zantry::Moxel::Internal::Ads
