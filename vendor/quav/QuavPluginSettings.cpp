#include "vendor/quav/QuavPluginSettings.h"

#include <mutex>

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
State& S() {
    static State s;
    return s;
}
}  // namespace

void QuavPluginSettings::Reset() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().values = Values{};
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
