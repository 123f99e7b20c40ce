/*
 * Declares the plain data that goes into and comes out of a remote config exchange. A connection
 * is resolved into an endpoint, a request is written into a body, and the reply's JSON is parsed
 * into a response. The enums after it name how an attempt ended and have text forms through
 * ToText. Related enums number the same ideas differently, so values must be mapped by name and
 * not cast.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/startup/remoteconfig/backend/HurlicTransportDecision.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelParamSnapshot.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamEcho.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The backend's address and key, each trimmed when built; none stays none.
struct HurlicConnection {
    std::optional<std::string> Endpoint;
    std::optional<std::string> ServerKey;

    HurlicConnection() = default;
    HurlicConnection(const std::optional<std::string>& endpoint,
                     const std::optional<std::string>& serverKey);
    bool IsComplete() const;
};

// Base64 is an encoding and can be reversed, which is why the header counts as the key itself. A
// key "abc" becomes "abc:" and then "Basic YWJjOg==".
struct HurlicConfigEndpoint {
    static constexpr const char* RequestPath = "/v2/zantryorvel/remote_config/get";

    std::string RequestUri;
    // Carries the server key: never log it.
    std::string AuthorizationHeader;

    // Clears `endpoint` first; false with the reason in `decision`.
    static bool TryResolve(bool enabled, const HurlicConnection& connection,
                           HurlicConfigEndpoint& endpoint, HurlicTransportDecision& decision);
    // "Basic " + Base64(serverKey + ":").
    static std::string BuildAuthorizationHeader(const std::string& serverKey);
};

struct HurlicConfigRequest {
    std::optional<ZantryOrvelParamSnapshot> Snapshot;
    std::optional<std::string> BundleId;
    std::optional<std::string> AppVersion;
    std::optional<std::string> Platform;
    std::optional<std::string> SessionId;
    std::optional<std::string> DeviceId;
    std::optional<std::string> SeedId;
    std::optional<std::string> PreviousDeviceId;

    bool IsSendable() const;
};

class HurlicConfigRequestBodyWriter {
public:
    static std::string Write(const HurlicConfigRequest& request);
};

enum class HurlicConfigStatus {
    Ok = 0,
    InvalidZoParams = 1,
    InvalidDeviceId = 2,
    InvalidSeedId = 3,
    Unknown = -1
};
// "Ok", "InvalidZoParams", ..., "Unknown".
std::string ToName(HurlicConfigStatus status);

enum class HurlicSyncResult { Synced = 0, Restored = 1 };

struct HurlicConfigResponse {
    // Restored is 2 here but 1 in HurlicSyncResult, so a received number must be compared with
    // this constant and not cast to the enum.
    static constexpr int RestoredNumber = 2;
    static constexpr const char* RestoredName = "ZO_PARAMS_SYNC_RESULT_RESTORED";

    // The default is Ok, so an empty response also reads as Ok. Look at the result of TryParse
    // before trusting the status.
    HurlicConfigStatus Status = HurlicConfigStatus::Ok;
    std::string RemoteConfigJson;
    HurlicSyncResult SyncResult = HurlicSyncResult::Synced;
    // Null until set. Copies of the response share one echo, which is const and so cannot be
    // changed through any of them.
    std::shared_ptr<const ZantryOrvelParamEcho> Echo;
    std::optional<std::string> LatestSeedId;
    std::optional<std::string> UserId;
    std::optional<std::string> ZoUrl;

    bool HasConfigObject() const;
    bool IsUsable() const;

    // False for an empty text, a text that is not one JSON object, or members of the wrong
    // kind; `response` is then empty.
    static bool TryParse(const std::string& json, HurlicConfigResponse& response);
};

struct HurlicResponseDiagnostics {
    HurlicConfigStatus Status = HurlicConfigStatus::Ok;
    HurlicSyncResult SyncResult = HurlicSyncResult::Synced;
    std::optional<std::string> LatestSeedId;
    std::optional<std::string> UserId;
    std::optional<std::string> ZoUrl;
    int32_t EchoedParameterCount = 0;

    // Tests whether a member is set, not what it holds: a LatestSeedId of "" still gives true. The
    // status, sync result and echo count play no part.
    bool HasValue() const { return LatestSeedId || UserId || ZoUrl; }
};

// Numbered apart from HurlicConfigStatus: InvalidZoParams is 1 there and 2 here, because 0 is
// taken by NoResponse.
enum class HurlicAttemptResult {
    NoResponse = 0,
    Served = 1,
    InvalidZoParams = 2,
    InvalidDeviceId = 3,
    InvalidSeedId = 4,
    UnknownStatus = 5,
    EmptyConfig = 6,
    Unreadable = 7,
    HttpError = 8,
    SkippedAfterForget = 9,
};
std::string ToText(HurlicAttemptResult result);

enum class HurlicLegacyIdState {
    None = 0,
    Sent = 1,
    SentUnusable = 2,
    DroppedOwnId = 3,
    RefusedZeroed = 4,
};
std::string ToText(HurlicLegacyIdState state);

// None takes 0 here, so Synced is 1 and Restored 2, one above their values in HurlicSyncResult.
enum class HurlicSyncState {
    None = 0,
    Synced = 1,
    Restored = 2,
    RestoredEmpty = 3,
    DiscardedAfterForget = 4,
};
std::string ToText(HurlicSyncState state);

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
