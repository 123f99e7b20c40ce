#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Ads {

// The Google Mobile Ads key record of the settings.
struct AdMobKeys {
    // Empty or "off": no banner.
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedVideoAdUnit;

    bool HasBannerAdUnit() const { return !bannerAdUnit.empty() && bannerAdUnit != "off"; }
};

ENGINE_RECORD(AdMobKeys, bannerAdUnit, interstitialAdUnit, rewardedVideoAdUnit)

}  // namespace Zantry::Moxel::Internal::Ads
