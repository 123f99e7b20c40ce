#pragma once

#include <cstdint>
#include <memory>

#include "sdk/ads/contract/IAdsFactory.h"

namespace Zantry::Moxel::Internal::Ads::MaxAds {

// The AppLovin MAX entry of the mediation choice.
class MaxAdsFactory final : public IAdsFactory {
public:
    // Once, at load time, before the first scene.
    static void Register();

    int32_t Priority() const override { return 2; }
    MediationType GetMediationType() const override { return MediationType::MaxAds; }
    // The ad units in effect come from the settings, the launch count and the remote record.
    std::shared_ptr<IMediationAdapter> CreateMediationAdapter(
        std::shared_ptr<IAdsConfigurationProvider> configProvider) override;
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxAds
