#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

enum class ImpressionAdUnitFormat : int32_t { RewardedVideo = 0, Interstitial = 1, Banner = 2 };

}  // namespace Zantry::Moxel::Internal::Analytics
