/*
 * Renders the result as one line of Name=value pairs, with flags written as True or False.
 */
#include "sdk/startup/ZantryMoxelInitCallbackResult.h"

namespace Zantry::Moxel {

namespace {
const char* B(bool v) {
    return v ? "True" : "False";
}
}  // namespace

// CountryCode is written as it is, so an empty one leaves nothing between its equals sign and the
// next comma.
std::string ZantryMoxelInitCallbackResult::ToString() const {
    return std::string("AdsConsentGranted=") + B(AdsConsentGranted) +
           ", AnalyticsConsentGranted=" + B(AnalyticsConsentGranted) +
           ", IsEmbargoCountry=" + B(IsEmbargoCountry) +
           ", IsAnalyticsEnforcementEnabled=" + B(IsAnalyticsEnforcementEnabled) +
           ", CountryCode=" + CountryCode + ", AnalyticsProvidersInitializedSuccessfully=" +
           B(AnalyticsProvidersInitializedSuccessfully) +
           ", AdsInitializedSuccessfully=" + B(AdsInitializedSuccessfully);
}

}  // namespace Zantry::Moxel
