#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "sdk/analytics/hub/AnalyticsGdprConsent.h"

namespace Zantry::Moxel::Internal::Analytics {

// Turns the privacy module's consent record into analytics' own. The record is taken by
// its fields (the six flags and the country code), so analytics does not depend on the
// privacy module.
template <class Consent>
concept GdprConsentRecord = requires(const Consent& c) {
    { c.IsGdprApplicable } -> std::convertible_to<bool>;
    { c.ExplicitConsentGivenForAds } -> std::convertible_to<bool>;
    { c.ExplicitConsentGivenForAnalytics } -> std::convertible_to<bool>;
    { c.IsEmbargoedCountry } -> std::convertible_to<bool>;
    { c.IsAdsEnforcement } -> std::convertible_to<bool>;
    { c.IsAdjustEnforcement } -> std::convertible_to<bool>;
    { c.CountryCode } -> std::convertible_to<std::string>;
};

class AnalyticsImplementationMapper {
public:
    // None for none; otherwise every flag and the country code copied one to one.
    template <GdprConsentRecord Consent>
    static std::optional<AnalyticsGdprConsent> MapToAnalyticsGdprConsent(const Consent* consent) {
        if (!consent) return std::nullopt;
        AnalyticsGdprConsent out;
        out.IsGdprApplicable = consent->IsGdprApplicable;
        out.ExplicitConsentGivenForAds = consent->ExplicitConsentGivenForAds;
        out.ExplicitConsentGivenForAnalytics = consent->ExplicitConsentGivenForAnalytics;
        out.IsEmbargoedCountry = consent->IsEmbargoedCountry;
        out.IsAdsEnforcement = consent->IsAdsEnforcement;
        out.IsAdjustEnforcement = consent->IsAdjustEnforcement;
        out.CountryCode = consent->CountryCode;
        return out;
    }
};

}  // namespace Zantry::Moxel::Internal::Analytics
