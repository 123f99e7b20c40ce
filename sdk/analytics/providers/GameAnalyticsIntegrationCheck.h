#pragma once

#include <vector>

#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/analytics/hub/IntegrationCheckMessage.h"

namespace Zantry::Moxel::Internal::Analytics {

// Flags GameAnalytics keys the analytics settings leave half set (Android) or missing (iOS).
// Nothing when the settings exclude GameAnalytics from the build.
class GameAnalyticsIntegrationCheck {
public:
    static constexpr const char* kMissingIosKeys =
        "ZantryMoxel Settings is missing iOS GameAnalytics keys";
    static constexpr const char* kHalfAndroidKeys =
        "ZantryMoxel Settings needs both Android game and secret keys! Leave both fields empty "
        "to disable Android analytics";

    static std::vector<IntegrationCheckMessage> Check(const AnalyticsSettings& settings);
};

}  // namespace Zantry::Moxel::Internal::Analytics
