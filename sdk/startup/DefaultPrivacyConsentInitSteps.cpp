#include "sdk/startup/DefaultPrivacyConsentInitSteps.h"

#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/startup/settings/almedia/AlmediaModuleLocator.h"

namespace Zantry::Moxel {

namespace {
Internal::Analytics::AnalyticsGdprConsent ToAnalyticsConsent(const Privacy::GdprConsent& c) {
    Internal::Analytics::AnalyticsGdprConsent out;
    out.IsGdprApplicable = c.IsGdprApplicable;
    out.ExplicitConsentGivenForAds = c.ExplicitConsentGivenForAds;
    out.ExplicitConsentGivenForAnalytics = c.ExplicitConsentGivenForAnalytics;
    out.IsEmbargoedCountry = c.IsEmbargoedCountry;
    out.IsAdsEnforcement = c.IsAdsEnforcement;
    out.IsAdjustEnforcement = c.IsAdjustEnforcement;
    out.CountryCode = c.CountryCode.value_or("");
    return out;
}
}  // namespace

DefaultPrivacyConsentInitSteps::DefaultPrivacyConsentInitSteps(
    std::shared_ptr<Ads::Bridge::AdsWrapper> adsWrapper,
    std::function<void()> enableEngineAnalytics)
    : adsWrapper_(std::move(adsWrapper)),
      enableEngineAnalytics_(std::move(enableEngineAnalytics)) {}

bool DefaultPrivacyConsentInitSteps::InitAnalytics(const Privacy::GdprConsent& consent) {
    const int32_t failed =
        Internal::Analytics::AnalyticsManager::InitializeWithConsent(ToAnalyticsConsent(consent));
    if (consent.ExplicitConsentGivenForAnalytics && enableEngineAnalytics_)
        enableEngineAnalytics_();
    // A destination the settings switch on but that was never built did not start either.
    const auto missing = Internal::Analytics::AnalyticsManager::MissingProviders();
    if (!missing.empty()) {
        std::string names;
        for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
        Core::ZantryMoxelLogger::Main().ErrorTag(
            Internal::Analytics::AnalyticsManager::TAG,
            "Analytics providers named by the settings were not built: " + names);
    }
    return failed == 0 && missing.empty();
}

void DefaultPrivacyConsentInitSteps::InitAds(const ZantrySettings& settings,
                                             const Privacy::GdprConsent& consent) {
    if (adsWrapper_) adsWrapper_->ConfigureAndInitialize(settings, consent);
}

void DefaultPrivacyConsentInitSteps::InitAlmedia(const ZantrySettings& settings,
                                                 const Privacy::GdprConsent& consent) {
    std::shared_ptr<Almedia::IAlmediaModule> module;
    if (Almedia::AlmediaModuleLocator::TryGet(module)) module->Initialize(settings, consent);
}

}  // namespace Zantry::Moxel
