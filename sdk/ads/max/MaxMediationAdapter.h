#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/contract/IBannerProvider.h"
#include "sdk/ads/contract/IInterstitialProvider.h"
#include "sdk/ads/contract/IMediationAdapter.h"
#include "sdk/ads/contract/IRewardedVideoProvider.h"
#include "sdk/ads/contract/ZantryAdInfo.h"
#include "sdk/ads/contract/ZantryErrorAdInfo.h"
#include "sdk/core/IDisposable.h"
#include "vendor/applovin-max/MaxSdk.h"

namespace Zantry::Moxel::Internal::Ads {
struct AdsKeys;
}

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

class MaxAdInfo;
class MaxBannerAdapter;
class MaxInterstitialAdapter;
class MaxRewardedVideoAdapter;

// The AppLovin MAX mediation: starts the SDK with the player's consent beside the
// ad-quality wrapper and owns one format adapter per configured ad unit. Main thread.
class MaxMediationAdapter : public IMediationAdapter,
                            public Core::IDisposable,
                            public IBannerProvider,
                            public IInterstitialProvider,
                            public IRewardedVideoProvider {
public:
    static constexpr const char* TAG = "MaxMediationAdapter";

    explicit MaxMediationAdapter(std::shared_ptr<AdsKeys> keys);
    ~MaxMediationAdapter() override;

    // The shared ad record of the ad on `adUnit` (the SDK record's unit when there is one).
    static ZantryAdInfo BuildAdInfo(const std::string& adUnit, const MaxAdInfo* adInfo);
    static ZantryErrorAdInfo MapToZantryErrorAdInfo(const Vendor::AppLovinMax::ErrorInfo& error);
    // The country the SDK reported last, in this process; none before.
    static const std::optional<std::string>& CountryCode();

    MediationType GetMediationType() const override { return MediationType::MaxAds; }
    void Initialize(std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
                    std::function<void()> sdkInitialized) override;
    void SetConsent(bool consent, bool isCcpaApplicable) override;
    void SetUserId(const std::string& userId) override;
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
    std::shared_ptr<IInterstitialAdapter> GetSecondInterstitialAdapter() override {
        return nullptr;
    }
    std::shared_ptr<IRewardedVideoAdapter> GetRewardedVideoAdapter() override;
    std::shared_ptr<IRewardedVideoAdapter> GetSecondRewardedVideoAdapter() override {
        return nullptr;
    }

    bool HasNoAdUnits() const { return _hasNoAdUnits; }

    struct Internal {
        // Forgets the reported country (a new process, for tests).
        static void Reset();
    };

protected:
    virtual void OnSdkInitialized();

    std::shared_ptr<AdsKeys> _keys;

private:
    void OnSdkInitializedEvent(const Vendor::AppLovinMax::SdkConfiguration& configuration);

    std::shared_ptr<MaxBannerAdapter> _bannerAdapter;
    std::shared_ptr<MaxInterstitialAdapter> _interstitialAdapter;
    std::shared_ptr<MaxRewardedVideoAdapter> _rewardedVideoAdapter;
    std::function<void()> _sdkInitialized;
    bool _hasNoAdUnits = false;
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
