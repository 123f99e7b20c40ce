#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zantry::Moxel::Privacy {

// The privacy service's need-consent answer. Missing members keep their defaults.
struct NeedConsent {
    bool need_consent = false;
    bool already_consent = false;
    bool embargoed_country = false;
    std::optional<std::string> country_code;
    bool ads_consent = false;
    bool analytics_consent = false;
    // The screens' texts: a JSON document of its own.
    std::optional<std::string> texts;
    bool is_gdpr = false;
    std::optional<std::string> privacy_version;
    bool is_ccpa = false;
    bool ads_enforcement = false;
    bool adjust_enforcement = false;
    bool qel_enforcement = false;
    int32_t consent_version = 0;

    // None when the body is not a JSON object. A member of another kind keeps its default.
    static std::optional<NeedConsent> Parse(std::string_view body);
};

// What the need-consent request sends.
struct NeedConsentParams {
    std::optional<std::string> locale;
    std::string zmVersion;
};

}  // namespace Zantry::Moxel::Privacy
