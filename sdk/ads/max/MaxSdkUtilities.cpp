/*
 * Turns typed settings into the text that MAX takes as extra parameters and passes them on, for
 * the whole SDK or for one ad unit. The class keeps no state; each setter makes one SDK call, and
 * floors arrive as ready text, which BidFloorText can make from a number.
 */
#include "sdk/ads/max/MaxSdkUtilities.h"

#include <charconv>

#include "vendor/applovin-max/MaxSdk.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

using Vendor::AppLovinMax::MaxSdk;

std::string MaxSdkUtilities::BidFloorText(std::optional<double> bidFloor) {
    // No floor gives empty text while a floor of 0 gives "0", so the two stay distinct.
    if (!bidFloor) return {};
    // to_chars ignores the locale and gives the shortest text that reads back the same.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), *bidFloor);
    // to_chars writes no terminating null, so result.ptr marks the end: 0.45 gives four
    // characters. The shortest form of a double needs at most 24, so the buffer cannot run out.
    return std::string(buffer, result.ptr);
}

void MaxSdkUtilities::SetLockCurrentOrientation(bool value) {
    MaxSdk::SetExtraParameter(LOCK_CURRENT_ORIENTATION_KEY, GetBooleanAsString(value));
}

void MaxSdkUtilities::SetEnableBlackScreenFixes(bool value) {
    MaxSdk::SetExtraParameter(ENABLE_BLACK_SCREEN_FIXES_KEY, GetBooleanAsString(value));
}

void MaxSdkUtilities::SetDisableAllLogs(bool value) {
    MaxSdk::SetExtraParameter(DISABLE_ALL_LOGS_KEY, GetBooleanAsString(value));
}

void MaxSdkUtilities::SetDisableB2bAdUnitIds(const std::vector<std::string>& adUnitIds) {
    std::string joined;
    // A comma goes in once joined has text: "a" and "b" give "a", then "a,b". An empty list still
    // sends the parameter, with empty text.
    for (const auto& id : adUnitIds) joined += (joined.empty() ? "" : ",") + id;
    MaxSdk::SetExtraParameter(DISABLE_B2B_AD_UNIT_IDS_KEY, joined);
}

void MaxSdkUtilities::SetInterstitialDisableAutoRetries(const std::string& adUnitId, bool value) {
    MaxSdk::SetInterstitialExtraParameter(adUnitId, DISABLE_AUTO_RETRIES_KEY,
                                          GetBooleanAsString(value));
}

void MaxSdkUtilities::SetInterstitialBidFloor(const std::string& adUnitId,
                                              const std::string& floor) {
    MaxSdk::SetInterstitialExtraParameter(adUnitId, ENABLE_BID_FLOOR_KEY, floor);
}

void MaxSdkUtilities::SetRewardedDisableAutoRetries(const std::string& adUnitId, bool value) {
    MaxSdk::SetRewardedAdExtraParameter(adUnitId, DISABLE_AUTO_RETRIES_KEY,
                                        GetBooleanAsString(value));
}

void MaxSdkUtilities::SetRewardedBidFloor(const std::string& adUnitId, const std::string& floor) {
    MaxSdk::SetRewardedAdExtraParameter(adUnitId, ENABLE_BID_FLOOR_KEY, floor);
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
