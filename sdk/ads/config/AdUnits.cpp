/*
 * Gives the set of ad unit ids its emptiness check, list, log text and hash, walking the fields in
 * declaration order.
 */
#include "sdk/ads/config/AdUnits.h"

namespace Zantry::Moxel::Internal::Ads {

bool AdUnits::IsEmpty() const {
    return bannerAdUnit.empty() && interstitialAdUnit.empty() && rewardedVideoAdUnit.empty();
}

std::vector<std::string> AdUnits::ExportToStringList() const {
    std::vector<std::string> out;
    // Goes through pointers, so only the units that are kept get copied.
    for (const std::string* unit : {&bannerAdUnit, &interstitialAdUnit, &rewardedVideoAdUnit,
                                    &secondInterstitialAdUnit, &secondRewardedVideoAdUnit})
        if (!unit->empty()) out.push_back(*unit);
    return out;
}

std::string AdUnits::ToString() const {
    return "BannerAdUnit: " + bannerAdUnit + " \n InterstitialAdUnit: " + interstitialAdUnit +
           " \n RewardedVideoAdUnit: " + rewardedVideoAdUnit +
           " \nNeftaInterstitialAdUnit: " + secondInterstitialAdUnit +
           " \n NeftaRewardedVideoAdUnit: " + secondRewardedVideoAdUnit + " \n";
}

size_t AdUnits::GetHashCode() const {
    // Covers the same five fields as operator==, so equal sets hash alike; a field added to one
    // belongs in the other. The multiplication makes position count, and overflow simply wraps.
    size_t hash = 17;
    for (const std::string* unit : {&bannerAdUnit, &interstitialAdUnit, &rewardedVideoAdUnit,
                                    &secondInterstitialAdUnit, &secondRewardedVideoAdUnit})
        hash = hash * 31 + std::hash<std::string>{}(*unit);
    return hash;
}

}  // namespace Zantry::Moxel::Internal::Ads
