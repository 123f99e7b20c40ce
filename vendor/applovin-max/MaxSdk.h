#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Vendor::AppLovinMax {

struct WaterfallInfo {
    std::string Name;
    std::string TestName;
};

// The SDK's record of one loaded or shown ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0;
    AppLovinMax::WaterfallInfo WaterfallInfo;

    std::string ToString() const;
};

struct ErrorInfo {
    int32_t Code = 0;
    std::string Message;
    int32_t MediatedNetworkErrorCode = 0;
    std::string MediatedNetworkErrorMessage;

    std::string ToString() const;
};

struct Reward {
    std::string Label;
    int32_t Amount = 0;

    std::string ToString() const;
};

struct SdkConfiguration {
    bool IsSuccessfullyInitialized = false;
    std::string CountryCode;
};

enum class AdViewPosition : int32_t { TopCenter = 0, Centered = 1, BottomCenter = 2 };

struct AdViewConfiguration {
    AdViewPosition Position = AdViewPosition::BottomCenter;
};

// The events of the interstitial or of the rewarded ad units (the reward event is the
// rewarded set's only).
struct FullscreenCallbacks {
    Engine::Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Engine::Event<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
    Engine::Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    Engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    Engine::Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
    Engine::Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    Engine::Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    Engine::Event<const std::string&, const std::string&, const AdInfo&>
        OnAdReviewCreativeIdGeneratedEvent;
    // Unit, the expired ad, the new ad.
    Engine::Event<const std::string&, const AdInfo&, const AdInfo&> OnExpiredAdReloadedEvent;
    Engine::Event<const std::string&, const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
};

struct BannerCallbacks {
    Engine::Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Engine::Event<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
    Engine::Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    Engine::Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
};

// The SDK's process-wide events, raised on the main thread.
class MaxSdkCallbacks {
public:
    static Engine::Event<const SdkConfiguration&>& OnSdkInitializedEvent();
    static FullscreenCallbacks& Interstitial();
    static FullscreenCallbacks& Rewarded();
    static BannerCallbacks& Banner();
};

// The SDK's calls. Main thread.
class MaxSdk {
public:
    static std::string Version();

    static void SetVerboseLogging(bool enabled);
    static void SetExtraParameter(const std::string& key, const std::string& value);
    static void SetHasUserConsent(bool hasUserConsent);
    static void SetDoNotSell(bool doNotSell);
    // The SDK key comes from the plug-in's build configuration, never from the caller.
    static void InitializeSdk(const std::vector<std::string>& adUnitIds);
    static bool IsInitialized();
    static void SetUserId(const std::string& userId);
    static void ShowMediationDebugger();
    static void SetMuted(bool muted);

    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId,
                                 const std::optional<std::string>& placement,
                                 const std::string& customData);
    static void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                              const std::string& value);

    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId,
                               const std::optional<std::string>& placement,
                               const std::string& customData);
    static void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                            const std::string& value);

    static void CreateBanner(const std::string& adUnitId, const AdViewConfiguration& configuration);
    static void SetBannerCustomData(const std::string& adUnitId, const std::string& customData);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    static void DestroyBanner(const std::string& adUnitId);
    static void StartBannerAutoRefresh(const std::string& adUnitId);
    static void StopBannerAutoRefresh(const std::string& adUnitId);
    static void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color);
    // Density-independent height of an adaptive banner for the width (-1: the screen's).
    static float GetAdaptiveBannerHeight(float width);
    static float GetScreenDensity();

    // Event tracking of the SDK's analytics.
    static void TrackEvent(const std::string& name);
    static void TrackEvent(const std::string& name,
                           const std::map<std::string, std::string>& parameters);
};

// What tests script and read. Main thread.
class MaxSdkStandIn {
public:
    // One scripted answer to a load of a unit.
    struct LoadOutcome {
        bool fill = true;
        double revenue = 0.012;
        std::string networkName = "StandInNetwork";
        ErrorInfo error{204, "No Fill", 3, "network no fill"};
    };

    struct Script {
        // The start: answered after this delay, whether the SDK then says it is initialised.
        bool answerInitialization = true;
        bool reportInitialized = true;
        float initializationDelaySeconds = 0.1f;
        std::string countryCode = "US";
        // Loads: answered after this delay; per unit a queue of outcomes, then `defaultLoad`.
        float loadDelaySeconds = 0.2f;
        LoadOutcome defaultLoad;
        std::map<std::string, std::deque<LoadOutcome>> loads;
        // Shows: the interstitial card can be closed after `closeButtonDelaySeconds`, the
        // rewarded card grants its reward after `rewardCountdownSeconds`; without a window
        // the card closes by itself `headlessAutoCloseDelaySeconds` after it can be closed
        // (negative: never). A lost show never reports its close.
        float closeButtonDelaySeconds = 1.0f;
        float rewardCountdownSeconds = 5.0f;
        float headlessAutoCloseDelaySeconds = 1.0f;
        bool reportHidden = true;
        // Banners.
        float bannerHeightDp = 50;
        float screenDensity = 2.625f;
        float bannerRefreshSeconds = 15;
    };

    static Script& script();
    // Every SDK call so far, oldest first ("InitializeSdk(a,b)", "ShowInterstitial(a,,user)").
    static const std::vector<std::string>& Calls();
    static void ClearCalls();
    // The full-screen card on screen: "interstitial", "rewarded" or empty.
    static std::string CardOnScreen();
    // Closes the card on screen as its close button does.
    static void CloseCard();
    static bool IsBannerVisible(const std::string& adUnitId);
    // Whether the SDK says it is initialised; with `raise`, the SDK-initialised event follows.
    static void SetInitialized(bool initialized, bool raise);
    // The tracked events so far: "name" or "name(k=v,k=v)", oldest first.
    static std::vector<std::string> TrackedEvents();
    // Calls, script, ready ads, pending events, the card and every subscriber emptied.
    static void Reset();
};

}  // namespace Vendor::AppLovinMax
