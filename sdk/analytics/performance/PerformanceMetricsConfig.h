#pragma once

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Analytics {

// Remote configuration of the periodic performance samples.
struct PerformanceMetricsConfig {
    bool active = true;
    float period = 30.0f;
    bool enableThermalState = true;
};
ENGINE_RECORD(PerformanceMetricsConfig, active, period, enableThermalState)

}  // namespace Zantry::Moxel::Internal::Analytics
