// Reading the privacy service's answers.
#include <nlohmann/json.hpp>

#include "engine/storage/JsonUtility.h"
#include "sdk/startup/privacy/NeedConsent.h"
#include "sdk/startup/privacy/PrivacyRequest.h"

namespace Zantry::Moxel::Privacy {

namespace {
using Json = nlohmann::json;

// Text that is not JSON and valid JSON of another kind, such as an array or a number, both give
// none, so the callers can look up members without checking again.
std::optional<Json> ParseObject(std::string_view body) {
    Json json = Engine::JsonUtility::ParseOrDiscard<Json>(body);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

// A missing member or one of another kind leaves out untouched: "yes" or 1 keeps the default.
void Read(const Json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}
// Only whole numbers that fit are taken. 3 is stored, while 3.5 and 3000000000, which is above
// INT32_MAX, keep the default; the range check has to come before the narrowing cast.
void Read(const Json& j, const char* key, int32_t& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return;
    const auto v = it->get<int64_t>();
    if (v >= INT32_MIN && v <= INT32_MAX) out = static_cast<int32_t>(v);
}
void Read(const Json& j, const char* key, std::optional<std::string>& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}
}  // namespace

std::optional<NeedConsent> NeedConsent::Parse(std::string_view body) {
    auto json = ParseObject(body);
    if (!json) return std::nullopt;
    // Reading starts from the defaults, so an empty object gives a full answer of defaults, not
    // none.
    NeedConsent a;
    Read(*json, "need_consent", a.need_consent);
    Read(*json, "already_consent", a.already_consent);
    Read(*json, "embargoed_country", a.embargoed_country);
    Read(*json, "country_code", a.country_code);
    Read(*json, "ads_consent", a.ads_consent);
    Read(*json, "analytics_consent", a.analytics_consent);
    Read(*json, "texts", a.texts);
    Read(*json, "is_gdpr", a.is_gdpr);
    Read(*json, "privacy_version", a.privacy_version);
    Read(*json, "is_ccpa", a.is_ccpa);
    Read(*json, "ads_enforcement", a.ads_enforcement);
    Read(*json, "adjust_enforcement", a.adjust_enforcement);
    Read(*json, "qel_enforcement", a.qel_enforcement);
    Read(*json, "consent_version", a.consent_version);
    return a;
}

std::optional<PrivacyRequest> PrivacyRequest::Parse(std::string_view body) {
    auto json = ParseObject(body);
    if (!json) return std::nullopt;
    // Like NeedConsent, any JSON object is a reply, even one without these members.
    PrivacyRequest r;
    Read(*json, "success", r.success);
    Read(*json, "errorMessage", r.errorMessage);
    return r;
}

}  // namespace Zantry::Moxel::Privacy
