/*
 * Copies the consent's flags and the two start outcomes into a new result, which keeps no tie to
 * either input.
 */
#include "sdk/startup/ZantryMoxelInitCallbackResultFactory.h"

namespace Zantry::Moxel {

ZantryMoxelInitCallbackResult ZantryMoxelInitCallbackResultFactory::FromConsent(
    const Privacy::GdprConsent& consent, const PostConsentInitOutcome& outcome) {
    ZantryMoxelInitCallbackResult r;
    r.AdsConsentGranted = consent.ExplicitConsentGivenForAds;
    r.AnalyticsConsentGranted = consent.ExplicitConsentGivenForAnalytics;
    r.IsEmbargoCountry = consent.IsEmbargoedCountry;
    r.IsAnalyticsEnforcementEnabled = consent.IsAdjustEnforcement;
    // The result cannot tell an unknown country from an empty code: both become an empty string.
    r.CountryCode = consent.CountryCode.value_or("");
    r.AnalyticsProvidersInitializedSuccessfully = outcome.AnalyticsProvidersInitializedSuccessfully;
    r.AdsInitializedSuccessfully = outcome.AdsInitializedSuccessfully;
    return r;
}

}  // namespace Zantry::Moxel
