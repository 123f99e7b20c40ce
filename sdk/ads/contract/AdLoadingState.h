#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Ads {

// The state of a format adapter or of a format controller.
enum class AdLoadingState : int32_t {
    NotInitialized = 0,
    Initialized = 1,
    Loading = 2,
    Loaded = 3,
    Failed = 4
};

}  // namespace Zantry::Moxel::Internal::Ads
