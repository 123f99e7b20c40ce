/*
 * Carries one snapshot of frame statistics to its reader, with 0 for whatever was not filled in.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

// What a frame counter measured.
struct ContinuousMetrics {
    float Duration = 0;
    float MinFps = 0;
    float MaxFps = 0;
    float AvgFps = 0;
    // Variance of the per-frame rates, in fps squared.
    float VarFps = 0;
    int32_t BadFrames = 0;
    int32_t TerribleFrames = 0;
    int32_t LowMemoryWarnings = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
