#pragma once

#include "sdk/startup/remoteconfig/params/ZantryOrvelParamEcho.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// A transport that also synchronises the player's parameters.
class IConfigSyncSource {
public:
    virtual ~IConfigSyncSource() = default;
    // The outcome of the last served answer, taken once.
    virtual bool TryDrainSyncOutcome(ConfigSyncOutcome& outcome) = 0;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
