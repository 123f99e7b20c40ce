/*
 * Connects the fake mediation to the factory registry and builds its adapter from the settings. A
 * null adapter has two causes: no settings provider, which is logged, or fake ads switched off,
 * which is not.
 */
#include "sdk/ads/fake/FakeAdsFactory.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/config/AdsKeys.h"
#include "sdk/ads/config/IAdsConfigurationProvider.h"
#include "sdk/ads/config/IAdsSettingsProvider.h"
#include "sdk/ads/fake/FakeAdsManager.h"
#include "sdk/ads/fake/FakeMediationAdapter.h"
#include "sdk/ads/mediation/AdsFactoryRegistry.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

void FakeAdsFactory::Register() {
    // The switch is read once per call; changing it afterwards neither adds nor removes a factory
    // here.
    if (FakeAdsManager::IsEnabled())
        AdsFactoryRegistry::Instance().Register(std::make_shared<FakeAdsFactory>());
}

std::shared_ptr<IMediationAdapter> FakeAdsFactory::CreateMediationAdapter(
    std::shared_ptr<IAdsConfigurationProvider> configProvider) {
    const auto settings = configProvider ? configProvider->GetSettingsProvider() : nullptr;
    if (!settings) {
        AdsLogger::Main().ErrorTag(TAG, "No settings provider: no fake mediation adapter.");
        return nullptr;
    }
    std::shared_ptr<AdsKeys> keys = settings->GetMaxAdsKeys();
    // Without stored keys, a default object carries the flags.
    if (!keys) keys = std::make_shared<AdsKeys>();
    // The flags are written into the object GetMaxAdsKeys returned, and before the check below, so
    // they change even when no adapter is created.
    keys->enableFakeAds = settings->EnableInEditorEngineAds();
    keys->enableFakeInterstitialAds = settings->EnableInEditorFSAds();
    keys->enableFakeRewardedVideoAds = settings->EnableInEditorRVAds();
    if (!keys->enableFakeAds) return nullptr;
    return std::make_shared<FakeMediationAdapter>(std::move(keys));
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
