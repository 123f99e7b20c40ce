#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/quav/IQuavSdk.h"

namespace Zantry::QUAV {

// The Quav client's one entry: every operation forwards to the platform bridge, created
// with the singleton at the first call. Main thread only. The initialisation result comes
// only through QuavSdkCallbacks::OnSdkInitialized; readiness is asked of the plug-in at
// every call.
class QuavSdk {
public:
    static QuavSdk& Instance();

    static std::string PluginVersion();

    // Sets "enable_self_attribution_tracking" at every call; the plug-in is started once.
    static void Initialize();
    static bool IsSdkInitialized();
    static void SetTestAdsEnabled(bool enabled);
    // On: also sets "diagnostic_sampling_percentage" to "100".
    static void SetDebugModeEnabled(bool enabled);
    static void SetSdkParameter(const std::string& key, const std::string& value);
    static void SetPublisherSignal(const std::string& key, const std::string& value);
    static void SetPublisherSignals(const std::string& json);
    // The plug-in's state text; none without the plug-in.
    static std::optional<std::string> LogSdkStateSnapshot();
    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial();
    static void LoadRewardedAd();
    static bool IsRewardedAdReady();
    static void ShowRewardedAd();

    Internal::IQuavSdk& platformSdk() { return *platformSdk_; }

    // Drops the singleton and the bridge's class handles, so the next call starts over
    // (tests).
    static void ResetForTests();

private:
    QuavSdk();
    std::unique_ptr<Internal::IQuavSdk> platformSdk_;
};

}  // namespace Zantry::QUAV
