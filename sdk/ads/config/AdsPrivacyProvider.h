#pragma once

#include <memory>

#include "sdk/ads/config/IAdsPrivacyProvider.h"
#include "sdk/startup/settings/GdprConsent.h"

namespace Zantry::Moxel::Privacy {
class IPrivacyCore;
}

namespace Zantry::Moxel::Internal::Ads {

// The consent record of the flow that ran just before the ads start (never refreshed), and
// the privacy core for the two law checks, asked at each read. Without a privacy core
// neither law is taken to apply.
class AdsPrivacyProvider final : public IAdsPrivacyProvider {
public:
    AdsPrivacyProvider(Privacy::GdprConsent gdprConsent,
                       std::shared_ptr<Privacy::IPrivacyCore> privacyProvider);

    bool ExplicitConsentGivenForAds() const override;
    bool IsEmbargoedCountry() const override;
    bool IsAdsEnforcement() const override;
    bool IsCcpaApplicable() const override;
    bool IsGdprApplicable() const override;
    std::optional<std::string> CountryCode() const override;
    bool HasOptOutAds() const override;

private:
    Privacy::GdprConsent _gdprConsent;
    std::shared_ptr<Privacy::IPrivacyCore> _privacyProvider;
};

}  // namespace Zantry::Moxel::Internal::Ads
