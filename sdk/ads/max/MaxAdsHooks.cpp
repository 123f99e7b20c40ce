/*
 * Ties the factory's registration to the load stage before the first scene, through a named
 * callback that captures no state.
 */
#include "sdk/ads/max/MaxAdsHooks.h"

#include "engine/core/LoadStages.h"
#include "sdk/ads/max/MaxAdsFactory.h"

namespace Zantry::Moxel::Internal::Ads::MaxAds {

void RegisterMaxAdsHooks() {
    Engine::LoadStages::Register(Engine::LoadStage::BeforeFirstScene,
                                 "ZantryMoxel.Ads.MaxAds.Register",
                                 [] { MaxAdsFactory::Register(); });
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxAds
