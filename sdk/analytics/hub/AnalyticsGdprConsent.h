#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// Analytics' copy of the privacy module's consent result, handed to every provider.
struct AnalyticsGdprConsent {
    bool IsGdprApplicable = false;
    bool ExplicitConsentGivenForAds = false;
    bool ExplicitConsentGivenForAnalytics = false;
    bool IsEmbargoedCountry = false;
    bool IsAdsEnforcement = false;
    bool IsAdjustEnforcement = false;
    // Two letters, as the privacy service sent them.
    std::string CountryCode;

    // GDPR applies, or the country is one of "CH", "NO", "IS", "SI" (compared as given).
    bool IsEEA() const;
    std::string ToString() const;
    bool operator==(const AnalyticsGdprConsent&) const = default;
};

}  // namespace Zantry::Moxel::Internal::Analytics
