#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Ads {

// The ad unit ids of one mediation. The second units serve the bid-floor loads.
struct AdUnits {
    enum class AdUnit : int32_t {
        Banner = 0,
        Interstitial = 1,
        RewardedVideo = 2,
        NeftaInterstitial = 3,
        NeftaRewardedVideo = 4
    };

    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedVideoAdUnit;
    std::string secondInterstitialAdUnit;
    std::string secondRewardedVideoAdUnit;

    // The banner, interstitial and rewarded units are all empty (second units not counted).
    bool IsEmpty() const;
    // The non-empty units in field order.
    std::vector<std::string> ExportToStringList() const;
    std::string ToString() const;
    size_t GetHashCode() const;

    bool operator==(const AdUnits&) const = default;
};

ENGINE_RECORD(AdUnits, bannerAdUnit, interstitialAdUnit, rewardedVideoAdUnit,
              secondInterstitialAdUnit, secondRewardedVideoAdUnit)

}  // namespace Zantry::Moxel::Internal::Ads

template <>
struct std::hash<Zantry::Moxel::Internal::Ads::AdUnits> {
    size_t operator()(const Zantry::Moxel::Internal::Ads::AdUnits& units) const {
        return units.GetHashCode();
    }
};
