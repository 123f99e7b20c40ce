#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/storage/Record.h"
#include "vendor/google-mobile-ads/Ads.h"

namespace Zantry::Moxel::Ads::Internal {

// Remote record: how often the refreshing banner view rotates ads, in general and per
// mediated ad source.
struct AdMobBannerRefreshConfig {
    static constexpr const char* TAG = "AdMobBannerRefreshConfig";
    static constexpr int32_t MIN_REFRESH_RATE_IN_SECONDS = 15;

    bool enabled = false;
    int32_t adsBufferSize = 4;
    int32_t defaultRefreshRate = 60;
    std::optional<std::string> adSourceRefreshRatesJson;

    Vendor::GoogleMobileAds::BannerRefreshConfiguration ToPluginConfiguration() const;
    // Ad source id to seconds, unclamped.
    std::map<std::string, int32_t> GetAdSourceRefreshRates() const;
    static int32_t ClampToMinRefreshRate(int32_t seconds) {
        return seconds <= MIN_REFRESH_RATE_IN_SECONDS ? MIN_REFRESH_RATE_IN_SECONDS : seconds;
    }
    // The ad source id of a lower-case key; none for a key outside the table.
    static std::optional<std::string> AdSourceId(const std::string& key);
};

ENGINE_RECORD(AdMobBannerRefreshConfig, enabled, adsBufferSize, defaultRefreshRate,
              adSourceRefreshRatesJson)

}  // namespace Zantry::Moxel::Ads::Internal
