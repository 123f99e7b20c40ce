#include "sdk/startup/remoteconfig/backend/HurlicTypes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "sdk/core/crypto/HashExtensions.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamTable.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using Json = nlohmann::ordered_json;

std::string_view Trimmed(std::string_view value) {
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front())))
        value.remove_prefix(1);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
        value.remove_suffix(1);
    return value;
}

std::optional<std::string> TrimmedOrNone(const std::optional<std::string>& value) {
    if (!value) return std::nullopt;
    return std::string(Trimmed(*value));
}

bool NonEmpty(const std::optional<std::string>& value) {
    return value && !value->empty();
}

std::string Lower(std::string_view value) {
    std::string out(value);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Invariant-culture reads: optional sign and surrounding white space; the floating form
// also takes a decimal point and an exponent. Non-finite values do not count.
std::optional<double> ParseDouble(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    const char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    if (!std::isdigit(static_cast<unsigned char>(first)) && first != '.') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void PutText(Json& object, const char* key, const std::optional<std::string>& value) {
    if (NonEmpty(value)) object[key] = *value;
}

void PutTyped(Json& object, const ZantryOrvelParamDescriptor& descriptor,
              const std::string& value) {
    using Wire = ZantryOrvelParamHurlicWire;
    if (descriptor.HurlicWire == Wire::Integer) {
        const auto number = ParseDouble(value);
        if (!number) return;
        const double truncated = std::trunc(*number);
        if (truncated < std::numeric_limits<int32_t>::min() ||
            truncated > std::numeric_limits<int32_t>::max())
            return;
        object[descriptor.Name] = static_cast<int32_t>(truncated);
        return;
    }
    if (descriptor.HurlicWire == Wire::String ||
        descriptor.JsonKind == ZantryOrvelParamJsonKind::String) {
        if (!value.empty()) object[descriptor.Name] = value;
        return;
    }
    if (const auto whole = ParseInt64(value)) {
        object[descriptor.Name] = *whole;
    } else if (const auto number = ParseDouble(value)) {
        object[descriptor.Name] = *number;
    }
}

// A member's text: a string, none for null or absence; anything else is the wrong kind.
std::optional<std::string> ReadText(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw std::invalid_argument(std::string(key) + " is not a text");
    return it->get<std::string>();
}

HurlicConfigStatus ReadStatus(const Json* token) {
    if (!token || token->is_null()) return HurlicConfigStatus::Ok;
    if (token->is_number_integer()) {
        const int64_t value = token->get<int64_t>();
        switch (value) {
            case 0:
            case 1:
            case 2:
            case 3:
            case -1:
                return static_cast<HurlicConfigStatus>(value);
            default:
                return HurlicConfigStatus::Unknown;
        }
    }
    if (!token->is_string()) return HurlicConfigStatus::Unknown;
    const std::string text = token->get<std::string>();
    const auto is = [&text](const char* name) {
        return text == std::string("REMOTE_CONFIG_GET_STATUS_") + name ||
               text == std::string("ZO_REMOTE_CONFIG_GET_STATUS_") + name;
    };
    if (is("OK")) return HurlicConfigStatus::Ok;
    if (is("INVALID_ZO_PARAMS")) return HurlicConfigStatus::InvalidZoParams;
    if (is("INVALID_DEVICE_ID")) return HurlicConfigStatus::InvalidDeviceId;
    if (is("INVALID_SEED_ID")) return HurlicConfigStatus::InvalidSeedId;
    return HurlicConfigStatus::Unknown;
}

HurlicSyncResult ReadSyncResult(const Json* token) {
    if (!token) return HurlicSyncResult::Synced;
    if (token->is_number_integer() && token->get<int64_t>() == HurlicConfigResponse::RestoredNumber)
        return HurlicSyncResult::Restored;
    if (token->is_string() && token->get<std::string>() == HurlicConfigResponse::RestoredName)
        return HurlicSyncResult::Restored;
    return HurlicSyncResult::Synced;
}

std::shared_ptr<const ZantryOrvelParamEcho> ReadEcho(const Json* token) {
    if (!token || !token->is_object()) return ZantryOrvelParamEcho::Empty();
    ZantryOrvelParamEcho::Builder builder;
    for (const auto& [name, value] : token->items()) {
        if (name == "custom_params") continue;
        if (value.is_number()) {
            builder.Number(name, value.get<double>());
        } else if (value.is_string()) {
            builder.Text(name, value.get<std::string>());
        }
    }
    return builder.Build();
}

const Json* Member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::string ToText(HurlicTransportDecision decision) {
    switch (decision) {
        case HurlicTransportDecision::Selected:
            return "selected";
        case HurlicTransportDecision::NoParameters:
            return "no_parameters";
        case HurlicTransportDecision::Disabled:
            return "disabled";
        case HurlicTransportDecision::NotConfigured:
            return "not_configured";
        case HurlicTransportDecision::InsecureEndpoint:
            return "insecure_endpoint";
        case HurlicTransportDecision::MalformedEndpoint:
            return "malformed_endpoint";
        case HurlicTransportDecision::NoDeviceId:
            return "no_device_id";
        case HurlicTransportDecision::NoSeedId:
            return "no_seed_id";
        case HurlicTransportDecision::AwaitingCredentialAfterSignOut:
            return "awaiting_credential_after_sign_out";
        case HurlicTransportDecision::ForcedDirectLocally:
            return "forced_direct_locally";
        case HurlicTransportDecision::InitSyncInFlight:
            return "init_sync_in_flight";
        case HurlicTransportDecision::Undecided:
            break;
    }
    return "undecided";
}

std::string ToText(HurlicAttemptResult result) {
    switch (result) {
        case HurlicAttemptResult::Served:
            return "served";
        case HurlicAttemptResult::InvalidZoParams:
            return "invalid_zo_params";
        case HurlicAttemptResult::InvalidDeviceId:
            return "invalid_device_id";
        case HurlicAttemptResult::InvalidSeedId:
            return "invalid_seed_id";
        case HurlicAttemptResult::UnknownStatus:
            return "unknown_status";
        case HurlicAttemptResult::EmptyConfig:
            return "empty_config";
        case HurlicAttemptResult::Unreadable:
            return "unreadable";
        case HurlicAttemptResult::HttpError:
            return "http_error";
        case HurlicAttemptResult::SkippedAfterForget:
            return "skipped_after_forget";
        case HurlicAttemptResult::NoResponse:
            break;
    }
    return "no_response";
}

std::string ToText(HurlicLegacyIdState state) {
    switch (state) {
        case HurlicLegacyIdState::Sent:
            return "sent";
        case HurlicLegacyIdState::SentUnusable:
            return "sent_unusable";
        case HurlicLegacyIdState::DroppedOwnId:
            return "dropped_own_id";
        case HurlicLegacyIdState::RefusedZeroed:
            return "refused_zeroed";
        case HurlicLegacyIdState::None:
            break;
    }
    return "none";
}

std::string ToText(HurlicSyncState state) {
    switch (state) {
        case HurlicSyncState::Synced:
            return "synced";
        case HurlicSyncState::Restored:
            return "restored";
        case HurlicSyncState::RestoredEmpty:
            return "restored_empty";
        case HurlicSyncState::DiscardedAfterForget:
            return "discarded_after_forget";
        case HurlicSyncState::None:
            break;
    }
    return "none";
}

std::string ToName(HurlicConfigStatus status) {
    switch (status) {
        case HurlicConfigStatus::Ok:
            return "Ok";
        case HurlicConfigStatus::InvalidZoParams:
            return "InvalidZoParams";
        case HurlicConfigStatus::InvalidDeviceId:
            return "InvalidDeviceId";
        case HurlicConfigStatus::InvalidSeedId:
            return "InvalidSeedId";
        case HurlicConfigStatus::Unknown:
            break;
    }
    return "Unknown";
}

// --- Connection and endpoint --------------------------------------------------------------------

HurlicConnection::HurlicConnection(const std::optional<std::string>& endpoint,
                                   const std::optional<std::string>& serverKey)
    : Endpoint(TrimmedOrNone(endpoint)), ServerKey(TrimmedOrNone(serverKey)) {}

bool HurlicConnection::IsComplete() const {
    return NonEmpty(Endpoint) && NonEmpty(ServerKey);
}

std::string HurlicConfigEndpoint::BuildAuthorizationHeader(const std::string& serverKey) {
    return "Basic " + Core::Extensions::HashExtensions::ToBase64(serverKey + ":");
}

bool HurlicConfigEndpoint::TryResolve(bool enabled, const HurlicConnection& connection,
                                      HurlicConfigEndpoint& endpoint,
                                      HurlicTransportDecision& decision) {
    endpoint = {};
    if (!enabled) {
        decision = HurlicTransportDecision::Disabled;
        return false;
    }
    if (!connection.IsComplete()) {
        decision = HurlicTransportDecision::NotConfigured;
        return false;
    }
    const std::string& text = *connection.Endpoint;
    decision = HurlicTransportDecision::MalformedEndpoint;

    // An absolute URI: a scheme, ":", and for the web schemes "//" and an authority.
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    const std::string scheme = Lower(std::string_view(text).substr(0, colon));
    const bool web = scheme == "http" || scheme == "https";
    if (web && text.compare(colon + 1, 2, "//") != 0) return false;
    if (scheme != "https") {
        decision = HurlicTransportDecision::InsecureEndpoint;
        return false;
    }
    const size_t authorityStart = colon + 3;
    const size_t authorityEnd = text.find_first_of("/?#", authorityStart);
    const std::string authority = text.substr(authorityStart, authorityEnd == std::string::npos
                                                                  ? std::string::npos
                                                                  : authorityEnd - authorityStart);
    const std::string rest = authorityEnd == std::string::npos ? "" : text.substr(authorityEnd);
    // A bare origin: scheme, host and an optional port, nothing else.
    if (!rest.empty() && rest != "/") return false;
    if (authority.empty() || authority.find('@') != std::string::npos) return false;
    std::string host = authority;
    std::string port;
    if (const size_t portColon = authority.rfind(':');
        portColon != std::string::npos && authority.find(']', portColon) == std::string::npos) {
        host = authority.substr(0, portColon);
        port = authority.substr(portColon + 1);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(),
                         [](unsigned char c) { return std::isdigit(c); }) ||
            std::stoi(port) > 65535)
            return false;
    }
    if (host.empty() || std::any_of(host.begin(), host.end(), [](unsigned char c) {
            return std::isspace(c) || std::iscntrl(c) || c == '\\' || c == '%';
        }))
        return false;

    endpoint.RequestUri = "https://" + Lower(host) + (port.empty() ? "" : ":" + port) + RequestPath;
    endpoint.AuthorizationHeader = BuildAuthorizationHeader(*connection.ServerKey);
    decision = HurlicTransportDecision::Selected;
    return true;
}

