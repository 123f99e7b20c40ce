#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zantry::Moxel::Internal::Analytics {

// The keyed "tracking_id" that lets the gateway tell records of a genuine client. It is a
// plausibility check, not authentication: any copy of the client holds the key. The key
// is a deployment setting (qelTrackingKey of the SDK settings) and never appears in a log line.
class EventTrackingIdGenerator {
public:
    // The nine record values the id covers, exactly as written into the record; a missing
    // one is left out of the signed object.
    struct Inputs {
        std::optional<std::string> id;
        std::optional<std::string> name;
        std::optional<std::string> type;
        std::optional<std::string> sessionId;
        std::optional<std::string> createdAt;
        std::optional<std::string> advertisingId;
        std::optional<std::string> bundleId;
        std::optional<std::string> platform;
        std::optional<std::string> developerDeviceId;
    };

    // Base64(HMAC-SHA256(key, Base64(compact JSON of the inputs in their order))).
    static std::string GetTrackingId(const Inputs& inputs);
    static std::string GetTrackingId(const Inputs& inputs, std::string_view key);

    // The signed object's text (exposed for tests and diagnostics).
    static std::string SignedObject(const Inputs& inputs);
    static bool HasTrackingKey();
};

}  // namespace Zantry::Moxel::Internal::Analytics
