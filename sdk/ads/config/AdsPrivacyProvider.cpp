/*
 * Answers the ads module's privacy questions from two sources: a consent record stored at
 * construction and a shared privacy core that is asked live. The opt-out answer is derived from
 * the stored record alone, so it stays the same for the life of the object.
 */
#include "sdk/ads/config/AdsPrivacyProvider.h"

#include "sdk/startup/privacy/IPrivacyCore.h"

namespace Zantry::Moxel::Internal::Ads {

AdsPrivacyProvider::AdsPrivacyProvider(Privacy::GdprConsent gdprConsent,
                                       std::shared_ptr<Privacy::IPrivacyCore> privacyProvider)
    : _gdprConsent(std::move(gdprConsent)), _privacyProvider(std::move(privacyProvider)) {}

bool AdsPrivacyProvider::ExplicitConsentGivenForAds() const {
    return _gdprConsent.ExplicitConsentGivenForAds;
}
bool AdsPrivacyProvider::IsEmbargoedCountry() const {
    return _gdprConsent.IsEmbargoedCountry;
}
bool AdsPrivacyProvider::IsAdsEnforcement() const {
    return _gdprConsent.IsAdsEnforcement;
}
bool AdsPrivacyProvider::IsCcpaApplicable() const {
    // The null check comes first, so a provider built without a core answers false instead of
    // dereferencing null.
    return _privacyProvider && _privacyProvider->IsCcpaApplicable();
}
bool AdsPrivacyProvider::IsGdprApplicable() const {
    return _privacyProvider && _privacyProvider->IsGdprApplicable();
}
std::optional<std::string> AdsPrivacyProvider::CountryCode() const {
    return _gdprConsent.CountryCode;
}
bool AdsPrivacyProvider::HasOptOutAds() const {
    // Missing consent alone is no opt-out: without enforcement the result is false whatever the
    // consent says.
    return IsAdsEnforcement() && !ExplicitConsentGivenForAds();
}

}  // namespace Zantry::Moxel::Internal::Ads
