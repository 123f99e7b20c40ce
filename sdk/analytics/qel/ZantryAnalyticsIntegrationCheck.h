#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/hub/IntegrationCheckMessage.h"

namespace Zantry::Moxel::Internal::Analytics {

// Flags remote configuration switched on without QEL analytics: A/B tests need QEL.
class ZantryAnalyticsIntegrationCheck {
public:
    using Message = IntegrationCheckMessage;

    static std::optional<Message> Check(bool useRemoteConfig, bool useZantryAnalytics);
    // From the SDK settings; none without settings.
    static std::optional<Message> Check();
};

}  // namespace Zantry::Moxel::Internal::Analytics
