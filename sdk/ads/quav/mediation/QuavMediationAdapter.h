#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/contract/IInterstitialProvider.h"
#include "sdk/ads/contract/IMediationAdapter.h"
#include "sdk/ads/contract/IRewardedVideoProvider.h"
#include "sdk/ads/contract/ZantryAdInfo.h"
#include "sdk/core/IDisposable.h"

namespace Zantry::QUAV {
class QuavAdInfo;
}

namespace Zantry::Moxel::Internal::Ads {

class QuavInterstitialAdapter;
class QuavRewardedVideoAdapter;

// Quav as the mediation of the opt-out ads path: interstitials and rewarded videos through
// the Quav client alone, set up in Standalone mode. No banners, no second ads, no
// ad-quality SDK, no debugger. Main thread.
class QuavMediationAdapter final : public IMediationAdapter,
                                   public Core::IDisposable,
                                   public IInterstitialProvider,
                                   public IRewardedVideoProvider {
public:
    static constexpr const char* TAG = "QuavAdsAdapter";

    QuavMediationAdapter();
    ~QuavMediationAdapter() override;

    // The ad record the ads core gets; empty for no ad.
    static ZantryAdInfo BuildAdInfo(const QUAV::QuavAdInfo* adInfo);

    MediationType GetMediationType() const override { return MediationType::Quav; }
    void Initialize(std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
                    std::function<void()> sdkInitialized) override;
    void Initialize(bool consent, std::function<void()> sdkInitialized);
    // The Quav client takes none of these.
    void SetConsent(bool, bool) override {}
    void SetUserId(const std::string&) override {}
    std::optional<Keys> GetKeys() override { return std::nullopt; }
    std::string GetAdQualitySdkName() override { return "None"; }
    std::string GetAdQualitySdkStatus() override { return "None"; }
    bool HasDebugger() override { return false; }
    void ShowDebugger() override {}
    void OnApplicationPause(bool) override {}
    void SetMuteAds(bool) override {}
    void Dispose() override;

    std::shared_ptr<IInterstitialAdapter> GetInterstitialAdapter() override;
    std::shared_ptr<IInterstitialAdapter> GetSecondInterstitialAdapter() override {
        return nullptr;
    }
    std::shared_ptr<IRewardedVideoAdapter> GetRewardedVideoAdapter() override;
    std::shared_ptr<IRewardedVideoAdapter> GetSecondRewardedVideoAdapter() override {
        return nullptr;
    }

private:
    void OnSdkInitializationCompleted(bool isSuccessfullyInitialized);

    std::function<void()> _sdkInitializationCallback;
    std::shared_ptr<QuavInterstitialAdapter> _interstitialAdapter;
    std::shared_ptr<QuavRewardedVideoAdapter> _rewardedVideoAdapter;
};

}  // namespace Zantry::Moxel::Internal::Ads
