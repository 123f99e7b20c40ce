/*
 * Presents Google Mobile Ads to the ads manager as one object that is both the mediation adapter
 * and the provider of each ad format. Which formats exist is settled in the constructor and does
 * not change afterwards. Initialize starts the SDK, whose answer reaches OnSdkInitialized and from
 * there the caller's callback. The format adapters share one request builder, so a single
 * SetConsent call changes the requests built by all of them.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "sdk/ads/config/AdMobKeys.h"
#include "sdk/ads/contract/IBannerProvider.h"
#include "sdk/ads/contract/IInterstitialProvider.h"
#include "sdk/ads/contract/IMediationAdapter.h"
#include "sdk/ads/contract/IRewardedVideoProvider.h"
#include "sdk/core/IDisposable.h"
#include "sdk/ads/gma/AdMobBannerRefreshConfig.h"
#include "sdk/ads/gma/AdMobConfig.h"
#include "sdk/ads/gma/AdMobRequestBuilder.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// Forward declarations are enough for the pointers held and returned here. Code that uses one of
// these objects has to include its own header.
class AdMobBannerAdapter;
class AdMobInterstitialAdapter;
class AdMobRewardedVideoAdapter;
class IAdMobBannerView;

// The Google Mobile Ads mediation: starts the SDK once with the player's consent beside the
// ad-quality wrapper, passes consent to the mediated networks and owns one format adapter
// per configured ad unit. Main thread.
class AdMobMediationAdapter : public IMediationAdapter,
                              public Core::IDisposable,
                              public IBannerProvider,
                              public IInterstitialProvider,
                              public IRewardedVideoProvider {
public:
    static constexpr const char* TAG = "AdMobMediationAdapter";

    AdMobMediationAdapter(std::optional<AdMobKeys> keys, bool usePreloader, bool useRefreshPlugin,
                          std::optional<AdMobConfig> config,
                          std::optional<::Zantry::Moxel::Ads::Internal::AdMobBannerRefreshConfig>
                              refreshConfig);
    ~AdMobMediationAdapter() override;

    // The caller owns the returned view. It depends on no instance, so the tests also use it to
    // build a view without a mediation adapter.
    static std::unique_ptr<IAdMobBannerView> CreateBannerView(
        const std::string& adUnitId, bool useRefreshPlugin,
        const ::Zantry::Moxel::Ads::Internal::AdMobBannerRefreshConfig& refreshConfig);

    MediationType GetMediationType() const override { return MediationType::AdMob; }
    void Initialize(std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
                    std::function<void()> sdkInitialized) override;
    void SetConsent(bool consent, bool isCcpaApplicable) override;
    void SetUserId(const std::string&) override {}
    std::optional<Keys> GetKeys() override;
    std::string GetAdQualitySdkName() override { return "AppHarbr"; }
    std::string GetAdQualitySdkStatus() override;
    bool HasDebugger() override { return true; }
    void ShowDebugger() override;
    void OnApplicationPause(bool) override {}
    void SetMuteAds(bool mute) override;
    void Dispose() override;

    std::shared_ptr<IBannerAdapter> GetBannerAdapter() override;
    std::shared_ptr<IInterstitialAdapter> GetInterstitialAdapter() override;
    // There is one interstitial ad unit per adapter, so the second slot is always null; the same
    // holds for the second rewarded slot.
    std::shared_ptr<IInterstitialAdapter> GetSecondInterstitialAdapter() override {
        return nullptr;
    }
    std::shared_ptr<IRewardedVideoAdapter> GetRewardedVideoAdapter() override;
    std::shared_ptr<IRewardedVideoAdapter> GetSecondRewardedVideoAdapter() override {
        return nullptr;
    }

    const AdMobKeys& KeysRecord() const { return _keys; }
    const std::shared_ptr<AdMobRequestBuilder>& RequestBuilder() const { return _requestBuilder; }
    bool IsGdprApplicable() const { return _isGdprApplicable; }

private:
    // Runs on the main thread, at most once, since Initialize starts the SDK only once.
    void OnSdkInitialized(const Vendor::GoogleMobileAds::InitializationStatus& status);

    AdMobKeys _keys;
    // Never null, and shared with the format adapters so that a consent change reaches them
    // without being passed on.
    std::shared_ptr<AdMobRequestBuilder> _requestBuilder;
    // Null when its ad unit is missing or switched off, so each use has to check it first; the two
    // fullscreen adapters below follow the same rule.
    std::shared_ptr<AdMobBannerAdapter> _bannerAdapter;
    std::shared_ptr<AdMobInterstitialAdapter> _interstitialAdapter;
    std::shared_ptr<AdMobRewardedVideoAdapter> _rewardedVideoAdapter;
    // Set by the first Initialize and never reset.
    bool _initializationStarted = false;
    bool _disposed = false;
    // False until Initialize has read the privacy provider.
    bool _isGdprApplicable = false;
    // Held from Initialize until the SDK answers or Dispose drops it, whichever comes first.
    std::function<void()> _sdkInitialized;
    // Lets a late SDK answer find out that the adapter is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
