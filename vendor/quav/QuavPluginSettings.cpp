/*
 * Holds the plug-in's settings in one process-wide record behind a mutex, so the main thread can
 * change them while a load reads them on another. Each getter hands out a copy made under the
 * lock.
 */
#include "vendor/quav/QuavPluginSettings.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace Vendor::Quav {

namespace {
struct Values {
    std::string adServerUrl;
    std::chrono::milliseconds requestTimeout{10000};
    float rewardCountdownSeconds = 5.0f;
};
struct State {
    std::mutex mutex;
    Values values;
};
// Built on first use, which the language makes thread-safe.
State& S() {
    static State s;
    return s;
}
}  // namespace

void QuavPluginSettings::Reset() {
    std::lock_guard<std::mutex> lock(S().mutex);
    // Replaces only the values; the mutex stays, as it is held here.
    S().values = Values{};
}

void QuavPluginSettings::LoadFromResources() {
    const auto text = Engine::Resources::LoadText(ResourceName);
    if (!text) return;
    // With exceptions off, broken text yields a discarded value, which is_object() below turns
    // down.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || (json.contains("adServerUrl") && !json["adServerUrl"].is_string())) {
        Engine::Debug::LogError(std::string("Quav plug-in: the asset ") + ResourceName +
                                " is not an object with a text \"adServerUrl\"; it is ignored");
        return;
    }
    // An object without the key, such as {}, sets the empty address and so clears an earlier one.
    // No lock is held here, because the setter takes the non-recursive mutex itself.
    SetAdServerUrl(json.value("adServerUrl", std::string()));
}

void QuavPluginSettings::SetAdServerUrl(std::string url) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().values.adServerUrl = std::move(url);
}

std::string QuavPluginSettings::AdServerUrl() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().values.adServerUrl;
}

void QuavPluginSettings::SetRequestTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().values.requestTimeout = timeout;
}

std::chrono::milliseconds QuavPluginSettings::RequestTimeout() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().values.requestTimeout;
}

void QuavPluginSettings::SetRewardCountdownSeconds(float seconds) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().values.rewardCountdownSeconds = seconds;
}

float QuavPluginSettings::RewardCountdownSeconds() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().values.rewardCountdownSeconds;
}

}  // namespace Vendor::Quav
