#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/appharbr/AppHarbrConfig.h"
#include "sdk/ads/banner/BannerPauseUnderFullscreenConfig.h"
#include "sdk/ads/conditions/InterstitialReplaceRewardedConfig.h"
#include "sdk/ads/config/AdFrequencyConfiguration.h"
#include "sdk/ads/config/RemoteRecordSnapshot.h"
#include "sdk/ads/contract/IAdsManager.h"

namespace Zantry::Moxel::Internal::Ads {

class AdAvailability;
class AdDisplayConditions;
class BannerController;
class IAdAdapter;
class IMediationAdapter;
class InterstitialController;
class InterstitialReplaceRewardedController;
class RewardedVideoController;

// The running ads module over one mediation adapter: a controller per format over the
// adapter's format objects, the interstitial pacing, the interstitial-for-rewarded rule and
// the rewarded availability. It starts the mediation SDK, finishes the start when the SDK
// reports back, routes show requests, pauses the banner's refresh under full-screen ads and
// passes mute, user id, focus and pause on. Main thread.
class AdsManager final : public IAdsManager, public std::enable_shared_from_this<AdsManager> {
public:
    static constexpr const char* TAG = "AdsManager";

    explicit AdsManager(std::shared_ptr<IMediationAdapter> mediationAdapter);
    ~AdsManager() override;
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // Raised with the ads consent when a mediation begins starting its SDK.
    static Engine::Event<bool>& OnMediationInitializationStarted();
    static void TriggerMediationInitialization(bool consent);
    // The one rewarded availability watcher of the process (it outlives every manager).
    static AdAvailability& RewardedVideoAvailability();
    // Adds the callback to the availability changes and calls it at once with the current
    // value.
    static void SubscribeOnRewardedLoadComplete(Engine::Delegate<void(bool)> onLoadComplete);
    static void UnsubscribeOnRewardedLoadComplete(
        const Engine::Delegate<void(bool)>& onLoadComplete);
    static void SubscribeOnRewardedNotAvailable(Engine::Delegate<void()> onNotAvailable);
    static void UnsubscribeOnRewardedNotAvailable(const Engine::Delegate<void()>& onNotAvailable);
    static int32_t GetInterstitialCount();
    static int32_t GetRewardedVideoCount();

    // IAdsManager
    void Initialize(std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
                    std::function<void()> onSdkInitialized) override;
    void Shutdown() override;
    void OnApplicationFocus(bool isFocused) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override {}
    void SetMuteAds(bool mute) override;
    void IncrementGamesPlayed() override;
    std::optional<std::string> GetImpressionId(std::optional<AdFormat> adFormat,
                                               const std::string& unitId) override;
    void ShowBanner(std::function<void(float)> onBannerDisplayed) override;
    void HideBanner() override;
    bool IsBannerAvailable() override;
    float GetNativeBannerHeightInDp() override;
    float GetNativeBannerHeightInPx() override;
    void ShowInterstitial(std::function<void(bool)> onComplete, bool ignoreConditions,
                          const std::string& interstitialType) override;
    bool IsInterstitialLoaded() override;
    bool InterstitialCanBeShown() override;
    bool AreInterstitialDisplayConditionsMet() override;
    AdLoadingState GetInterstitialState() override;
    void LoadInterstitial() override;
    std::optional<double> GetBestInterstitialLoadedCpm() override;
    void ShowRewardedVideo(std::function<void(bool)> onComplete,
                           const std::string& rewardedType) override;
    bool IsRewardedVideoAvailable() override;
    void OnRewardedVideoButtonShown(const std::string& rewardedType) override;
    void LoadRewardedVideo() override;
    AdLoadingState GetRewardedVideoState() override;
    std::optional<double> GetBestRewardedVideoLoadedCpm() override;

    // Debug switches of the ads debugger page.
    bool IsDebugSkipRv() const { return _debugSkipRv; }
    void SetDebugSkipRv(bool value);
    bool IsDebugForceFsInsteadOfRv() const;
    void SetDebugForceFsInsteadOfRv(bool value);

    const std::shared_ptr<IMediationAdapter>& MediationAdapter() const { return _mediationAdapter; }
    const std::shared_ptr<BannerController>& GetBannerController() const {
        return _bannerController;
    }
    const std::shared_ptr<InterstitialController>& GetInterstitialController() const {
        return _interstitialController;
    }
    const std::shared_ptr<RewardedVideoController>& GetRewardedVideoController() const {
        return _rewardedVideoController;
    }
    const std::shared_ptr<AdDisplayConditions>& GetAdDisplayConditions() const {
        return _adDisplayConditions;
    }
    const std::shared_ptr<InterstitialReplaceRewardedController>& ReplaceRewardedController()
        const {
        return _interstitialReplaceRewardedController;
    }
    bool IsSdkInitialized() const { return _sdkInitialized; }
    // The remote ad-quality record, read when the mediation reported its start.
    const ::Zantry::Moxel::Ads::Internal::AppHarbrConfig& AppHarbrConfig() const {
        return _appHarbrConfig;
    }
    bool IsBannerRefreshPausedForFullscreen() const { return _bannerRefreshPausedForFullscreen; }

    // The pacing record in force: the remote one (falling back to the local one) when the
    // settings use remote configuration, else the local one. Read at every check.
    std::shared_ptr<const AdFrequencyConfiguration> ResolveAdFrequencyConfiguration();

    struct Internal {
        // Empties the process-wide watcher and the start event (a new process, for tests).
        static void Reset();
    };

private:
    void OnSdkInitialized();
    InterstitialReplaceRewardedConfig CreateInterstitialReplaceRewardedConfig();
    void OnFullscreenShowStarted(const IAdAdapter* adapter);
    void OnFullscreenShowStopped(const IAdAdapter* adapter);
    template <class Adapter>
    void Track(const std::shared_ptr<Adapter>& adapter);
    template <class Adapter>
    void Untrack(const std::shared_ptr<Adapter>& adapter);

    std::shared_ptr<BannerController> _bannerController;
    std::shared_ptr<InterstitialController> _interstitialController;
    std::shared_ptr<RewardedVideoController> _rewardedVideoController;
    std::set<const IAdAdapter*> _fullscreenAdsOnScreen;
    RemoteRecordSnapshot<BannerPauseUnderFullscreenConfig> _bannerPauseUnderFullscreen;
    bool _bannerRefreshPausedForFullscreen = false;
    std::shared_ptr<IMediationAdapter> _mediationAdapter;
    std::shared_ptr<AdDisplayConditions> _adDisplayConditions;
    bool _adFrequencyUsesRemoteConfig = false;
    std::shared_ptr<AdFrequencyConfiguration> _localAdFrequency;
    std::unique_ptr<RemoteRecordSnapshot<AdFrequencyConfiguration>> _remoteAdFrequency;
    InterstitialReplaceRewardedConfig _interstitialReplaceRewardedConfig;
    std::shared_ptr<InterstitialReplaceRewardedController> _interstitialReplaceRewardedController;
    bool _interstitialFeedsRewardedAvailability = false;
    std::shared_ptr<IAdsConfigurationProvider> _configurationProvider;
    std::function<void()> _sdkInitializedCallback;
    bool _initialized = false;
    bool _sdkInitialized = false;
    ::Zantry::Moxel::Ads::Internal::AppHarbrConfig _appHarbrConfig;
    bool _debugSkipRv = false;
};

}  // namespace Zantry::Moxel::Internal::Ads
