#include "sdk/analytics/qel/ZantryAnalyticsParameters.h"

#include "sdk/analytics/hub/AnalyticsSessionManager.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/startup/settings/EnvironmentSettings.h"

namespace Zantry::Moxel::Internal::Analytics {

ZantryAnalyticsParameters ZantryAnalyticsParameters::FromSettings(
    const AnalyticsSettings& settings) {
    ZantryAnalyticsParameters parameters;
    parameters.UseZantryOrvel = settings.useRemoteConfig;
    parameters.UseZantryAnalytics = settings.useZantryAnalytics;
    parameters.ProxyServer = EnvironmentSettings::GetProxyServer();
    return parameters;
}

QelSessionInfo ZantryAnalyticsParameters::GetSessionInfo() {
    const auto& session = AnalyticsSessionManager::Instance().GetSessionInfo();
    return QelSessionInfo{session.id(), session.length(), session.count()};
}

}  // namespace Zantry::Moxel::Internal::Analytics
