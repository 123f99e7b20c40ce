#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Ads {

// Whether, and why, an interstitial is shown in place of a rewarded video.
enum class RewardedReplaceState : int32_t {
    DoNotReplaceRewarded = 0,
    InterstitialCpmHigher = 1,
    RewardedNotLoaded = 2,
    DebugForceFsInsteadOfRv = 3,
};

}  // namespace Zantry::Moxel::Internal::Ads
