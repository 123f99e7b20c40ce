/*
 * Names the kinds of ad by fixed 32-bit numbers from 0 to 3.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Ads {

enum class AdFormat : int32_t { Banner = 0, Interstitial = 1, RewardedVideo = 2, AudioAd = 3 };

}  // namespace Zantry::Moxel::Internal::Ads
