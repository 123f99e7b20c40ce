#pragma once

#include <cstdint>
#include <memory>

#include "sdk/ads/contract/IAdsFactory.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

// The fake mediation's factory. Registered, it wins the mediation choice.
class FakeAdsFactory final : public IAdsFactory {
public:
    static constexpr const char* TAG = "FakeAdsFactory";

    // Registers a factory when the fake mediation is enabled (load time, before the first
    // scene).
    static void Register();

    int32_t Priority() const override { return 10; }
    // None when the settings switch the fake ads off.
    std::shared_ptr<IMediationAdapter> CreateMediationAdapter(
        std::shared_ptr<IAdsConfigurationProvider> configProvider) override;
    MediationType GetMediationType() const override { return MediationType::Fake; }
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
