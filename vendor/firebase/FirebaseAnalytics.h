#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/sys/Task.h"

namespace Vendor::Firebase {

// One parameter of an analytics event: text, 64-bit integer or double.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

// Stand-in for Firebase Analytics. Every call is recorded (FirebaseStandIn): "LogEvent" with
// the event name as key and the parameters as a JSON object (numbers stay numbers, text
// stays text), "SetAnalyticsCollectionEnabled", "GetAnalyticsInstanceId". Thread-safe.
class FirebaseAnalytics {
public:
    // The SDK's predefined names.
    static constexpr const char* kEventLevelStart = "level_start";
    static constexpr const char* kEventLevelEnd = "level_end";
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kParameterLevel = "level";
    static constexpr const char* kParameterScore = "score";
    static constexpr const char* kParameterValue = "value";
    static constexpr const char* kParameterCurrency = "currency";

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name,
                         const std::vector<AnalyticsParameter>& parameters);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    // Answered on a pool thread after the scripted latency.
    static Engine::Task<std::string> GetAnalyticsInstanceIdAsync();
};

}  // namespace Vendor::Firebase