// --- Request ----------------------------------------------------------------------------------

bool HurlicConfigRequest::IsSendable() const {
    return NonEmpty(DeviceId) && NonEmpty(SeedId) && Snapshot.has_value();
}

std::string HurlicConfigRequestBodyWriter::Write(const HurlicConfigRequest& request) {
    using Placement = ZantryOrvelParamPlacement;
    Json body = Json::object();
    PutText(body, "device_id", request.DeviceId);
    PutText(body, "seed_id", request.SeedId);
    PutText(body, "previous_device_id", request.PreviousDeviceId);

    Json params = Json::object();
    std::vector<std::pair<std::string, std::string>> custom;
    bool anyCustom = false;
    if (request.Snapshot) {
        for (const auto& [name, value] : request.Snapshot->Values()) {
            const ZantryOrvelParamDescriptor descriptor = ZantryOrvelParamTable::Describe(name);
            if (descriptor.Placement == Placement::ZoParam) {
                PutTyped(params, descriptor, value);
            } else if (descriptor.Placement == Placement::CustomParam) {
                anyCustom = true;
                custom.emplace_back(name, value);
            }
            // The rest the request record itself carries.
        }
    }
    PutText(params, "session_id", request.SessionId);
    PutText(params, "bundle_id", request.BundleId);
    PutText(params, "app_version", request.AppVersion);
    PutText(params, "platform", request.Platform);
    if (anyCustom) {
        Json customObject = Json::object();
        for (const auto& [name, value] : custom)
            if (!value.empty()) customObject[name] = value;
        params["custom_params"] = std::move(customObject);
    }
    body["zo_params"] = std::move(params);
    return body.dump();
}

