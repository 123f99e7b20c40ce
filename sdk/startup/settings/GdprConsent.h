#pragma once

#include <optional>
#include <string>

namespace Zantry::Moxel::Privacy {

// The player's consent as the consent gate hands it to analytics, ads and the init result.
// The record sits with the settings because the contracts below the privacy module (the
// ads bridge, the rewards-partner slot) take it.
struct GdprConsent {
    bool IsGdprApplicable = false;
    bool ExplicitConsentGivenForAds = false;
    bool ExplicitConsentGivenForAnalytics = false;
    bool IsEmbargoedCountry = false;
    bool IsAdsEnforcement = false;
    bool IsAdjustEnforcement = false;
    // None when the privacy service gave no answer.
    std::optional<std::string> CountryCode;

    bool operator==(const GdprConsent&) const = default;
};

}  // namespace Zantry::Moxel::Privacy
