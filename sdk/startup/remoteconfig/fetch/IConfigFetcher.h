#pragma once

#include <string>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "sdk/startup/remoteconfig/fetch/ConfigFetchAttemptResult.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// A way to the configuration service. The task never faults: failures are results.
class IConfigFetcher {
public:
    virtual ~IConfigFetcher() = default;
    virtual ::Engine::Task<ConfigFetchAttemptResult> FetchAsync(
        const std::string& url, const std::string& storedEtag, const std::string& cachedJson,
        ::Engine::CancellationToken cancellation) = 0;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
