/*
 * Gives the states of the audio ad fixed integer values, 0 to 7, with Disabled as the zero value.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Ads {

enum class AudioAdState : int32_t {
    Disabled = 0,
    ShowingAd = 1,
    PositionConfigMissing = 2,
    LoadingAd = 3,
    TooEarly = 4,
    Ready = 5,
    Misconfigured = 6,
    SilentOrBelowVolumeThreshold = 7
};

}  // namespace Zantry::Moxel::Internal::Ads
