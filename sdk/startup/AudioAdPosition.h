#pragma once

#include <cstdint>

namespace Zantry::Moxel {

// A screen position for an audio ad.
enum class AudioAdPosition : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    CenterLeft = 3,
    Centered = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};

}  // namespace Zantry::Moxel
