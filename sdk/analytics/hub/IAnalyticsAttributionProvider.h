#pragma once

#include <optional>

#include "sdk/analytics/hub/AttributionData.h"

namespace Zantry::Moxel::Internal::Analytics {

// A provider that knows the install's attribution.
class IAnalyticsAttributionProvider {
public:
    virtual ~IAnalyticsAttributionProvider() = default;
    virtual std::optional<AttributionData> GetAttributionData() = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
