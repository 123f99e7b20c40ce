#include "vendor/firebase/FirebaseAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/sys/Tasks.h"
#include "vendor/firebase/FirebaseStandIn.h"

namespace Vendor::Firebase {

using Internal = FirebaseStandIn::Internal;

namespace {
void Receive(const char* call, const std::string& key, const std::string& value) {
    Internal::Record({call, key, value, Internal::CollectionEnabled()});
    // Recording comes first, so a call scripted to throw still appears in the record.
    Internal::ThrowIfScripted(call);
}
}  // namespace

void FirebaseAnalytics::LogEvent(const std::string& name) {
    Receive("LogEvent", name, "{}");
}

void FirebaseAnalytics::LogEvent(const std::string& name,
                                 const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // The visitor keeps each value's own JSON type. A repeated name overwrites the earlier value,
    // so level=1 then level=2 leaves {"level":2}.
    for (const auto& p : parameters)
        std::visit([&j, &p](const auto& v) { j[p.name] = v; }, p.value);
    Receive("LogEvent", name, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    Receive("SetAnalyticsCollectionEnabled", "", enabled ? "true" : "false");
}

Engine::Task<std::string> FirebaseAnalytics::GetAnalyticsInstanceIdAsync() {
    // A scripted failure is thrown here, straight to the caller and before a task exists. The id
    // itself is read after the delay.
    Receive("GetAnalyticsInstanceId", "", "");
    return Engine::Tasks::Delay(Internal::Latency()).Then([](const Engine::Task<void>&) {
        return Internal::AppInstanceId();
    });
}

}  // namespace Vendor::Firebase
