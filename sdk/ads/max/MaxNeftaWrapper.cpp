/*
 * Unpacks mediation records held in std::any and hands them to NeftaAdapterEvents as the MAX
 * types. Callers pass the record type-erased, so each method first asks for the exact type it
 * expects, ad info for loads, clicks and impressions and error info for failures, and returns
 * without a report when the cast gives null. No state is kept between calls.
 */
#include "sdk/ads/max/MaxNeftaWrapper.h"

#include "vendor/applovin-max/MaxSdk.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {

using ::Vendor::Nefta::NeftaAdapterEvents;
using AdRecord = ::Vendor::AppLovinMax::AdInfo;
using ErrorRecord = ::Vendor::AppLovinMax::ErrorInfo;

void MaxNeftaWrapper::OnExternalMediationRequestLoaded(const std::any& adInfo) {
    // The pointer form of any_cast returns null for an empty or differently typed value, where the
    // reference form would throw.
    if (const auto* ad = std::any_cast<AdRecord>(&adInfo))
        NeftaAdapterEvents::OnExternalMediationRequestLoaded(*ad);
}

void MaxNeftaWrapper::OnExternalMediationRequestFailed(const std::string& adUnitId,
                                                       const std::any& errorInfo) {
    if (const auto* error = std::any_cast<ErrorRecord>(&errorInfo))
        NeftaAdapterEvents::OnExternalMediationRequestFailed(adUnitId, *error);
}

void MaxNeftaWrapper::OnExternalMediationClick(const std::string& adUnitId,
                                               const std::any& adInfo) {
    if (const auto* ad = std::any_cast<AdRecord>(&adInfo))
        NeftaAdapterEvents::OnExternalMediationClick(adUnitId, *ad);
}

void MaxNeftaWrapper::OnExternalMediationImpression(const std::string& adUnitId,
                                                    const std::any& adInfo) {
    if (const auto* ad = std::any_cast<AdRecord>(&adInfo))
        NeftaAdapterEvents::OnExternalMediationImpression(adUnitId, *ad);
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
