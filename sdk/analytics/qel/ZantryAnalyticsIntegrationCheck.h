#pragma once

#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// Flags remote configuration switched on without QEL analytics: A/B tests need QEL.
class ZantryAnalyticsIntegrationCheck {
public:
    struct Message {
        std::string type;  // "ERROR"
        std::string text;
    };

    static std::optional<Message> Check(bool useRemoteConfig, bool useZantryAnalytics);
    // From the SDK settings; none without settings.
    static std::optional<Message> Check();
};

}  // namespace Zantry::Moxel::Internal::Analytics
