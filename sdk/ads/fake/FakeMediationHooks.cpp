#include "sdk/ads/fake/FakeMediationHooks.h"

#include "engine/core/LoadStages.h"
#include "sdk/ads/fake/FakeAdsFactory.h"
#include "sdk/ads/fake/FakeMediationBehaviour.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

void RegisterFakeMediationHooks() {
    FakeMediationBehaviour::RegisterTemplate();
    // The stored switch is read once the data folder is known, before the SDK host preloads
    // the mediation choice in the first scene.
    Engine::LoadStages::Register(Engine::LoadStage::BeforeFirstScene,
                                 "ZantryMoxel.Ads.FakeMediation.Register",
                                 [] { FakeAdsFactory::Register(); });
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
