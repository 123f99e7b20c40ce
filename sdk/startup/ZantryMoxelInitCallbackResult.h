#pragma once

#include <string>

namespace Zantry::Moxel {

// What init-finished hands to every subscriber: the consent and how the consent-dependent
// subsystems started.
struct ZantryMoxelInitCallbackResult {
    bool AdsConsentGranted = false;
    bool AnalyticsConsentGranted = false;
    bool IsEmbargoCountry = false;
    bool IsAnalyticsEnforcementEnabled = false;
    std::string CountryCode;
    bool AnalyticsProvidersInitializedSuccessfully = false;
    bool AdsInitializedSuccessfully = false;

    std::string ToString() const;
};

}  // namespace Zantry::Moxel
