/*
 * Stands in for a mediation factory with a chosen type and priority, counts the adapters asked for
 * and keeps the last one made, so a test can inspect it.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "sdk/ads/contract/IAdsFactory.h"
#include "sdk/ads/contract/ISupportsTestAdUnits.h"
#include "sdk/ads/testing/FakeMediationAdapter.h"

namespace Zantry::Moxel::Internal::Ads::Testing {

// A mediation factory for tests; each CreateMediationAdapter makes a new FakeMediationAdapter
// (none while `buildsNoAdapter`).
class FakeAdsFactory : public IAdsFactory {
public:
    FakeAdsFactory(MediationType type, int32_t priority) : type(type), priority(priority) {}

    int32_t Priority() const override { return priority; }
    std::shared_ptr<IMediationAdapter> CreateMediationAdapter(
        std::shared_ptr<IAdsConfigurationProvider>) override {
        // Counts requests, not adapters: two calls while buildsNoAdapter is set add 2 to created
        // and leave lastAdapter as it was.
        ++created;
        if (buildsNoAdapter) return nullptr;
        lastAdapter = std::make_shared<FakeMediationAdapter>(type);
        return lastAdapter;
    }
    MediationType GetMediationType() const override { return type; }

    MediationType type;
    int32_t priority;
    bool buildsNoAdapter = false;
    int created = 0;
    std::shared_ptr<FakeMediationAdapter> lastAdapter;
};

// Differs from its base only in carrying ISupportsTestAdUnits, so tests can compare factories with
// and without it.
class FakeTestUnitsAdsFactory final : public FakeAdsFactory, public ISupportsTestAdUnits {
public:
    using FakeAdsFactory::FakeAdsFactory;
};

}  // namespace Zantry::Moxel::Internal::Ads::Testing
