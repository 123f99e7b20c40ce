#pragma once

#include <array>
#include <string>

#include "sdk/startup/remoteconfig/cache/ZantryOrvelServerType.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The configuration service's address for each server ("https://tech.config.example"),
// indexed by ZantryOrvelServerType. A deployment sets them; an empty address makes every
// request fail at once, so start-up goes on with what is cached.
struct ZantryOrvelServiceAddresses {
    std::array<std::string, 3> byServer;

    const std::string& For(ZantryOrvelServerType server) const {
        static const std::string none;
        const auto index = static_cast<size_t>(server);
        return index < byServer.size() ? byServer[index] : none;
    }

    // The settings field that holds the address of `server`.
    static const char* SettingName(ZantryOrvelServerType server) {
        switch (server) {
            case ZantryOrvelServerType::staging:
                return "zantryOrvelStagingServiceAddress";
            case ZantryOrvelServerType::dev:
                return "zantryOrvelDevServiceAddress";
            default:
                return "zantryOrvelServiceAddress";
        }
    }
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
