/*
 * Builds the consent's log line by joining its flags, each as True or False, with the country
 * code.
 */
#include "sdk/startup/privacy/GdprConsentText.h"

namespace Zantry::Moxel::Privacy {

namespace {
const char* B(bool value) {
    return value ? "True" : "False";
}
}  // namespace

std::string ToString(const GdprConsent& c) {
    // The leading std::string makes every + a string concatenation; two bare literals could not be
    // added.
    return std::string("Applicable: ") + B(c.IsGdprApplicable) +
           ", Ads: " + B(c.ExplicitConsentGivenForAds) + ", " +
           "Analytics: " + B(c.ExplicitConsentGivenForAnalytics) +
           ", Embargoed: " + B(c.IsEmbargoedCountry) + "," +
           "Ads Enforcement: " + B(c.IsAdsEnforcement) +
           "Adjust Enforcement: " + B(c.IsAdjustEnforcement) +
           "Country Code: " + c.CountryCode.value_or("");
}

}  // namespace Zantry::Moxel::Privacy
