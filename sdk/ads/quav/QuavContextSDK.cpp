#include "sdk/ads/quav/QuavContextSDK.h"

#include <charconv>
#include <stdexcept>

#include "sdk/ads/quav/QuavLogger.h"
#include "sdk/ads/quav/QuavSdkUtils.h"

namespace Zantry::QUAV::ContextSDK {

namespace {
struct SharedState {
    std::mutex writeLock;
    QuavContextSDKConfig loadedConfig;
    QuavContextSignals latestSignals = QuavContextSignals::object();
    std::optional<std::string> latestPlacement;
};
SharedState& S() {
    static auto* s = new SharedState();
    return *s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
// from_chars takes no leading '+'.
std::string_view WithoutPlus(std::string_view s) {
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}
}  // namespace

QuavContextSDK::QuavContextSDK() : QuavContextSDK(std::make_unique<QuavContextSDKUnsupportedPlatform>()) {}

QuavContextSDK::QuavContextSDK(std::unique_ptr<IQuavContextSDK> platformSdk)
    : _platformSdk(std::move(platformSdk)) {}

void QuavContextSDK::Initialize(const QuavContextSDKConfig* config) {
    if (_isInitialized) return;
    if (!config) throw std::invalid_argument("the context SDK configuration is null");
    {
        std::lock_guard<std::mutex> lock(S().writeLock);
        S().loadedConfig = *config;
    }
    if (!config->enabled) {
        Internal::QuavLogger::LogWarning(
            "ContextSDK could not be initialized because the configuration is disabled.");
        return;
    }
    if (config->licenseKey.empty()) {
        Internal::QuavLogger::LogWarning(
            "ContextSDK could not be initialized because the license key is empty.");
        return;
    }
    _isInitialized = true;
    _platformSdk->Initialize(config->licenseKey, config->delay);
    Internal::QuavLogger::LogDebug("ContextSDK initialized with a delay of " +
                                   std::to_string(config->delay) + " ms");
    RefreshSignal(QuavContextSDKTriggerNames::TriggerBeforeBidRequest,
                  std::string(QuavContextSDKTriggerNames::Unknown), std::nullopt);
}

void QuavContextSDK::RefreshSignal(const std::string& trigger,
                                   const std::optional<std::string>& id,
                                   const std::optional<std::string>& placement) {
    if (!_isInitialized) return;
    {
        std::lock_guard<std::mutex> lock(S().writeLock);
        S().latestPlacement = placement;
    }
    _platformSdk->GetSignals(trigger, id, placement, [](const QuavContextSignals& signals) {
        std::lock_guard<std::mutex> lock(S().writeLock);
        S().latestSignals = signals;
    });
}

QuavContextSignals QuavContextSDK::GetLatestSignals() {
    if (!_isInitialized) return QuavContextSignals::object();
    return _platformSdk->GetLatestSignals();
}

QuavContextSDKConfig QuavContextSDK::LoadedContextSDKConfig() {
    std::lock_guard<std::mutex> lock(S().writeLock);
    return S().loadedConfig;
}

QuavContextSignals QuavContextSDK::LatestSignals() {
    std::lock_guard<std::mutex> lock(S().writeLock);
    return S().latestSignals;
}

std::optional<std::string> QuavContextSDK::LatestPlacement() {
    std::lock_guard<std::mutex> lock(S().writeLock);
    return S().latestPlacement;
}

void QuavContextSDK::ResetForTests() {
    std::lock_guard<std::mutex> lock(S().writeLock);
    S().loadedConfig = {};
    S().latestSignals = QuavContextSignals::object();
    S().latestPlacement.reset();
}

QuavContextSignals QuavContextSdkUtils::ConvertToTypedValues(
    const std::map<std::string, std::string>& map) {
    QuavContextSignals out = QuavContextSignals::object();
    for (const auto& [key, text] : map) {
        const std::string_view trimmed = Internal::QuavSdkUtils::TrimWhiteSpace(text);
        const std::string lower = Lower(trimmed);
        if (lower == "true" || lower == "false") {
            out[key] = lower == "true";
            continue;
        }
        const std::string_view number = WithoutPlus(trimmed);
        int32_t integer = 0;
        auto [iEnd, iError] = std::from_chars(number.data(), number.data() + number.size(), integer);
        if (iError == std::errc() && iEnd == number.data() + number.size() && !number.empty()) {
            out[key] = integer;
            continue;
        }
        float floating = 0.0f;
        auto [fEnd, fError] = std::from_chars(number.data(), number.data() + number.size(),
                                              floating, std::chars_format::general);
        if (fError == std::errc() && fEnd == number.data() + number.size() && !number.empty()) {
            out[key] = static_cast<double>(floating);
            continue;
        }
        out[key] = text;
    }
    return out;
}

}  // namespace Zantry::QUAV::ContextSDK
