/*
 * Builds the format adapters over one shared FakeMediationBehaviour and hands them out as
 * interfaces. The constructor does all the setup, so Initialize only has to call back, and it does
 * so before it returns. A full-screen format that the keys switch off has no adapter, and its
 * getter returns null.
 */
#include "sdk/ads/fake/FakeMediationAdapter.h"

#include "engine/storage/Guid.h"
#include "sdk/ads/config/AdsKeys.h"
#include "sdk/ads/fake/FakeBannerAdapter.h"
#include "sdk/ads/fake/FakeInterstitialAdapter.h"
#include "sdk/ads/fake/FakeMediationBehaviour.h"
#include "sdk/ads/fake/FakeRewardedAdapter.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

FakeMediationAdapter::FakeMediationAdapter(std::shared_ptr<AdsKeys> keys)
    : _keys(keys ? std::move(keys) : std::make_shared<AdsKeys>()) {
    // Null when the template is not registered; the banner and interstitial adapters are still
    // made and test for it on use.
    const Engine::Ref<FakeMediationBehaviour> fakeAds = FakeMediationBehaviour::CreateInstance();
    _bannerAdapter = std::make_shared<FakeBannerAdapter>(fakeAds);
    // Reads the member, because the keys parameter has been moved from.
    if (_keys->enableFakeInterstitialAds)
        _interstitialAdapter = std::make_shared<FakeInterstitialAdapter>(fakeAds);
    if (_keys->enableFakeRewardedVideoAds)
        _rewardedAdapter = std::make_shared<FakeRewardedAdapter>(fakeAds);
}

FakeMediationAdapter::~FakeMediationAdapter() = default;

ZantryAdInfo FakeMediationAdapter::BuildFakeAdInfo(double adRevenue) {
    ZantryAdInfo info;
    info.Id = Engine::Guid::NewGuid().ToString();
    info.AdUnit = FAKE_VALUE;
    info.AdNetworkName = FAKE_VALUE;
    info.AdNetworkPlacementId = FAKE_VALUE;
    info.Country = FAKE_VALUE;
    info.WaterfallTestName = FAKE_VALUE;
    info.Creative = FAKE_VALUE;
    info.Revenue = adRevenue;
    return info;
}

void FakeMediationAdapter::Initialize(std::shared_ptr<IAdsConfigurationProvider>,
                                      std::function<void()> sdkInitialized) {
    if (sdkInitialized) sdkInitialized();
}

std::shared_ptr<IBannerAdapter> FakeMediationAdapter::GetBannerAdapter() {
    return _bannerAdapter;
}

// Defined here because the conversion to the interface pointer needs the complete adapter type.
std::shared_ptr<IInterstitialAdapter> FakeMediationAdapter::GetInterstitialAdapter() {
    return _interstitialAdapter;
}

std::shared_ptr<IRewardedVideoAdapter> FakeMediationAdapter::GetRewardedVideoAdapter() {
    return _rewardedAdapter;
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
