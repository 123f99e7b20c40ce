/*
 * Resolves the admin endpoint of a server type from two sources: a table of overrides for this
 * process first, then the values compiled in through macros. The table is one shared object
 * guarded by a mutex. Lookups return copies, so a later override does not touch an endpoint
 * already handed out.
 */
#include "sdk/startup/remoteconfig/admin/ZantryOrvelAdminSettings.h"

#include <array>
#include <mutex>

#ifndef ZANTRY_ORVEL_ADMIN_URL_TECH
#define ZANTRY_ORVEL_ADMIN_URL_TECH ""
#endif
#ifndef ZANTRY_ORVEL_ADMIN_URL_STAGING
#define ZANTRY_ORVEL_ADMIN_URL_STAGING ""
#endif
#ifndef ZANTRY_ORVEL_ADMIN_URL_DEV
#define ZANTRY_ORVEL_ADMIN_URL_DEV ""
#endif
#ifndef ZANTRY_ORVEL_ADMIN_KEY_TECH
#define ZANTRY_ORVEL_ADMIN_KEY_TECH ""
#endif
#ifndef ZANTRY_ORVEL_ADMIN_KEY_STAGING
#define ZANTRY_ORVEL_ADMIN_KEY_STAGING ""
#endif
#ifndef ZANTRY_ORVEL_ADMIN_KEY_DEV
#define ZANTRY_ORVEL_ADMIN_KEY_DEV ""
#endif

namespace Zantry::Moxel::Internal::ZantryOrvel::Admin {

namespace {

struct Overrides {
    std::mutex mutex;
    // One slot per server type, indexed by the enum's numeric value. An empty slot means the
    // build's value applies.
    std::array<std::optional<ZantryOrvelAdminEndpoint>, 3> byServer;
};

Overrides& TheOverrides() {
    // Created on first use and never deleted, so it can still be used while other static objects
    // are being destroyed at exit.
    static auto* overrides = new Overrides();
    return *overrides;
}

ZantryOrvelAdminEndpoint Built(ZantryOrvelServerType server) {
    switch (server) {
        case ZantryOrvelServerType::tech:
            return {ZANTRY_ORVEL_ADMIN_URL_TECH, ZANTRY_ORVEL_ADMIN_KEY_TECH};
        case ZantryOrvelServerType::staging:
            return {ZANTRY_ORVEL_ADMIN_URL_STAGING, ZANTRY_ORVEL_ADMIN_KEY_STAGING};
        case ZantryOrvelServerType::dev:
            return {ZANTRY_ORVEL_ADMIN_URL_DEV, ZANTRY_ORVEL_ADMIN_KEY_DEV};
    }
    return {};
}

size_t IndexOf(ZantryOrvelServerType server) { return static_cast<size_t>(server); }

}  // namespace

ZantryOrvelAdminEndpoint ZantryOrvelAdminSettings::For(ZantryOrvelServerType server) {
    auto& overrides = TheOverrides();
    const size_t index = IndexOf(server);
    {
        std::lock_guard lock(overrides.mutex);
        // The range check comes before the slot is read, so a server value past the table falls
        // through to Built.
        if (index < overrides.byServer.size() && overrides.byServer[index])
            return *overrides.byServer[index];
    }
    return Built(server);
}

void ZantryOrvelAdminSettings::Override(ZantryOrvelServerType server,
                                        std::optional<ZantryOrvelAdminEndpoint> endpoint) {
    auto& overrides = TheOverrides();
    const size_t index = IndexOf(server);
    if (index >= overrides.byServer.size()) return;
    std::lock_guard lock(overrides.mutex);
    overrides.byServer[index] = std::move(endpoint);
}

void ZantryOrvelAdminSettings::ClearOverrides() {
    auto& overrides = TheOverrides();
    std::lock_guard lock(overrides.mutex);
    for (auto& endpoint : overrides.byServer) endpoint.reset();
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel::Admin
