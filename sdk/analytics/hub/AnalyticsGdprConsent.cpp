/*
 * Answers the region question and renders the consent values as one line of text, both from the
 * struct's own fields alone.
 */
#include "sdk/analytics/hub/AnalyticsGdprConsent.h"

namespace Zantry::Moxel::Internal::Analytics {

bool AnalyticsGdprConsent::IsEEA() const {
    // The flag is tested first, so the country matters only when it is false; then "NO" gives true
    // and "no" gives false.
    return IsGdprApplicable || CountryCode == "CH" || CountryCode == "NO" || CountryCode == "IS" ||
           CountryCode == "SI";
}

std::string AnalyticsGdprConsent::ToString() const {
    auto flag = [](bool b) { return b ? "True" : "False"; };
    return std::string("AnalyticsGdprConsent(IsGdprApplicable=") + flag(IsGdprApplicable) +
           ", ExplicitConsentGivenForAds=" + flag(ExplicitConsentGivenForAds) +
           ", ExplicitConsentGivenForAnalytics=" + flag(ExplicitConsentGivenForAnalytics) +
           ", IsEmbargoedCountry=" + flag(IsEmbargoedCountry) +
           ", IsAdsEnforcement=" + flag(IsAdsEnforcement) +
           ", IsAdjustEnforcement=" + flag(IsAdjustEnforcement) + ", CountryCode=" + CountryCode +
           ")";
}

}  // namespace Zantry::Moxel::Internal::Analytics
