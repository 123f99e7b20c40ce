#pragma once

#include <cstdint>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Analytics {

// Remote configuration of the memory telemetry; off unless the configuration enables it.
struct LowMemoryTrackerConfiguration {
    bool enabled = false;
    float crashKeyRefreshIntervalSeconds = 5.0f;
    float recoveryDropRatio = 0.1f;
    int64_t maxStickyWindowMs = 300000;
};
ENGINE_RECORD(LowMemoryTrackerConfiguration, enabled, crashKeyRefreshIntervalSeconds,
              recoveryDropRatio, maxStickyWindowMs)

}  // namespace Zantry::Moxel::Internal::Analytics
