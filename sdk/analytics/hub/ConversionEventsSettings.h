#pragma once

#include <cstdint>
#include <vector>

#include "engine/storage/Record.h"
#include "sdk/analytics/hub/ConversionAdEventInfo.h"
#include "sdk/analytics/hub/ConversionEventInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// The conversion events of ad shows declared in the analytics settings.
struct ConversionEventsSettings {
    bool UseConversionEvents = false;
    int32_t DaysUntilExpiration = 0;
    std::vector<ConversionAdEventInfo> AdEvents;
    std::vector<ConversionEventInfo> UnknownEvents;
};
ENGINE_RECORD(ConversionEventsSettings, UseConversionEvents, DaysUntilExpiration, AdEvents,
              UnknownEvents)

}  // namespace Zantry::Moxel::Internal::Analytics
