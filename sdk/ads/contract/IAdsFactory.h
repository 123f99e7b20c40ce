#pragma once

#include <cstdint>
#include <memory>

#include "sdk/startup/settings/MediationType.h"

namespace Zantry::Moxel::Internal::Ads {

class IAdsConfigurationProvider;
class IMediationAdapter;

// One mediation's entry point, registered with AdsFactoryRegistry at load time.
class IAdsFactory {
public:
    virtual ~IAdsFactory() = default;

    // Ranks the factory in the default mediation choice (higher wins).
    virtual int32_t Priority() const = 0;
    // A new adapter that has not started yet; none makes ads give up for this start.
    virtual std::shared_ptr<IMediationAdapter> CreateMediationAdapter(
        std::shared_ptr<IAdsConfigurationProvider> configProvider) = 0;
    // Constant per factory.
    virtual MediationType GetMediationType() const = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
