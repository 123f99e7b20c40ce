#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Ads {

// The interstitial pacing as the controllers and the ads debugger use it.
class IAdDisplayConditions {
public:
    virtual ~IAdDisplayConditions() = default;
    virtual bool AreInterstitialConditionsMet() = 0;
    // An interstitial show ended; `shown` tells whether the ad was shown.
    virtual void InterstitialDisplayed(bool shown) = 0;
    // A rewarded show (or an interstitial in its place) ended.
    virtual void RewardedVideoDisplayed(bool completed) = 0;
    virtual std::string GetInterstitialConditionStatusString() = 0;
    virtual std::string GetInterstitialConditionTimeString() = 0;
    virtual std::string GetInterstitialConditionString() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
