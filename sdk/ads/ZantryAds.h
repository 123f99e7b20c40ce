#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/ads/contract/AdFormat.h"
#include "sdk/ads/contract/AdLoadingState.h"
#include "sdk/ads/privacy/PrivacyNetwork.h"
#include "sdk/startup/settings/MediationType.h"

namespace Zantry::Moxel::Internal::Ads {

class IAdsConfigurationProvider;
class IAdsFactory;
class IAdsManager;
class IAdsPrivacyProvider;

// The ads module's static entry for the facade and the SDK's services. Until an ads
// manager exists every question gets its neutral answer, every show request completes at
// once with false, and five calls (mute, games played, banner show and hide, rewarded
// button shown) wait in a queue that is replayed once, in call order, when the manager's
// mediation SDK has started. From the manager's creation on, calls go to it. Main thread.
class ZantryAds {
public:
    static constexpr const char* TAG = "ZantryAds";

    // Selects the default mediation factory; builds nothing and starts nothing.
    static void Preload();
    // The post-consent start: resolves the factory, builds the adapter and a new manager
    // (replacing the old one) and starts the mediation SDK.
    static void Initialize(std::shared_ptr<IAdsConfigurationProvider> configProvider);

    // The lower-case name ("maxads", "admob", "fake", "quav") and the type of the selected
    // factory; with none, an error line and none.
    static std::optional<std::string> GetSelectedMediationName();
    static std::optional<MediationType> GetSelectedMediationType();
    // Raised with the mediation's name each time a factory is set.
    static Engine::Event<const std::optional<std::string>&>& OnMediationNameChanged();
    static std::vector<PrivacyNetwork> GetPrivacyPolicyUrls();
    static std::optional<std::string> GetImpressionId(std::optional<AdFormat> adFormat,
                                                      const std::string& unitId);
    // The running manager (the ads debugger page); none before Initialize built one.
    static std::shared_ptr<IAdsManager> AdsManager();

    static void SetMuteAds(bool mute);
    // Counts a finished game for the interstitial pacing.
    static void IncrementGamesPlayed();

    class Banner {
    public:
        // The callback takes the banner's height once shown.
        static void Show(std::function<void(float)> onBannerDisplayed);
        static void Hide();
        static void SubscribeOnClicked(Engine::Delegate<void()> onClicked);
        static void UnsubscribeOnClicked(const Engine::Delegate<void()>& onClicked);
        static bool IsAvailable();
        static float GetNativeHeightInDp();
        static float GetNativeHeightInPx();
    };

    class Interstitial {
    public:
        // onComplete receives whether an ad was shown; it runs exactly once.
        static void Show(std::function<void(bool)> onComplete, bool ignoreConditions = false,
                         const std::string& interstitialType = "");
        static void Load();
        static bool IsLoaded();
        static bool ReadyToShow();
        static bool AreDisplayConditionsMet();
        static AdLoadingState GetState();
        static std::optional<double> GetBestLoadedCpm();
    };

    class RewardedVideo {
    public:
        // onComplete receives whether the reward was granted; it runs exactly once.
        static void Show(std::function<void(bool)> onComplete,
                         const std::string& rewardedType = "");
        static void Load();
        static bool IsAvailable();
        // Availability changes (true: a rewarded video can be shown). The watcher is
        // static: subscriptions hold before and across managers.
        static void SubscribeOnLoadComplete(Engine::Delegate<void(bool)> onLoadComplete);
        static void UnsubscribeOnLoadComplete(const Engine::Delegate<void(bool)>& onLoadComplete);
        static void SubscribeOnNotAvailable(Engine::Delegate<void()> onNotAvailable);
        static void UnsubscribeOnNotAvailable(const Engine::Delegate<void()>& onNotAvailable);
        static void OnButtonShown(const std::string& rewardedType);
        static AdLoadingState GetState();
        static std::optional<double> GetBestLoadedCpm();
    };

    // Forgets the factory, the manager, the queue and the subscribers of
    // OnMediationNameChanged (a new process, for tests).
    static void ResetForTests();
    // Calls waiting for the manager's start (tests and the debugger).
    static size_t QueuedCallCount();

private:
    static void SetFactory(std::shared_ptr<IAdsFactory> factory);
    static std::shared_ptr<IAdsFactory> ResolveFactory(const IAdsPrivacyProvider& privacy);
    // Runs `call` on the manager, or queues it for the manager's start.
    static void CallOrQueue(const char* name, std::function<void(IAdsManager&)> call);
};

}  // namespace Zantry::Moxel::Internal::Ads
