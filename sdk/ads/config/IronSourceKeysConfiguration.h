#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Ads {

// Replacement values for the ironSource key record; empty texts change nothing.
struct IronSourceKeysConfiguration {
    std::string appKey;
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedVideoAdUnit;
};

ENGINE_RECORD(IronSourceKeysConfiguration, appKey, bannerAdUnit, interstitialAdUnit,
              rewardedVideoAdUnit)

}  // namespace Zantry::Moxel::Internal::Ads
