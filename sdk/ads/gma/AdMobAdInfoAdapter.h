#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "sdk/ads/contract/ZantryAdInfo.h"
#include "sdk/ads/contract/ZantryErrorAdInfo.h"
#include "sdk/ads/config/AdMobKeys.h"
#include "vendor/google-mobile-ads/MobileAds.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// The SDK's ad descriptions and errors as the shared ad records.
class AdMobAdInfoAdapter {
public:
    static constexpr const char* TAG = "AdMobAdInfoAdapter";
    static constexpr double MICROS_PER_UNIT = 1000000.0;

    // Written once on the main thread at the start, read afterwards.
    static std::string CountryCode;

    static ZantryAdInfo Build(const std::string& adUnitId,
                              const Vendor::GoogleMobileAds::ResponseInfo* responseInfo,
                              const Vendor::GoogleMobileAds::AdValue* adValue);
    static double ToRevenue(int64_t valueMicros) {
        return static_cast<double>(valueMicros) / MICROS_PER_UNIT;
    }
    static std::string ToPrecision(int32_t precision);
    static std::optional<std::string> GetExtra(
        const std::optional<std::map<std::string, std::string>>& extras, const std::string& key);
    static ZantryErrorAdInfo BuildErrorAdInfo(const Vendor::GoogleMobileAds::AdError* error);
};

// The published sample ad units of the SDK, for the running platform.
struct AdMobTestAdUnits {
    static AdMobKeys Get();
};

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
