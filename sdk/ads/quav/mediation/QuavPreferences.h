#pragma once

namespace Zantry::Moxel::Internal::Ads {

// The two Quav switches the debugger stores; 1 is on, anything else (or no key) off. They
// reach the client at the next set-up.
class QuavPreferences {
public:
    static constexpr const char* TestAdsEnabledKey = "quav_test_ads_enabled";
    static constexpr const char* DebugModeEnabledKey = "quav_debug_mode_enabled";

    static bool IsTestAdsEnabled();
    static void SetIsTestAdsEnabled(bool enabled);
    static bool IsDebugModeEnabled();
    static void SetIsDebugModeEnabled(bool enabled);
};

}  // namespace Zantry::Moxel::Internal::Ads
