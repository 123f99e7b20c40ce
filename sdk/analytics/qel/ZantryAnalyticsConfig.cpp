/*
 * Keeps the process-wide settings in function-local statics, built on first use and handed out as
 * mutable references, and derives the gateway address from the deployment's pattern on each call.
 */
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"

#include "sdk/startup/settings/EnvironmentSettings.h"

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

ZantryAnalyticsConfig::Deployment& ZantryAnalyticsConfig::GetDeployment() {
    static Deployment deployment;
    return deployment;
}

std::string ZantryAnalyticsConfig::GatewayUrl() {
    const std::string& pattern = GetDeployment().gatewayUrlPattern;
    // An empty pattern returns before the environment settings are consulted.
    if (pattern.empty()) return {};
    return EnvironmentSettings::GetAnalyticsURL(pattern);
}

// Assigns in place, so references taken earlier stay valid and see the cleared values.
void ZantryAnalyticsConfig::Reset() {
    Config().reset();
    IsLocalTimestampEnabled() = false;
    GetBindings() = Bindings();
    GetDeployment() = Deployment();
}

}  // namespace Zantry::Moxel::Internal::Analytics
