#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/max/MaxMediationAdapter.h"

namespace Zantry::Moxel::Ads::Internal {
struct NeftaConfiguration;
}

namespace Zantry::Moxel::Internal::Ads::Nefta {
class NeftaAdController;
}

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {

class MaxNeftaWrapper;

// MAX with Nefta bid floors: each full-screen format gets a second MAX ad unit with its
// own format adapter, and both units of a format load through a pair of Nefta tracks
// instead of the format objects' own reloading. Every request, load, failure, click and
// impression of those formats is reported to Nefta. Without a Nefta app id it is plain
// MAX; a format without its primary or Nefta unit stays plain. Main thread.
class MaxNeftaMediationAdapter final : public MaxMediationAdapter {
public:
    static constexpr const char* TAG = "MaxNeftaMediationAdapter";

    MaxNeftaMediationAdapter(std::shared_ptr<AdsKeys> keys,
                             const ::Zantry::Moxel::Ads::Internal::NeftaConfiguration& neftaConfig);
    ~MaxNeftaMediationAdapter() override;

    void Dispose() override;
    void Initialize(std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
                    std::function<void()> sdkInitialized) override;
    std::shared_ptr<IInterstitialAdapter> GetSecondInterstitialAdapter() override;
    std::shared_ptr<IRewardedVideoAdapter> GetSecondRewardedVideoAdapter() override;

    const std::shared_ptr<MaxNeftaWrapper>& NeftaWrapper() const { return _neftaWrapper; }
    Ads::Nefta::NeftaAdController* InterstitialAdController() const {
        return _neftaInterstitialAdController.get();
    }
    Ads::Nefta::NeftaAdController* RewardedVideoAdController() const {
        return _neftaRewardedVideoAdController.get();
    }

protected:
    void OnSdkInitialized() override;

private:
    void BuildNeftaAdControllers();
    void OnAdRevenuePaidEvent(const std::string& adUnitId,
                              const ::Vendor::AppLovinMax::AdInfo& adInfo);
    void UnsubscribeRevenue();

    std::string _neftaAppId;
    std::shared_ptr<MaxNeftaWrapper> _neftaWrapper;
    std::shared_ptr<MaxInterstitialAdapter> _secondInterstitialAdapter;
    std::shared_ptr<MaxRewardedVideoAdapter> _secondRewardedVideoAdapter;
    std::unique_ptr<Ads::Nefta::NeftaAdController> _neftaInterstitialAdController;
    std::unique_ptr<Ads::Nefta::NeftaAdController> _neftaRewardedVideoAdController;
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
