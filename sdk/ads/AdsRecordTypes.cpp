#include "sdk/ads/AdsRecordTypes.h"

#include "engine/storage/RegisterType.h"
#include "sdk/ads/config/AdFrequencyConfiguration.h"
#include "sdk/ads/config/AdUnitsRemoteConfigs.h"
#include "sdk/ads/mediation/MediationConfiguration.h"

namespace Zantry::Moxel::Internal::Ads {

void RegisterAdsRecordTypes() {
    Engine::RegisterType<MediationConfiguration>();
    Engine::RegisterType<AdUnitsRemoteConfigs>();
    Engine::RegisterType<AdFrequencyConfiguration>();
}

}  // namespace Zantry::Moxel::Internal::Ads
