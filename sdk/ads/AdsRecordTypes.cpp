/*
 * Gives the engine's type registry the record types of the ads module in one pass, one call per
 * type.
 */
#include "sdk/ads/AdsRecordTypes.h"

#include "engine/storage/RegisterType.h"
#include "sdk/ads/appharbr/AppHarbrConfig.h"
#include "sdk/ads/banner/BannerPauseUnderFullscreenConfig.h"
#include "sdk/ads/config/AdFrequencyConfiguration.h"
#include "sdk/ads/config/AdUnitsRemoteConfigs.h"
#include "sdk/ads/formats/AndroidAudioResetConfig.h"
#include "sdk/ads/manager/MutedAds.h"
#include "sdk/ads/mediation/MediationConfiguration.h"

namespace Zantry::Moxel::Internal::Ads {

void RegisterAdsRecordTypes() {
    Engine::RegisterType<MediationConfiguration>();
    Engine::RegisterType<AdUnitsRemoteConfigs>();
    Engine::RegisterType<AdFrequencyConfiguration>();
    Engine::RegisterType<BannerPauseUnderFullscreenConfig>();
    Engine::RegisterType<AndroidAudioResetConfig>();
    Engine::RegisterType<MutedAds>();
    // Qualified from the global namespace because this record lives in Ads::Internal, while a
    // plain Ads here would resolve to the enclosing Internal::Ads.
    Engine::RegisterType<::Zantry::Moxel::Ads::Internal::AppHarbrConfig>();
}

}  // namespace Zantry::Moxel::Internal::Ads
