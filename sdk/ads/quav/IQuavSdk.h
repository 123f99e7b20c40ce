/*
 * Defines the calls a platform variant must supply so that QuavSdk can drive the plug-in without
 * knowing the platform. Each ad format has its own load, readiness and show calls; loading and
 * showing return nothing, so callers ask the readiness call for the state.
 */
#pragma once

#include <optional>
#include <string>

namespace Zantry::QUAV::Internal {

// The platform side of QuavSdk. Called on the main thread.
class IQuavSdk {
public:
    virtual ~IQuavSdk() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetDebugModeEnabled(bool enabled) = 0;
    virtual void SetSdkParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignal(const std::string& key, const std::string& value) = 0;
    // Takes a whole JSON text, where SetPublisherSignal takes one key and value.
    virtual void SetPublisherSignals(const std::string& json) = 0;
    virtual void SetTestAdsEnabled(bool enabled) = 0;
    virtual std::optional<std::string> LogSdkDebugInfo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd() = 0;
};

}  // namespace Zantry::QUAV::Internal
