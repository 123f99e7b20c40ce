#pragma once

namespace Zantry::Moxel::Internal::Ads {

// The stored switch that serves the ad network's test ad units from the next start, in
// debug builds only (ads debugger page).
class TestAdUnitsDebugOverride {
public:
    static constexpr const char* TAG = "TestAdUnitsDebugOverride";
    static constexpr const char* Key = "Zantry_UseTestAdUnits";

    static bool IsAllowed();
    static bool GetStored();
    static bool IsEnabled();
    static bool IsHonoured(bool isDebugBuild);
    // Stores 1 (off: deletes the key) and saves the store.
    static void Set(bool enabled);
};

}  // namespace Zantry::Moxel::Internal::Ads
