#pragma once

#include "sdk/startup/remoteconfig/cache/ZantryOrvelServiceAddresses.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// What the remote-configuration client takes from the SDK settings asset. An absent asset
// is an empty optional wherever these are passed.
struct RemoteConfigSettings {
    // The settings asset's remote-configuration switch.
    bool useRemoteConfig = true;
    // The start-up UI time-out without a cache (or with one just seeded from the build);
    // accepted from 0 to 10000, else 3000.
    int zantryOrvelInitTimeoutInMillisecondsWithoutCache = 3000;
    // The configuration service per server; none by default (the fetch then fails at once
    // and start-up goes on with the cached configuration).
    ZantryOrvelServiceAddresses serviceAddresses;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
