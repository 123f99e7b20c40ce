#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Vendor::TikTok {

struct TTValue;
// Properties in the order they were added; a null value is an empty pointer.
using TTDictionary = std::vector<std::pair<std::string, std::shared_ptr<TTValue>>>;
// A property value: a scalar or a nested dictionary.
struct TTValue {
    std::variant<std::string, double, int64_t, bool, TTDictionary> value;
};

enum class TTLogLevel : int32_t { None = 0, Info = 1, Warn = 2, Debug = 3 };

struct TTConfig {
    TTConfig(std::string iosAccessToken, std::string iosAppId, std::string iosTTAppId,
             std::string androidAccessToken, std::string androidAppId, std::string androidTTAppId);
    bool disableSKAdNetworkSupport = false;
    TTLogLevel logLevel = TTLogLevel::None;
    // The identifiers as the plug-in hands them to the native SDK, in its key order.
    std::vector<std::pair<std::string, std::string>> parameters;
};

struct TTBaseEvent {
    TTBaseEvent(std::string name, TTDictionary properties, std::string eventId, bool adRevenue)
        : name(std::move(name)),
          properties(std::move(properties)),
          eventId(std::move(eventId)),
          isAdRevenue(adRevenue) {}
    std::string name;
    TTDictionary properties;
    std::string eventId;
    bool isAdRevenue;
};

class TikTokBusinessSDK {
public:
    static std::string PluginVersion() { return "1.3.0"; }
    static void InitializeSdk(const TTConfig& config);
    static void TrackTTEvent(const TTBaseEvent& event);
};

// What tests script and read. Main thread.
class TikTokStandIn {
public:
    struct Script {
        bool throwOnInitialize = false;
        bool throwOnTrack = false;
    };
    static Script& script();
    // "InitializeSdk(logLevel)" and "Track(name)", in order.
    static const std::vector<std::string>& Calls();
    static const std::vector<TTBaseEvent>& Events();
    static void Reset();
};

}  // namespace Vendor::TikTok
