#pragma once

#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Ads {

// The player's consent as the ads module reads it.
class IAdsPrivacyProvider {
public:
    virtual ~IAdsPrivacyProvider() = default;
    virtual bool ExplicitConsentGivenForAds() const = 0;
    virtual bool IsEmbargoedCountry() const = 0;
    virtual bool IsAdsEnforcement() const = 0;
    virtual bool IsCcpaApplicable() const = 0;
    virtual bool IsGdprApplicable() const = 0;
    virtual std::optional<std::string> CountryCode() const = 0;
    // Ads enforcement applies and no explicit ads consent was given.
    virtual bool HasOptOutAds() const = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
