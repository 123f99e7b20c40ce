/*
 * Declares a mediation that is its own provider for each ad format, so one object serves as
 * adapter and as source of banners, interstitials and rewarded videos. The format adapters are
 * made once in the constructor, and the getters hand out shared pointers to those same objects.
 * The hooks for consent, user id, pause, mute and showing a debugger have empty bodies.
 */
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

namespace Zantry::Moxel::Internal::Ads {
struct AdsKeys;
}

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

class FakeBannerAdapter;
class FakeInterstitialAdapter;
class FakeRewardedAdapter;

// The fake mediation: starts at once and serves a banner always, an interstitial and a
// rewarded video when the keys allow them, all over the one FakeMediationBehaviour.
class FakeMediationAdapter final : public IMediationAdapter,
                                   public IBannerProvider,
                                   public IInterstitialProvider,
                                   public IRewardedVideoProvider {
public:
    static constexpr const char* FAKE_VALUE = "fake";

    // Null keys are replaced by a default AdsKeys.
    explicit FakeMediationAdapter(std::shared_ptr<AdsKeys> keys);
    ~FakeMediationAdapter() override;

    // A new ad record: a fresh id, "fake" texts and the given revenue.
    static ZantryAdInfo BuildFakeAdInfo(double adRevenue);

    MediationType GetMediationType() const override { return MediationType::Fake; }
    void Initialize(std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
                    std::function<void()> sdkInitialized) override;
    void SetConsent(bool, bool) override {}
    void SetUserId(const std::string&) override {}
    // No keys are reported here; AdKeys gives the ones in use.
    std::optional<Keys> GetKeys() override { return std::nullopt; }
    std::string GetAdQualitySdkName() override { return {}; }
    std::string GetAdQualitySdkStatus() override { return {}; }
    bool HasDebugger() override { return false; }
    void ShowDebugger() override {}
    void OnApplicationPause(bool) override {}
    void SetMuteAds(bool) override {}

    std::shared_ptr<IBannerAdapter> GetBannerAdapter() override;
    std::shared_ptr<IInterstitialAdapter> GetInterstitialAdapter() override;
    // One interstitial placeholder exists, so there is no second adapter to hand out.
    std::shared_ptr<IInterstitialAdapter> GetSecondInterstitialAdapter() override {
        return nullptr;
    }
    std::shared_ptr<IRewardedVideoAdapter> GetRewardedVideoAdapter() override;
    std::shared_ptr<IRewardedVideoAdapter> GetSecondRewardedVideoAdapter() override {
        return nullptr;
    }

    // Not null, as the constructor fills in defaults. The reference is valid as long as this
    // adapter lives.
    const std::shared_ptr<AdsKeys>& AdKeys() const { return _keys; }

private:
    std::shared_ptr<FakeBannerAdapter> _bannerAdapter;
    // Stays null when enableFakeInterstitialAds is off; callers of the getter must expect that.
    std::shared_ptr<FakeInterstitialAdapter> _interstitialAdapter;
    // Null likewise without enableFakeRewardedVideoAds.
    std::shared_ptr<FakeRewardedAdapter> _rewardedAdapter;
    std::shared_ptr<AdsKeys> _keys;
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
