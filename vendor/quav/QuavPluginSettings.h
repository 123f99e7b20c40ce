#pragma once

#include <chrono>
#include <string>

namespace Vendor::Quav {

// What the Quav plug-in stand-in is told by the deployment, and what tests script.
// Reset() restores the defaults. Thread-safe.
class QuavPluginSettings {
public:
    static void Reset();

    // The deployment's asset "QuavPluginSettings" ({"adServerUrl": ...}); no asset keeps the
    // defaults, an unreadable one is logged and changes nothing.
    static constexpr const char* ResourceName = "QuavPluginSettings";
    static void LoadFromResources();

    // The ad server's request address. Empty (the default): every load fails at once and
    // nothing is sent anywhere.
    static void SetAdServerUrl(std::string url);
    static std::string AdServerUrl();

    // How long one ad request may take in all (10 s by default).
    static void SetRequestTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds RequestTimeout();

    // How long a rewarded ad must stay on screen to earn its reward (5 s by default).
    static void SetRewardCountdownSeconds(float seconds);
    static float RewardCountdownSeconds();
};

}  // namespace Vendor::Quav
