/*
 * Supplies the privacy-policy entries of four analytics destinations. One base class reads the
 * address through a pointer to a settings member, so each subclass mostly just picks a name and a
 * field. Registration hands the privacy module a factory for each class, and the settings are
 * loaded when that factory runs, not when it is registered.
 */
#include "sdk/analytics/providers/AnalyticsPrivacyLinks.h"

#include <utility>

#include "sdk/startup/privacy/PrivacyUtils.h"

namespace Zantry::Moxel::Internal::Analytics {

SettingsPrivacyLink::SettingsPrivacyLink(std::string name,
                                         std::shared_ptr<const AnalyticsSettings> settings,
                                         Field field)
    : settings_(std::move(settings)), name_(std::move(name)), field_(field) {}

// Null settings give an empty address instead of a dereference.
std::string SettingsPrivacyLink::GetPrivacyPolicyUrl() const {
    return settings_ ? (*settings_).*field_ : std::string();
}

GameAnalyticsPrivacy::GameAnalyticsPrivacy(std::shared_ptr<const AnalyticsSettings> settings)
    : SettingsPrivacyLink("GameAnalytics", std::move(settings),
                          &AnalyticsSettings::gameAnalyticsPrivacyPolicyUrl) {}

// Exclusion wins over a configured address. Null settings skip this test and fall through to the
// base, which handles them.
std::string GameAnalyticsPrivacy::GetPrivacyPolicyUrl() const {
    if (settings_ && settings_->excludeGameAnalyticsSDK) return {};
    return SettingsPrivacyLink::GetPrivacyPolicyUrl();
}

FirebasePrivacy::FirebasePrivacy(std::shared_ptr<const AnalyticsSettings> settings)
    : SettingsPrivacyLink("Firebase", std::move(settings),
                          &AnalyticsSettings::firebasePrivacyPolicyUrl) {}

AdjustPrivacy::AdjustPrivacy(std::shared_ptr<const AnalyticsSettings> settings)
    : SettingsPrivacyLink("Adjust", std::move(settings),
                          &AnalyticsSettings::adjustPrivacyPolicyUrl) {}

TikTokPrivacy::TikTokPrivacy(std::shared_ptr<const AnalyticsSettings> settings)
    : SettingsPrivacyLink("TikTok", std::move(settings),
                          &AnalyticsSettings::tiktokPrivacyPolicyUrl) {}

namespace {
// The lambda captures nothing, so each call loads the settings and builds a new link from them.
template <class Link>
void RegisterLink() {
    Privacy::PrivacyUtils::RegisterPrivacyLink(
        [] { return std::make_shared<Link>(AnalyticsSettings::Load()); });
}
}  // namespace

// The order of these calls is the order of the listed entries and of the joined policy list, which
// the tests compare exactly.
void RegisterProviderPrivacyLinks() {
    RegisterLink<GameAnalyticsPrivacy>();
    RegisterLink<FirebasePrivacy>();
    RegisterLink<AdjustPrivacy>();
    RegisterLink<TikTokPrivacy>();
}

}  // namespace Zantry::Moxel::Internal::Analytics
