#pragma once

#include <cstdint>
#include <string>

#include "sdk/analytics/ads/AdClosedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdLoadedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdReviewAnalyticsInfo.h"
#include "sdk/analytics/ads/AdShowFailedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdsQelData.h"

namespace Zantry::Moxel::Internal::Analytics {

// The QEL data the interstitial and rewarded-video trackers share. typeKey is "fs_type" or
// "rv_type".
class FullscreenQelData {
public:
    // game_count, ad_count, network_name, ad_loading_time, then adunit_test_name,
    // ad_unit_waterfall_name and creative when present.
    static void AddFullscreenKeys(AdsQelData& data, const AdEventAnalyticsInfo& info,
                                  int32_t adCount);
    // The type key followed by the fullscreen keys.
    static AdsQelData Step(const char* typeKey, const AdEventAnalyticsInfo& info, int32_t adCount);
    static void AddReplaceReason(AdsQelData& data, const AdAnalyticsInfo& info);
    static AnalyticsDictionary Loaded(const AdLoadedEventAnalyticsInfo& info);
    static AnalyticsDictionary Failed(const char* typeKey,
                                      const AdShowFailedEventAnalyticsInfo& info);
    // Up to impression_id; the interstitial adds its replace reason before the id.
    static AdsQelData WatchedWithoutId(const char* typeKey, const AdClosedEventAnalyticsInfo& info);
    static AnalyticsDictionary Review(const AdReviewAnalyticsInfo& info);
};

}  // namespace Zantry::Moxel::Internal::Analytics
