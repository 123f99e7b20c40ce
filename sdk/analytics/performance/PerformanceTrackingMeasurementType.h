#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

// What a performance sample measured: a fixed interval, one scene, or a window the game
// named.
enum class PerformanceTrackingMeasurementType : int32_t {
    IntervalBased = 0,
    SceneBased = 1,
    Custom = 2
};

}  // namespace Zantry::Moxel::Internal::Analytics
