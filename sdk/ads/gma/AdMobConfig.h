#pragma once

#include <cstdint>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// Remote record: how many full-screen ads the SDK's preloaders keep ready.
struct AdMobConfig {
    static constexpr int32_t DEFAULT_BUFFER_SIZE = 3;
    int32_t interstitialBufferSize = DEFAULT_BUFFER_SIZE;
    int32_t rewardedVideoBufferSize = DEFAULT_BUFFER_SIZE;

    // 0 or below counts as the default.
    static uint32_t BufferSize(int32_t value) {
        return static_cast<uint32_t>(value <= 0 ? DEFAULT_BUFFER_SIZE : value);
    }
};

ENGINE_RECORD(AdMobConfig, interstitialBufferSize, rewardedVideoBufferSize)

// Build-time switches: this build preloads full-screen ads and uses the refreshing banner.
struct AdMobFeatureFlags {
    static constexpr bool DisablePreloader = false;
    static constexpr bool DisableBannerRefreshPlugin = false;
};

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
