#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

// The MAX extra parameters the program sets. Truth values travel as "true" and "false".
class MaxSdkUtilities {
public:
    static constexpr const char* LOCK_CURRENT_ORIENTATION_KEY = "lock_current_orientation";
    static constexpr const char* ENABLE_BLACK_SCREEN_FIXES_KEY = "enable_black_screen_fixes";
    static constexpr const char* DISABLE_ALL_LOGS_KEY = "disable_all_logs";
    static constexpr const char* DISABLE_B2B_AD_UNIT_IDS_KEY = "disable_b2b_ad_unit_ids";
    static constexpr const char* DISABLE_AUTO_RETRIES_KEY = "disable_auto_retries";
    static constexpr const char* ENABLE_BID_FLOOR_KEY = "tO3Ry";

    static std::string GetBooleanAsString(bool value) { return value ? "true" : "false"; }
    // The floor in the invariant general number format ("." as decimal separator, no group
    // separators, whatever the device's language); the empty text without a floor.
    static std::string BidFloorText(std::optional<double> bidFloor);

    static void SetLockCurrentOrientation(bool value);
    static void SetEnableBlackScreenFixes(bool value);
    static void SetDisableAllLogs(bool value);
    static void SetDisableB2bAdUnitIds(const std::vector<std::string>& adUnitIds);
    static void SetInterstitialDisableAutoRetries(const std::string& adUnitId, bool value);
    static void SetInterstitialBidFloor(const std::string& adUnitId, const std::string& floor);
    static void SetRewardedDisableAutoRetries(const std::string& adUnitId, bool value);
    static void SetRewardedBidFloor(const std::string& adUnitId, const std::string& floor);
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
