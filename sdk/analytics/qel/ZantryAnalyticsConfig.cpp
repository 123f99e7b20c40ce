#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"

#include "sdk/startup/settings/EnvironmentSettings.h"

#include "QelDeploymentSettings.inc"

namespace Zantry::Moxel::Internal::Analytics {

std::optional<AnalyticsConfig>& ZantryAnalyticsConfig::Config() {
    static std::optional<AnalyticsConfig> config;
    return config;
}

bool& ZantryAnalyticsConfig::IsLocalTimestampEnabled() {
    static bool enabled = false;
    return enabled;
}

ZantryAnalyticsConfig::Bindings& ZantryAnalyticsConfig::GetBindings() {
    static Bindings bindings;
    return bindings;
}

std::string ZantryAnalyticsConfig::GatewayUrl() {
    std::string pattern = GetBindings().gatewayUrlPattern;
    if (pattern.empty()) pattern = QelDeployment::kGatewayUrlPattern;
    if (pattern.empty()) return {};
    return EnvironmentSettings::GetAnalyticsURL(pattern);
}

void ZantryAnalyticsConfig::Reset() {
    Config().reset();
    IsLocalTimestampEnabled() = false;
    GetBindings() = Bindings();
}

}  // namespace Zantry::Moxel::Internal::Analytics
