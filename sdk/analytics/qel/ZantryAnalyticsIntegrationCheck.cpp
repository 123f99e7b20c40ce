#include "sdk/analytics/qel/ZantryAnalyticsIntegrationCheck.h"

#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Analytics {

std::optional<ZantryAnalyticsIntegrationCheck::Message> ZantryAnalyticsIntegrationCheck::Check(
    bool useRemoteConfig, bool useZantryAnalytics) {
    if (!useRemoteConfig || useZantryAnalytics) return std::nullopt;
    return Message{
        "ERROR",
        "ZantryAnalytics must be activated via ZantryGaldor for RemoteConfig AB Tests to "
        "work. Please contact Zantry if you believe this is a mistake."};
}

std::optional<ZantryAnalyticsIntegrationCheck::Message> ZantryAnalyticsIntegrationCheck::Check() {
    const auto settings = ZantrySettings::Get();
    if (!settings) return std::nullopt;
    return Check(settings->UseRemoteConfig(), settings->UseZantryAnalytics());
}

}  // namespace Zantry::Moxel::Internal::Analytics