// --- Response ---------------------------------------------------------------------------------

bool HurlicConfigResponse::HasConfigObject() const {
    const std::string_view text = Trimmed(RemoteConfigJson);
    return text.size() >= 2 && text.front() == '{' && text.back() == '}';
}

bool HurlicConfigResponse::IsUsable() const {
    return Status == HurlicConfigStatus::Ok && HasConfigObject();
}

bool HurlicConfigResponse::TryParse(const std::string& json, HurlicConfigResponse& response) {
    response = {};
    if (json.empty()) return false;
    try {
        const Json root = Json::parse(json);
        if (!root.is_object()) return false;
        HurlicConfigResponse parsed;
        parsed.Status = ReadStatus(Member(root, "status"));
        parsed.RemoteConfigJson = ReadText(root, "remote_config_json").value_or("");
        parsed.Echo = ZantryOrvelParamEcho::Empty();
        if (const Json* sync = Member(root, "zo_params_sync_data"); sync && !sync->is_null()) {
            if (!sync->is_object()) return false;
            parsed.SyncResult = ReadSyncResult(Member(*sync, "sync_result"));
            parsed.Echo = ReadEcho(Member(*sync, "latest_zo_params"));
            parsed.LatestSeedId = ReadText(*sync, "latest_seed_id");
        }
        parsed.UserId = ReadText(root, "user_id");
        parsed.ZoUrl = ReadText(root, "zo_url");
        response = std::move(parsed);
        return true;
    } catch (const std::exception&) {
        response = {};
        return false;
    }
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
