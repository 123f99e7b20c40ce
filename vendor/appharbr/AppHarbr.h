#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace Vendor::AppHarbr {

// The mediation the SDK watches.
enum class AdSdk : int32_t { Admob = 1, Max = 20 };

enum class AdNetwork : int32_t {
    Admob = 0,
    AppLovin = 1,
    Meta = 2,
    Unity = 3,
    IronSource = 4,
    Mintegral = 5,
    Pangle = 6,
    Unknown = 99
};

enum class AdFormat : int32_t {
    Banner = 0,
    Interstitial = 1,
    Rewarded = 2,
    Native = 3,
    RewardedInterstitial = 4,
    AppOpen = 5
};

const char* AdNetworkName(AdNetwork network);
const char* AdFormatName(AdFormat format);

struct AHSdkDebug {
    explicit AHSdkDebug(bool debug = false) : isDebug(debug) {}
    bool isDebug = false;
};

struct AHSdkConfiguration {
    std::string androidApiKey;
    std::string iosApiKey;
    // Empty: every network is watched.
    std::vector<AdNetwork> targetedAdNetworks;
    AHSdkDebug debug;
    bool muteAd = false;
    // None: full-screen ads have no time limit.
    std::optional<int32_t> interstitialTimeLimitInSeconds;
    std::vector<std::pair<AdNetwork, int32_t>> adNetworkLimits;
};

// What the SDK reports about one analysed, flagged or blocked ad.
struct AdIncidentInfo {
    std::string unitId;
    AdNetwork adNetwork = AdNetwork::Unknown;
    std::string creativeId;
    AdFormat adFormat = AdFormat::Interstitial;
    bool ShouldLoadNewAd = false;
    std::vector<std::string> blockReasons;
    std::vector<std::string> reportReasons;
    std::string userDefinedApplication;
    std::string userDefinedDomain;
};

// The SDK's callback hub; its dispatcher raises every event on the main thread.
class AppHarbrSdkCallbacks {
public:
    // The error text, none on success.
    static Engine::Event<const std::optional<std::string>&>& OnAppHarbrInitializationComplete();
    static Engine::Event<const AdIncidentInfo*>& OnAdIncidentEvent();
    static Engine::Event<const AdIncidentInfo*>& OnAdBlockedEvent();
    static Engine::Event<const AdIncidentInfo*>& OnAdAnalyzedEvent();
};

class AppHarbrAndroid {
public:
    // Answered later on the main thread through OnAppHarbrInitializationComplete.
    static void Initialize(AdSdk adSdk, const AHSdkConfiguration& configuration);
};

class AndroidAdWatcher {
public:
    static void WatchInterstitial(const std::string& adUnitId);
    static void WatchRewarded(const std::string& adUnitId);
    static void LaunchIntegrationDashboard(AdSdk adSdk);
};

// What tests script and read. Main thread.
class AppHarbrStandIn {
public:
    struct Script {
        // Whether the start is answered at all, and with which error (none: success).
        bool answerInitialization = true;
        std::optional<std::string> initializationError;
    };

    static Script& script();
    // Every SDK call so far, oldest first ("Initialize(20)", "WatchInterstitial(unit)").
    static const std::vector<std::string>& Calls();
    static const std::optional<AHSdkConfiguration>& LastConfiguration();
    // Raises an SDK event on the next frame, as the SDK's dispatcher does.
    static void RaiseIncidentLater(std::optional<AdIncidentInfo> data);
    static void RaiseBlockedLater(std::optional<AdIncidentInfo> data);
    // Calls, script, pending answers and every subscriber emptied.
    static void Reset();
};

}  // namespace Vendor::AppHarbr
