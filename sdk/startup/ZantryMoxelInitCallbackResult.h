#pragma once

#include <string>

namespace Zantry::Moxel {

// What init-finished hands to every subscriber (read-only: handlers receive it by const
// reference): the consent and how the consent-dependent subsystems started. A new one is
// made at each consent hand-off and never changed afterwards.
struct ZantryMoxelInitCallbackResult {
    bool AdsConsentGranted = false;
    bool AnalyticsConsentGranted = false;
    bool IsEmbargoCountry = false;
    bool IsAnalyticsEnforcementEnabled = false;
    std::string CountryCode;
    bool AnalyticsProvidersInitializedSuccessfully = false;
    // The ads start did not throw; a mediation failing later, asynchronously, is not seen.
    bool AdsInitializedSuccessfully = false;

    std::string ToString() const;
};

}  // namespace Zantry::Moxel
