#pragma once

namespace Zantry::Moxel::Internal::Ads {

// The two switches of showing an interstitial in place of a rewarded video, fixed once per
// ads start.
struct InterstitialReplaceRewardedConfig {
    bool EnableReplaceRewardedIfNotLoaded = false;
    bool EnableReplaceRewardedOnCpm = false;

    bool IsEnabled() const {
        return EnableReplaceRewardedIfNotLoaded || EnableReplaceRewardedOnCpm;
    }
};

}  // namespace Zantry::Moxel::Internal::Ads
