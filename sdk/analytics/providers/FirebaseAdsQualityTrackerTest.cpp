/*
 * Checks how ad records become crash-report keys, by calling the tracker's static functions
 * directly and reading the key map that the test scope exposes. The tracker has no instances, so
 * each test opens a new scope before its first call. The tests cover which event names move the ad
 * event, how the shown-ad keys are filled and emptied, and what an impression writes.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/analytics/ads/AdReviewAnalyticsInfo.h"
#include "sdk/analytics/ads/AdShowFailedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdShownEventAnalyticsInfo.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"
#include "sdk/analytics/providers/FirebaseAdsQualityTracker.h"
#include "sdk/analytics/providers/testing/ProvidersTestScope.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Q = FirebaseAdsQualityTracker;

// A record whose own unit is blank while its ad info has one, and which has no revenue, so the
// fallback for the unit and the missing revenue key can be seen.
AdShownEventAnalyticsInfo Shown() {
    AdShownEventAnalyticsInfo r;
    r.AdNetworkName = "NetA";
    r.Creative = "cr-1";
    r.ImpressionId = "imp-1";
    r.AdTag = "back_to_menu";
    r.AdUnit = "";
    AnalyticsAdInfo info;
    info.AdUnit = "unit-from-info";
    info.Id = "auction-1";
    info.AdNetworkPlacementId = "place-1";
    info.Country = "FR";
    info.Precision = "estimated";
    r.AdInfo = info;
    return r;
}

TEST(FirebaseAdsQualityTrackerTest, OnlyTwoPartEventNamesMoveTheAdEvent) {
    Testing::ProvidersTestScope scope;
    scope.ads.analytics.clock->SetWallClock(
        Engine::DateTime::FromUnixTimeMilliseconds(1700000000123));
    // Three parts between underscores, so the ad event stays unset while the detail keys are still
    // written. The check uses count because indexing the map would insert the key.
    Q::TrackAd("fs_load_request", Shown());
    EXPECT_EQ(scope.keys.count("ad_event"), 0u);
    EXPECT_EQ(scope.keys["ad_creative_id"], "cr-1");
    EXPECT_EQ(scope.keys["ad_unit_id"], "unit-from-info") << "blank record unit: the ad info's";
    EXPECT_EQ(scope.keys["ad_auction_id"], "auction-1");
    EXPECT_EQ(scope.keys["ad_placement_id"], "place-1");
    EXPECT_EQ(scope.keys["ad_country"], "FR");
    EXPECT_EQ(scope.keys["ad_precision"], "estimated") << "no revenue: the precision";
    EXPECT_EQ(scope.keys.count("ad_revenue"), 0u);
    // The doubled underscore still yields two non-empty parts, fs and shown, so this name passes
    // and is stored unchanged.
    Q::TrackAd("fs__shown", Shown());
    EXPECT_EQ(scope.keys["ad_format"], "fs");
    EXPECT_EQ(scope.keys["ad_event"], "fs__shown");
    EXPECT_EQ(scope.keys["ad_event_timestamp"], "1700000000123");
}

TEST(FirebaseAdsQualityTrackerTest, AShowFailureClearsTheShownAdButKeepsTheAdEvent) {
    Testing::ProvidersTestScope scope;
    Q::TrackAd("rv_shown", Shown());
    Q::TrackShownAd("rv_shown", Shown());
    EXPECT_EQ(scope.keys["shown_ad_format"], "rv");
    EXPECT_EQ(scope.keys["shown_ad_network"], "NetA");
    EXPECT_EQ(scope.keys["shown_ad_timestamp"], scope.keys["ad_event_timestamp"]);
    AdReviewAnalyticsInfo review{"unit", "NetA", "review-1", "cr-1", "imp-1"};
    Q::TrackAdReview("rv_review", review);
    EXPECT_EQ(scope.keys["shown_ad_review_creative_id"], "review-1");
    EXPECT_EQ(scope.keys["ad_review_creative_id"], "review-1");

    AdShowFailedEventAnalyticsInfo failed;
    failed.ErrorMessage = "no fill";
    failed.AdUnit = "unit-rv";
    // Another three-part name: it writes the error and the unit but leaves rv_review as the ad
    // event. This record is given no ad info, so the unit comes from the record.
    Q::TrackAd("rv_show_failed", failed);
    Q::ClearShownAd();
    EXPECT_EQ(scope.keys["ad_event"], "rv_review");
    EXPECT_EQ(scope.keys["ad_error"], "no fill");
    EXPECT_EQ(scope.keys["ad_unit_id"], "unit-rv");
    for (const char* key :
         {"shown_ad_format", "shown_ad_network", "shown_ad_creative_id", "shown_ad_impression_id",
          "shown_ad_review_creative_id", "shown_ad_timestamp"})
        EXPECT_EQ(scope.keys[key], "") << key;

    // No ad on screen: a review leaves the shown review key alone.
    Q::TrackShownAdReview({"unit", "NetA", "review-2", "cr", "imp"});
    EXPECT_EQ(scope.keys["shown_ad_review_creative_id"], "");
}

TEST(FirebaseAdsQualityTrackerTest, ImpressionsNameTheirFormatAndCarryTheRevenue) {
    Testing::ProvidersTestScope scope;
    ImpressionAnalyticsInfo impression;
    impression.AdUnitFormat = ImpressionAdUnitFormat::Banner;
    AnalyticsAdInfo info;
    info.Revenue = 0.0021;
    impression.AdInfo = info;
    Q::TrackImpression(impression);
    EXPECT_EQ(scope.keys["ad_format"], "banner");
    EXPECT_EQ(scope.keys["ad_event"], "ad_impression");
    EXPECT_EQ(scope.keys["ad_revenue"], "0.0021");
    // Without a format the key is emptied, so the banner of the impression before does not linger.
    impression.AdUnitFormat.reset();
    Q::TrackImpression(impression);
    EXPECT_EQ(scope.keys["ad_format"], "");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
