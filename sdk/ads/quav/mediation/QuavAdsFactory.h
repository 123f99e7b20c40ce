#pragma once

#include <cstdint>
#include <memory>

#include "sdk/ads/contract/IAdsFactory.h"

namespace Zantry::Moxel::Internal::Ads {

// The Quav entry of the registry: the mediation choice never picks it; the ads entry takes
// it on the opt-out path only.
class QuavAdsFactory final : public IAdsFactory {
public:
    // Once, at load time, before the first scene.
    static void Register();

    int32_t Priority() const override { return 0; }
    MediationType GetMediationType() const override { return MediationType::Quav; }
    std::shared_ptr<IMediationAdapter> CreateMediationAdapter(
        std::shared_ptr<IAdsConfigurationProvider> configProvider) override;
};

}  // namespace Zantry::Moxel::Internal::Ads
