#pragma once

#include <cstdint>
#include <memory>

#include "sdk/ads/contract/IAdsFactory.h"
#include "sdk/ads/contract/ISupportsTestAdUnits.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// The Google Mobile Ads entry of the mediation choice; it can serve the SDK's test units.
class AdMobAdsFactory final : public IAdsFactory, public ISupportsTestAdUnits {
public:
    static constexpr const char* TAG = "AdMobAdsFactory";
    // Once, at load time, before the first scene.
    static void Register();

    int32_t Priority() const override { return 0; }
    MediationType GetMediationType() const override { return MediationType::AdMob; }
    std::shared_ptr<IMediationAdapter> CreateMediationAdapter(
        std::shared_ptr<IAdsConfigurationProvider> configProvider) override;
};

// Registers the factory at the engine's load stage before the first scene.
void RegisterAdMobAdsHooks();

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
