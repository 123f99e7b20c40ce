#pragma once

#include <optional>
#include <string>

#include "sdk/startup/remoteconfig/cache/ZantryOrvelServerType.h"

namespace Zantry::Moxel::Internal::ZantryOrvel::Admin {

// Where the admin service of one server type answers and the key it wants. Neither is
// ever logged or shown.
struct ZantryOrvelAdminEndpoint {
    std::string baseAddress;
    std::string apiKey;

    // Both present: a build without them sends nothing.
    bool IsConfigured() const { return !baseAddress.empty() && !apiKey.empty(); }
};

// The admin endpoints by server type: the values the build was configured with, unless
// one was set for this process (tests point it at their own server).
class ZantryOrvelAdminSettings {
public:
    static ZantryOrvelAdminEndpoint For(ZantryOrvelServerType server);
    // None puts the build's value back.
    static void Override(ZantryOrvelServerType server,
                         std::optional<ZantryOrvelAdminEndpoint> endpoint);
    static void ClearOverrides();
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel::Admin
