#pragma once

#include <optional>

#include "sdk/startup/settings/MediationType.h"

namespace Zantry::Moxel::Internal::Ads {

// The tester's stored mediation for the next start (ads debugger page).
class MediationDebugOverride {
public:
    static constexpr const char* TAG = "MediationDebugOverride";
    static constexpr const char* Key = "Zantry_MediationOverride";

    // A debug build, or the settings allow the override in release.
    static bool IsAllowed();
    static std::optional<MediationType> GetStored();
    // GetStored when allowed.
    static std::optional<MediationType> Get();
    // Stores the name (none: deletes the key) and saves the store.
    static void Set(std::optional<MediationType> mediation);
};

}  // namespace Zantry::Moxel::Internal::Ads
