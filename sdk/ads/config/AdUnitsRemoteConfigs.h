#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Ads {

// Remote-configuration record: ad units that replace the settings' ones when not empty.
struct AdUnitsRemoteConfigs {
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedVideoAdUnit;
};

ENGINE_RECORD(AdUnitsRemoteConfigs, bannerAdUnit, interstitialAdUnit, rewardedVideoAdUnit)

}  // namespace Zantry::Moxel::Internal::Ads
