#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/contract/AdFormat.h"
#include "sdk/ads/contract/AdLoadingState.h"
#include "sdk/ads/lifecycle/IAppCycleListener.h"

namespace Zantry::Moxel::Internal::Ads {

class IAdsConfigurationProvider;

// The running ads module as ZantryAds forwards to it: one per ads start, built over the
// chosen mediation's adapter through AdsManagerBinding. Main thread.
class IAdsManager : public IAppCycleListener {
public:
    // Starts the mediation SDK once per manager; onSdkInitialized runs at the end of the
    // SDK-initialised step, after the format controllers are initialised.
    virtual void Initialize(std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
                            std::function<void()> onSdkInitialized) = 0;
    // Called when a newer manager replaces this one.
    virtual void Shutdown() = 0;

    virtual void SetMuteAds(bool mute) = 0;
    virtual void IncrementGamesPlayed() = 0;
    virtual std::optional<std::string> GetImpressionId(std::optional<AdFormat> adFormat,
                                                       const std::string& unitId) = 0;

    virtual void ShowBanner(std::function<void(float)> onBannerDisplayed) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerAvailable() = 0;
    virtual float GetNativeBannerHeightInDp() = 0;
    virtual float GetNativeBannerHeightInPx() = 0;

    // onComplete runs exactly once with whether an ad was shown.
    virtual void ShowInterstitial(std::function<void(bool)> onComplete, bool ignoreConditions,
                                  const std::string& interstitialType) = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual bool InterstitialCanBeShown() = 0;
    virtual bool AreInterstitialDisplayConditionsMet() = 0;
    virtual AdLoadingState GetInterstitialState() = 0;
    virtual void LoadInterstitial() = 0;
    virtual std::optional<double> GetBestInterstitialLoadedCpm() = 0;

    // onComplete runs exactly once with whether the reward was granted.
    virtual void ShowRewardedVideo(std::function<void(bool)> onComplete,
                                   const std::string& rewardedType) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void OnRewardedVideoButtonShown(const std::string& rewardedType) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual AdLoadingState GetRewardedVideoState() = 0;
    virtual std::optional<double> GetBestRewardedVideoLoadedCpm() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
