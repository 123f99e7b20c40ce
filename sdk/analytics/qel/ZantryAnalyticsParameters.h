#pragma once

#include <string>

#include "sdk/analytics/qel/QelSessionInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

struct AnalyticsSettings;

// What the hub hands each QEL provider: the analytics settings' switches and the saved
// debugging proxy.
struct ZantryAnalyticsParameters {
    bool UseZantryOrvel = false;
    bool UseZantryAnalytics = false;
    std::string ProxyServer;

    // From the analytics settings and the saved proxy choice.
    static ZantryAnalyticsParameters FromSettings(const AnalyticsSettings& settings);
    // A copy of the session keeper's current session.
    static QelSessionInfo GetSessionInfo();
};

}  // namespace Zantry::Moxel::Internal::Analytics
