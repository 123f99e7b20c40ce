#include "sdk/analytics/qel/ZantryAnalyticsPrivacy.h"

#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"

namespace Zantry::Moxel::Internal::Analytics {

std::string ZantryAnalyticsPrivacy::PrivacyPolicyUrl() {
    return ZantryAnalyticsConfig::GetDeployment().privacyPolicyUrl;
}

}  // namespace Zantry::Moxel::Internal::Analytics
