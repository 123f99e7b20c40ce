#include "sdk/ads/quav/mediation/QuavAdsFactory.h"

#include "sdk/ads/mediation/AdsFactoryRegistry.h"
#include "sdk/ads/quav/mediation/QuavMediationAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

void QuavAdsFactory::Register() {
    AdsFactoryRegistry::Instance().Register(std::make_shared<QuavAdsFactory>());
}

std::shared_ptr<IMediationAdapter> QuavAdsFactory::CreateMediationAdapter(
    std::shared_ptr<IAdsConfigurationProvider>) {
    return std::make_shared<QuavMediationAdapter>();
}

}  // namespace Zantry::Moxel::Internal::Ads
