#pragma once

#include <cstdint>

#include "engine/storage/Record.h"
#include "sdk/analytics/hub/ConversionEventInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// A conversion event reached when the given count of ads of its format was watched.
struct ConversionAdEventInfo : ConversionEventInfo {
    int32_t TargetNumberAdsWatched = 0;
};
ENGINE_RECORD_DERIVED(ConversionAdEventInfo, ConversionEventInfo, TargetNumberAdsWatched)

}  // namespace Zantry::Moxel::Internal::Analytics
