/*
 * Turns the JSON text of the core settings asset into a CoreSettings object. It starts from a
 * default-constructed object and overwrites a field only where the text holds a value.
 */
#include "sdk/core/settings/CoreSettings.h"

#include <nlohmann/json.hpp>

#include "engine/storage/JsonUtility.h"

namespace Zantry::Moxel::Core::Settings {

namespace {
// An absent key and an explicit null both leave the field as it is; a value of an unconvertible
// type makes get throw. {"PollingIntervalMs": null} thus keeps 5000, and "fast" throws.
template <class V>
void Read(const nlohmann::json& j, const char* key, V& field) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) field = it->get<V>();
}
}  // namespace

std::shared_ptr<CoreSettings> CoreSettings::FromJson(const std::string& text) {
    const nlohmann::json j = ::Engine::JsonUtility::ParseOrThrow<nlohmann::json>(text);
    // Needed because find on an array or a number just finds nothing: "[1, 2]" would otherwise
    // pass as a settings file made of defaults.
    if (!j.is_object()) throw std::runtime_error("the settings file is not a JSON object");
    auto s = std::make_shared<CoreSettings>();
    Read(j, "VersionCode", s->VersionCode);
    Read(j, "EnableConnectivityService", s->EnableConnectivityService);
    Read(j, "UseNetworkMonitorOnIos", s->UseNetworkMonitorOnIos);
    Read(j, "UseNetworkMonitorOnAndroid", s->UseNetworkMonitorOnAndroid);
    Read(j, "PollingIntervalMs", s->PollingIntervalMs);
    Read(j, "RequestTimeoutSeconds", s->RequestTimeoutSeconds);
    Read(j, "ConnectivityProbeUrl", s->ConnectivityProbeUrl);
    Read(j, "ConnectivityProbeExpectedResponse", s->ConnectivityProbeExpectedResponse);
    Read(j, "AutoStartNetworkMonitor", s->AutoStartNetworkMonitor);
    Read(j, "EnableConnectivityPollingInEditor", s->EnableConnectivityPollingInEditor);
    Read(j, "TrustedTimeDateSourceUrl", s->TrustedTimeDateSourceUrl);
    Read(j, "TrustedTimeFallbackDateSourceUrl", s->TrustedTimeFallbackDateSourceUrl);
    Read(j, "TrustedTimeServiceAddress", s->TrustedTimeServiceAddress);
    return s;
}

}  // namespace Zantry::Moxel::Core::Settings
