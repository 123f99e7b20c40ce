/*
 * Builds the key-value data of the fullscreen ad events, so that both trackers use the same key
 * names for the same record fields. Each method fills an AdsQelData from one record, with Always
 * for fixed keys and IfPresent for optional ones. Methods returning a dictionary are finished;
 * those returning AdsQelData leave the caller to append more keys, such as the replace reason and
 * impression_id. The class holds no state, so calls do not affect one another.
 */
#include "sdk/analytics/ads/FullscreenQelData.h"

namespace Zantry::Moxel::Internal::Analytics {

// Appends to whatever data already holds, so the caller puts its type key in first. The count is a
// separate argument because callers read it from their own derived record.
void FullscreenQelData::AddFullscreenKeys(AdsQelData& data, const AdEventAnalyticsInfo& info,
                                          int32_t adCount) {
    data.Always("game_count", info.GameCount)
        .Always("ad_count", adCount)
        .Always("network_name", info.AdNetworkName)
        .Always("ad_loading_time", info.AdLoadingTime)
        .IfPresent("adunit_test_name", info.WaterfallTestName)
        .IfPresent("ad_unit_waterfall_name", info.WaterfallName)
        .IfPresent("creative", info.Creative);
}

// Step("fs_type", info, 3) gives fs_type with the ad tag, then game_count, then ad_count 3 and the
// rest. impression_id is not included; the caller adds it last.
AdsQelData FullscreenQelData::Step(const char* typeKey, const AdEventAnalyticsInfo& info,
                                   int32_t adCount) {
    AdsQelData data;
    data.Always(typeKey, info.AdTag);
    AddFullscreenKeys(data, info, adCount);
    return data;
}

void FullscreenQelData::AddReplaceReason(AdsQelData& data, const AdAnalyticsInfo& info) {
    data.IfPresent("fs_instead_rv", info.IsFsShownInsteadOfRv)
        .IfPresent("fs_instead_rv_reason", info.ReasonFsShownInsteadOfRv);
}

// Has no type key or game_count; the format goes out as adunit_format. The two bid floor keys are
// written even when there is no floor.
AnalyticsDictionary FullscreenQelData::Loaded(const AdLoadedEventAnalyticsInfo& info) {
    AdsQelData data;
    data.IfPresent("adunit_id", info.AdUnitId)
        .IfPresent("adunit_format", info.GetFormattedAdUnitFormat())
        .IfPresent("id", info.Id)
        .IfPresent("currency", info.Currency)
        .IfPresent("publisher_revenue", info.Revenue)
        .IfPresent("network_name", info.AdNetworkName)
        .IfPresent("network_placement_id", info.NetworkPlacementId)
        .IfPresent("app_version", info.AppVersion)
        .IfPresent("country", info.Country)
        .IfPresent("precision", info.Precision)
        .IfPresent("ad_count", info.AdCount)
        .IfPresent("creative", info.Creative)
        .IfPresent("impression_id", info.ImpressionId)
        .Always("has_bidfloor", info.hasBidFloor)
        .Always("bidfloor", info.bidFloor);
    // The builder is local and ends here, so its dictionary can be moved out.
    return std::move(data.Data());
}

// Adds impression_id itself and returns a finished dictionary, so no replace reason can be put
// before the id as is done for a watched ad.
AnalyticsDictionary FullscreenQelData::Failed(const char* typeKey,
                                              const AdShowFailedEventAnalyticsInfo& info) {
    AdsQelData data;
    data.Always(typeKey, info.AdTag)
        .Always("game_count", info.GameCount)
        .Always("ad_duration", info.AdDuration)
        .Always("ad_count", info.AdCount)
        .Always("network_name", info.AdNetworkName)
        .Always("ad_loading_time", info.AdLoadingTime)
        .IfPresent("adunit_test_name", info.WaterfallTestName)
        .IfPresent("creative", info.Creative)
        .IfPresent("error_message", info.ErrorMessage)
        .IfPresent("ad_network_error_message", info.AdNetworkErrorString)
        .IfPresent("error_code", info.ErrorCode)
        .IfPresent("ad_network_error_code", info.AdNetworkErrorCode)
        .IfPresent("impression_id", info.ImpressionId);
    return std::move(data.Data());
}

AdsQelData FullscreenQelData::WatchedWithoutId(const char* typeKey,
                                               const AdClosedEventAnalyticsInfo& info) {
    AdsQelData data;
    data.Always(typeKey, info.AdTag)
        .Always("game_count", info.GameCount)
        .Always("ad_duration", info.AdDuration)
        .Always("ad_count", info.AdCount)
        .Always("network_name", info.AdNetworkName)
        .Always("ad_loading_time", info.AdLoadingTime)
        .IfPresent("adunit_test_name", info.WaterfallTestName)
        .IfPresent("ad_unit_waterfall_name", info.WaterfallName)
        .IfPresent("creative", info.Creative);
    return data;
}

AnalyticsDictionary FullscreenQelData::Review(const AdReviewAnalyticsInfo& info) {
    AdsQelData data;
    data.IfPresent("ad_review_creative_id", info.AdReviewCreativeId)
        .IfPresent("network", info.Network)
        .IfPresent("creative_id", info.CreativeId)
        .IfPresent("impression_id", info.ImpressionId);
    return std::move(data.Data());
}

}  // namespace Zantry::Moxel::Internal::Analytics
