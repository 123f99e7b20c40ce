/*
 * Builds the one shared set of ads keys from the settings, then lets it work out its ad units from
 * the session count and the remote configuration.
 */
#include "sdk/ads/config/AdUnitsManager.h"

#include "sdk/ads/config/AdsKeys.h"
#include "sdk/ads/config/IAdsSettingsProvider.h"

namespace Zantry::Moxel::Internal::Ads {

std::shared_ptr<AdsKeys> AdUnitsManager::adsKeys;

void AdUnitsManager::Initialize(const IAdsSettingsProvider& settings, int32_t sessionCount,
                                const AdUnitsRemoteConfigs* remoteAdUnits) {
    adsKeys = settings.GetMaxAdsKeys();
    // Settings without keys get an empty record, so the writes below have a target and adsKeys is
    // not null after Initialize.
    if (!adsKeys) adsKeys = std::make_shared<AdsKeys>();
    adsKeys->enableFakeAds = settings.EnableInEditorEngineAds();
    adsKeys->enableFakeInterstitialAds = settings.EnableInEditorFSAds();
    adsKeys->enableFakeRewardedVideoAds = settings.EnableInEditorRVAds();
    adsKeys->maxSdkKey = settings.MaxSdkKey();
    adsKeys->InitAdUnits(sessionCount, remoteAdUnits);
}

bool AdUnitsManager::InitializeAutomatedTestAdUnits(int32_t) {
    return false;
}

}  // namespace Zantry::Moxel::Internal::Ads
