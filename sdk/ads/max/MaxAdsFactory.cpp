/*
 * Registers the MAX factory with the mediation choice and builds its adapter on request. Creation
 * first refreshes the static ad unit state from the settings, the launch count and the remote
 * record, then passes the resulting keys to the adapter. The Nefta configuration decides which of
 * the two adapter classes is built.
 */
#include "sdk/ads/max/MaxAdsFactory.h"

#include "sdk/ads/config/AdUnitsManager.h"
#include "sdk/ads/config/AdUnitsRemoteConfigs.h"
#include "sdk/ads/config/AdsKeys.h"
#include "sdk/ads/config/IAdsConfigurationProvider.h"
#include "sdk/ads/config/IAdsSettingsProvider.h"
#include "sdk/ads/max/MaxMediationAdapter.h"
#include "sdk/ads/max/MaxNeftaMediationAdapter.h"
#include "sdk/ads/max/NeftaSDK.h"
#include "sdk/ads/mediation/AdsFactoryRegistry.h"
#include "sdk/ads/nefta/NeftaConfiguration.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Internal::Ads::MaxAds {

void MaxAdsFactory::Register() {
    AdsFactoryRegistry::Instance().Register(std::make_shared<MaxAdsFactory>());
    MaxMediation::MaxAdsOtherSDKs::Register<MaxMediation::Nefta::Editor::NeftaSDK>();
}

std::shared_ptr<IMediationAdapter> MaxAdsFactory::CreateMediationAdapter(
    std::shared_ptr<IAdsConfigurationProvider> configProvider) {
    const int32_t launchCount = Analytics::AnalyticsStorageHelper::Instance().GetAppLaunchCount();
    const auto remote = ZantryMoxel::GetItems<AdUnitsRemoteConfigs>();
    // The remote record is optional: an empty list gives null, and of several items just the first
    // is used.
    const AdUnitsRemoteConfigs* remoteUnits = remote.empty() ? nullptr : remote.front().get();
    const auto settings = configProvider ? configProvider->GetSettingsProvider() : nullptr;
    if (settings) {
        AdUnitsManager::Initialize(*settings, launchCount, remoteUnits);
    } else {
        // The keys live in a static field, so without this reset the adapter below could receive
        // keys left by an earlier call.
        AdUnitsManager::adsKeys = nullptr;
    }
    const auto nefta =
        ZantryMoxel::GetItemOrDefault<::Zantry::Moxel::Ads::Internal::NeftaConfiguration>();
    if (nefta.enabled)
        return std::make_shared<MaxMediation::Nefta::MaxNeftaMediationAdapter>(
            AdUnitsManager::adsKeys, nefta);
    return std::make_shared<MaxMediation::MaxMediationAdapter>(AdUnitsManager::adsKeys);
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxAds
