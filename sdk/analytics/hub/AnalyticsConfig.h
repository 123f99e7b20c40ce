#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Analytics {

// The QEL pipeline's tunable numbers, a remote-configuration record. The session keeper
// reads the renewal interval.
struct AnalyticsConfig {
    int32_t waitIntervalSeconds = 5;
    int32_t maxNumberOfEventsPerFile = 50;
    std::string enabledEvents;
    int32_t sessionIdRenewalIntervalInSeconds = 300;
    int32_t eventLifeTimeInDays = 7;
    int32_t fileIntervalInSeconds = 300;
};
ENGINE_RECORD(AnalyticsConfig, waitIntervalSeconds, maxNumberOfEventsPerFile, enabledEvents,
              sessionIdRenewalIntervalInSeconds, eventLifeTimeInDays, fileIntervalInSeconds)

}  // namespace Zantry::Moxel::Internal::Analytics
