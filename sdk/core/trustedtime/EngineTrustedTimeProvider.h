#pragma once

#include "sdk/core/trustedtime/ITrustedTimeProvider.h"

namespace Zantry::Moxel::Core::TrustedTime {

// The time sources asked with the engine's web request, each call in a profiling scope.
// The requests have no time-out of their own.
class EngineTrustedTimeProvider final : public ITrustedTimeProvider {
public:
    ::Engine::Routine GetTimeFromUrl(std::string url, DateCallback onSuccess,
                                     ErrorCallback onError) override;
    ::Engine::Routine GetZantryTime(std::string url, SecondsCallback onSuccess,
                                    ErrorCallback onError) override;
};

}  // namespace Zantry::Moxel::Core::TrustedTime
