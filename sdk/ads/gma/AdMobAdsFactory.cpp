/*
 * Plugs AdMob into the mediation choice. A load-stage callback places one shared factory in the
 * registry, and that factory later builds the mediation adapter on request. Building gathers the
 * ad unit keys, two build-time switches and two stored records, and hands them to the adapter in
 * one constructor call.
 */
#include "sdk/ads/gma/AdMobAdsFactory.h"

#include "engine/core/LoadStages.h"
#include "engine/storage/RegisterType.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/config/IAdsConfigurationProvider.h"
#include "sdk/ads/config/IAdsSettingsProvider.h"
#include "sdk/ads/gma/AdMobAdInfoAdapter.h"
#include "sdk/ads/gma/AdMobMediationAdapter.h"
#include "sdk/ads/mediation/AdsFactoryRegistry.h"
#include "sdk/ads/mediation/TestAdUnitsDebugOverride.h"
#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

using RefreshConfig = ::Zantry::Moxel::Ads::Internal::AdMobBannerRefreshConfig;

void AdMobAdsFactory::Register() {
    AdsFactoryRegistry::Instance().Register(std::make_shared<AdMobAdsFactory>());
}

// A null provider, null settings or an absent keys record leaves keys empty; the adapter is still
// built and receives the empty optional.
std::shared_ptr<IMediationAdapter> AdMobAdsFactory::CreateMediationAdapter(
    std::shared_ptr<IAdsConfigurationProvider> configProvider) {
    const auto settings = configProvider ? configProvider->GetSettingsProvider() : nullptr;
    std::optional<AdMobKeys> keys;
    if (settings)
        if (const auto record = settings->GetAdMobKeys()) keys = *record;
    // Comes after the settings lookup so that the test units replace configured keys, and also
    // fill in when there are none.
    if (TestAdUnitsDebugOverride::IsEnabled()) {
        AdsLogger::Main().WarnTag(TAG, "Serving Google's test ad units (debugger override).");
        keys = AdMobTestAdUnits::Get();
    }
    const auto config = ZantryMoxel::GetItemOrDefault<AdMobConfig>();
    const auto refresh = ZantryMoxel::GetItemOrDefault<RefreshConfig>();
    // The flags are negative and get inverted here: DisablePreloader = false passes true.
    return std::make_shared<AdMobMediationAdapter>(keys, !AdMobFeatureFlags::DisablePreloader,
                                                   !AdMobFeatureFlags::DisableBannerRefreshPlugin,
                                                   config, refresh);
}

// The record types are registered during this call, the factory only when the load stage runs its
// callback.
void RegisterAdMobAdsHooks() {
    Engine::RegisterType<AdMobConfig>();
    Engine::RegisterType<RefreshConfig>();
    Engine::LoadStages::Register(Engine::LoadStage::BeforeFirstScene,
                                 "ZantryMoxel.Ads.AdMob.Register",
                                 [] { AdMobAdsFactory::Register(); });
}

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
