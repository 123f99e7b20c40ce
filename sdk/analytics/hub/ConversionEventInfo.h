#pragma once

#include <string>

#include "engine/storage/Record.h"
#include "sdk/analytics/hub/ConversionEventName.h"

namespace Zantry::Moxel::Internal::Analytics {

// One declared conversion event of the analytics settings.
struct ConversionEventInfo {
    std::string AdjustEventToken;
    ConversionEventName Name = ConversionEventName::Unknown;
    // The declaration text it was built from ("RV/3/abc123").
    std::string OriginalData;
};
ENGINE_RECORD(ConversionEventInfo, AdjustEventToken, Name, OriginalData)

}  // namespace Zantry::Moxel::Internal::Analytics
