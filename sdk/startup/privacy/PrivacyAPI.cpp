/*
 * Sends consent queries and reports as GETs and data requests as JSON POSTs, turning the callbacks
 * of IRequest into tasks. SetBaseAddresses has to run before Initialize, which picks the address
 * for the current environment and keeps it with the request service. Each request first checks for
 * that service and for an address, and completes at once with its failure value if either is
 * missing. The addresses and the environment are static and shared by all instances, and a stored
 * environment takes precedence over the one in memory.
 */
#include "sdk/startup/privacy/PrivacyAPI.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/TaskCompletionSource.h"
#include "engine/sys/Tasks.h"
#include "sdk/startup/privacy/PrivacyLogger.h"

namespace Zantry::Moxel::Privacy {

namespace {
constexpr const char* kTag = "PrivacyAPI";

// The deployment sets both from its settings; until then there is no service.
struct Addresses {
    std::string prod;
    std::string dev;
    // Counts only while no environment is stored; CurrentEnvironment overwrites it with the stored
    // one.
    PrivacyAPI::Environment current = PrivacyAPI::Environment::Prod;
};
Addresses& A() {
    static Addresses addresses;
    return addresses;
}

// Adds the slash that lets a path be appended directly, so "base" becomes "base/". Empty stays
// empty, because HasAddress takes an empty address to mean that none is configured.
std::string WithSlash(std::string url) {
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

// Letters, digits and "-._~!$'()*,:@/?" stay; every other byte is %XX. So "&", "=", "#",
// "+" and spaces cannot change the query.
std::string Escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    static const std::string kept = "-._~!$'()*,:@/?";
    std::string out;
    out.reserve(text.size());
    // The byte must be unsigned: a signed char above 127 would be negative and index outside hex
    // below.
    for (unsigned char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                           (c >= 'A' && c <= 'Z') ||
                           kept.find(static_cast<char>(c)) != std::string::npos;
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first, then the low four: a space is 0x20 and becomes %20, and a
            // two-byte UTF-8 letter such as C3 A9 becomes %C3%A9.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

std::string InsightsQuery(const ConsentInsightsParams& p) {
    // These parameters are sent every time, so a missing locale goes out as an empty value.
    std::string q = "?bundle_id=" + Escape(p.bundle_id) + "&ads_consent=" + Bool(p.ads_consent) +
                    "&analytics_consent=" + Bool(p.analytics_consent) +
                    "&locale=" + Escape(p.locale.value_or("")) + "&uuid=" + Escape(p.uuid);
    // Leaves out the whole parameter when the value is empty, unlike the group above.
    auto optional = [&q](const char* key, const std::string& value) {
        if (!value.empty()) q += std::string("&") + key + "=" + Escape(value);
    };
    optional("user", p.user);
    optional("popup_version", p.popup_version);
    optional("os_type", p.os_type);
    optional("app_version", p.app_version);
    optional("zm_version", p.zm_version);
    optional("studio_name", p.studio_name);
    optional("vendor_id", p.vendor_id);
    // Only -1 leaves the scope out; 0 is a real value and is sent.
    if (p.android_scope != -1) q += "&android_scope=" + std::to_string(p.android_scope);
    optional("zantry_user_id", p.zantry_user_id);
    optional("idfa_authorization_status", p.idfa_authorization_status);
    return q;
}

// The record's members in order, then "action"; written by the JSON library, so every
// text is escaped.
std::string DataRequestBody(const DataRequestParameters& p, const char* action) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["uuid"] = p.uuid;
    body["appVersion"] = p.appVersion;
    body["zmVersion"] = p.zmVersion;
    body["bundleId"] = p.bundleId;
    body["platform"] = p.platform;
    body["locale"] = p.locale;
    body["email"] = p.email;
    body["studioName"] = p.studioName;
    body["gdprType"] = p.gdprType;
    body["vendor_id"] = p.vendor_id;
    body["zantry_user_id"] = p.zantry_user_id;
    body["gaming_id"] = p.gaming_id;
    body["action"] = action;
    // An indent of -1 gives a single line. The replace handler swaps invalid UTF-8 for the
    // replacement character, where the default handler would throw out of the request.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
}  // namespace

// Logs which setting is empty and which path was dropped, so callers only have to return their
// failure value.
bool PrivacyAPI::HasAddress(const char* path) const {
    if (!baseAddress_.empty()) return true;
    PrivacyLogger::Main().ErrorTag(
        kTag, std::string("GDPR API: no privacy service address: the setting ") +
                  SettingName(environment_) + " is empty, so " + path + " is not sent");
    return false;
}

const char* PrivacyAPI::SettingName(Environment environment) {
    return environment == Environment::Dev ? kDevAddressSetting : kProdAddressSetting;
}

void PrivacyAPI::Initialize(std::shared_ptr<IRequest> request) {
    request_ = std::move(request);
    environment_ = CurrentEnvironment();
    // Copied here, so a later Set or SetBaseAddresses does not change the address in use;
    // Initialize has to run again for that.
    baseAddress_ = GetUrl(environment_);
    PrivacyLogger::Main().InfoTag(kTag, "GDPR API: Using url: " + baseAddress_);
}

Engine::Task<std::optional<PrivacyAPI::NeedConsentAnswer>> PrivacyAPI::NeedConsent(
    const NeedConsentParams& params) {
    using Answer = std::optional<NeedConsentAnswer>;
    if (!request_) {
        PrivacyLogger::Main().ErrorTag(kTag, "GDPR API: used before Initialize");
        return Engine::Tasks::FromResult(Answer());
    }
    if (!HasAddress("need_consent")) return Engine::Tasks::FromResult(Answer());
    // Both callbacks capture a copy, so the completion source outlives this method and whichever
    // callback runs completes the returned task.
    Engine::TaskCompletionSource<Answer> done;
    const std::string url = baseAddress_ + "need_consent" +
                            "?locale=" + Escape(params.locale.value_or("")) +
                            "&zm_version=" + Escape(params.zmVersion);
    request_->Get(
        url, {},
        [done](const WebRequestResult& r) mutable {
            PrivacyLogger::Main().InfoTag(kTag, "GDPR API: Response: " + r.text);
            Answer answer = NeedConsentAnswer::Parse(r.text);
            // An unreadable reply is logged but still completes the task, with none, as a failed
            // request does.
            if (!answer) PrivacyLogger::Main().ErrorTag(kTag, "can't deserialize JSON");
            done.TrySetResult(std::move(answer));
        },
        [done](const WebRequestResult&) mutable { done.TrySetResult(Answer()); });
    return done.GetTask();
}

Engine::Task<bool> PrivacyAPI::ConsentInsights(const ConsentInsightsParams& params) {
    if (!request_) {
        PrivacyLogger::Main().ErrorTag(kTag, "GDPR API: used before Initialize");
        return Engine::Tasks::FromResult(false);
    }
    if (!HasAddress("consent_insights")) return Engine::Tasks::FromResult(false);
    Engine::TaskCompletionSource<bool> done;
    // The reply body is ignored; which callback runs decides between true and false.
    request_->Get(
        baseAddress_ + "consent_insights" + InsightsQuery(params), {},
        [done](const WebRequestResult&) mutable { done.TrySetResult(true); },
        [done](const WebRequestResult&) mutable { done.TrySetResult(false); });
    return done.GetTask();
}

Engine::Task<std::optional<PrivacyRequest>> PrivacyAPI::DeleteDataRequest(
    const DeleteDataParameters& params) {
    return DataRequest(params, "delete");
}

Engine::Task<std::optional<PrivacyRequest>> PrivacyAPI::AccessDataRequest(
    const AccessDataParameters& params) {
    return DataRequest(params, "access");
}

// Access and deletion share one path and differ only in the "action" member of the body.
Engine::Task<std::optional<PrivacyRequest>> PrivacyAPI::DataRequest(
    const DataRequestParameters& params, const char* action) {
    using Answer = std::optional<PrivacyRequest>;
    if (!request_) {
        PrivacyLogger::Main().ErrorTag(kTag, "GDPR API: used before Initialize");
        return Engine::Tasks::FromResult(Answer());
    }
    if (!HasAddress("privacy_request")) return Engine::Tasks::FromResult(Answer());
    Engine::TaskCompletionSource<Answer> done;
    // The refusal's body carries the service's message for the player, so both replies
    // are read.
    auto read = [done](const WebRequestResult& r) mutable {
        done.TrySetResult(PrivacyRequest::Parse(r.text));
    };
    // The same callback serves success and failure, so the caller has to tell them apart from the
    // parsed answer.
    request_->PostJson(baseAddress_ + "privacy_request", DataRequestBody(params, action), {}, read,
                       read);
    return done.GetTask();
}

PrivacyAPI::Environment PrivacyAPI::CurrentEnvironment() {
    if (Engine::PlayerPrefs::HasKey(kEnvironmentKey))
        A().current = static_cast<Environment>(Engine::PlayerPrefs::GetInt(kEnvironmentKey));
    return A().current;
}

void PrivacyAPI::Set(Environment environment) {
    // Memory and store change together, because CurrentEnvironment prefers the stored value and
    // would otherwise bring back the old one.
    A().current = environment;
    Engine::PlayerPrefs::SetInt(kEnvironmentKey, static_cast<int>(environment));
    Engine::PlayerPrefs::Save();
}

std::string PrivacyAPI::GetUrl() {
    return GetUrl(CurrentEnvironment());
}

std::string PrivacyAPI::GetUrl(Environment environment) {
    // Any value other than Dev selects the production address, including a stored number that
    // matches no enum member.
    return environment == Environment::Dev ? A().dev : A().prod;
}

void PrivacyAPI::SetBaseAddresses(std::string prod, std::string dev) {
    A().prod = WithSlash(std::move(prod));
    A().dev = WithSlash(std::move(dev));
}

void PrivacyAPI::ResetEnvironment() {
    // Clears both addresses as well as the environment. The stored key remains, so the next
    // CurrentEnvironment picks it up again.
    A() = Addresses();
}

}  // namespace Zantry::Moxel::Privacy
