#include "sdk/analytics/qel/ZantryAnalyticsPrivacy.h"

#include <utility>

#include "sdk/startup/privacy/PrivacyUtils.h"

namespace Zantry::Moxel::Internal::Analytics {

ZantryAnalyticsPrivacy::ZantryAnalyticsPrivacy(std::shared_ptr<const AnalyticsSettings> settings)
    : settings_(std::move(settings)) {}

std::string ZantryAnalyticsPrivacy::GetPrivacyPolicyUrl() const {
    return settings_ ? settings_->zantryPrivacyPolicyUrl : std::string();
}

void ZantryAnalyticsPrivacy::Register() {
    Privacy::PrivacyUtils::RegisterPrivacyLink(
        [] { return std::make_shared<ZantryAnalyticsPrivacy>(AnalyticsSettings::Load()); });
}

}  // namespace Zantry::Moxel::Internal::Analytics
