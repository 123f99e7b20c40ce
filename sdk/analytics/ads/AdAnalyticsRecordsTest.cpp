/*
 * Checks how the ad analytics records are filled and what they hand on to revenue and event
 * reporting. Most tests build a record from one fully filled ad info or from a fake wrapper, then
 * compare its fields, its revenue info or its dictionaries. The expectations also fix which fields
 * stay empty, so copying one more field in a constructor can fail a test here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "sdk/analytics/ads/AdLoadedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdMobImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/AudioAdImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/AudioAdTriggerAnalyticsInfo.h"
#include "sdk/analytics/ads/FakeImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/MaxImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/QuavImpressionAnalyticsInfo.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

// The values differ from field to field, so a constructor that mixes up two sources, such as
// "placement-1" and "net-placement", fails a comparison.
AnalyticsAdInfo FullAdInfo() {
    AnalyticsAdInfo ad;
    ad.Id = "auction-1";
    ad.AdUnit = "unit-1";
    ad.AdNetworkName = "Network";
    ad.AdNetworkPlacementId = "placement-1";
    ad.NetworkPlacement = "net-placement";
    ad.MediationAdFormat = "INTER";
    ad.Revenue = 0.012;
    ad.Country = "DE";
    ad.WaterfallTestName = "test-a";
    ad.WaterfallName = "waterfall-a";
    ad.Creative = "creative-1";
    ad.Precision = "exact";
    ad.Ab = "b";
    ad.SegmentName = "whales";
    ad.InstanceId = "group-7";
    ad.InstanceName = "Group Seven";
    return ad;
}

// Returns fixed texts that differ from those of FullAdInfo. Only the revenue can be changed, and
// it starts out absent.
class FakeWrapper final : public IZantryAdInfoWrapper {
public:
    std::optional<double> revenue;
    std::string Id() const override { return "id-9"; }
    std::string Precision() const override { return "estimated"; }
    std::optional<double> Revenue() const override { return revenue; }
    std::string AdNetworkName() const override { return "Net"; }
    std::string Country() const override { return "FR"; }
    std::string Creative() const override { return "cr"; }
    std::string WaterfallName() const override { return "wf"; }
    std::string WaterfallTestName() const override { return "wt"; }
    std::string AdUnit() const override { return "unit-9"; }
};

TEST(AdAnalyticsRecordsTest, ImpressionCopiesTheAdInfoAndLeavesTheFormatsFieldsEmpty) {
    const AnalyticsAdInfo ad = FullAdInfo();
    const FakeImpressionAnalyticsInfo impression(ad);
    EXPECT_EQ(impression.AdInfo, ad);
    EXPECT_EQ(impression.Id, "auction-1");
    EXPECT_EQ(impression.AdUnitId, "unit-1");
    EXPECT_EQ(impression.Currency, "USD");
    EXPECT_EQ(impression.Revenue, 0.012);
    EXPECT_EQ(impression.AdNetworkName, "Network");
    EXPECT_EQ(impression.WaterfallTestName, "test-a");
    EXPECT_EQ(impression.Country, "DE");
    EXPECT_EQ(impression.Creative, "creative-1");
    EXPECT_EQ(impression.Precision, "exact");
    EXPECT_EQ(impression.NetworkPlacementId, "placement-1");
    // The source holds "waterfall-a", but this constructor does not copy it, unlike the waterfall
    // test name above.
    EXPECT_EQ(impression.WaterfallName, "");
    EXPECT_FALSE(impression.AdUnitFormat);
    EXPECT_FALSE(impression.AdCount);
    EXPECT_EQ(impression.AdTag, "");
    EXPECT_EQ(impression.AppVersion, "");
    EXPECT_EQ(impression.ImpressionId, "");

    const MaxImpressionAnalyticsInfo max(ad);
    EXPECT_EQ(max.NetworkPlacement, "net-placement");
    EXPECT_EQ(max.MediationAdFormat, "INTER");
}

// The same ad info is used with an empty and a given currency code, so the code alone accounts for
// the difference between "USD" and "EUR".
TEST(AdAnalyticsRecordsTest, AdMobCurrencyReplacesUsdOnlyWhenGiven) {
    EXPECT_EQ(AdMobImpressionAnalyticsInfo(FullAdInfo(), "").Currency, "USD");
    const AdMobImpressionAnalyticsInfo eur(FullAdInfo(), "EUR");
    EXPECT_EQ(eur.Currency, "EUR");
    EXPECT_EQ(eur.Ab, "b");
    EXPECT_EQ(eur.SegmentName, "whales");
    EXPECT_EQ(eur.InstanceId, "group-7");
    EXPECT_EQ(eur.InstanceName, "Group Seven");
}

TEST(AdAnalyticsRecordsTest, LoadedRecordFromAWrapperWithoutRevenueReportsZero) {
    // The record takes AppVersion from the application and not from the wrapper, so the identity
    // must be set before the record is built.
    Engine::Application::SetIdentity("com.test.bowling", "3.4.5", "Bowling", "Test");
    FakeWrapper wrapper;
    const AdLoadedEventAnalyticsInfo loaded(wrapper);
    // Stops the test here if the revenue is absent, because the next line dereferences it.
    ASSERT_TRUE(loaded.Revenue.has_value());
    EXPECT_EQ(*loaded.Revenue, 0.0);
    EXPECT_EQ(loaded.Id, "id-9");
    EXPECT_EQ(loaded.Precision, "estimated");
    EXPECT_EQ(loaded.AdNetworkName, "Net");
    EXPECT_EQ(loaded.Country, "FR");
    EXPECT_EQ(loaded.Creative, "cr");
    EXPECT_EQ(loaded.WaterfallName, "wf");
    EXPECT_EQ(loaded.WaterfallTestName, "wt");
    EXPECT_EQ(loaded.AdUnitId, "unit-9");
    EXPECT_EQ(loaded.Currency, "USD");
    EXPECT_EQ(loaded.AppVersion, "3.4.5");
    EXPECT_FALSE(loaded.hasBidFloor);
    EXPECT_EQ(loaded.bidFloor, 0.0);

    // The first record was built while the revenue was absent. A new one is needed to see 0.5,
    // since the constructor reads the wrapper once.
    wrapper.revenue = 0.5;
    EXPECT_EQ(AdLoadedEventAnalyticsInfo(wrapper).Revenue, 0.5);
}

TEST(AdAnalyticsRecordsTest, OnlyMaxAndAdMobRecordsYieldRevenueInfo) {
    const AnalyticsAdInfo ad = FullAdInfo();
    EXPECT_FALSE(FakeImpressionAnalyticsInfo(ad).GetAdRevenueInfo());
    EXPECT_FALSE(QuavImpressionAnalyticsInfo(ad).GetAdRevenueInfo());
    FakeWrapper wrapper;
    // The default for a record is no revenue info, even when it carries a revenue figure, as this
    // one does with 0.
    EXPECT_FALSE(AdLoadedEventAnalyticsInfo(wrapper).GetAdRevenueInfo());

    const auto max = MaxImpressionAnalyticsInfo(ad).GetAdRevenueInfo();
    ASSERT_TRUE(max);
    // The whole record is compared, so a field filled beyond these would fail too. Placement is
    // the network placement id "placement-1", not the "net-placement" text.
    AdRevenueAnalyticsInfo expected("applovin_max_sdk");
    expected.Revenue = 0.012;
    expected.Currency = "USD";
    expected.Network = "Network";
    expected.Placement = "placement-1";
    expected.Unit = "unit-1";
    EXPECT_EQ(*max, expected);

    // The currency passed to the constructor has to reach the revenue info; "USD" here would mean
    // that the default was reported.
    const auto admob = AdMobImpressionAnalyticsInfo(ad, "JPY").GetAdRevenueInfo();
    ASSERT_TRUE(admob);
    EXPECT_EQ(admob->Source, "admob_sdk");
    EXPECT_EQ(admob->Currency, "JPY");
}

TEST(AdAnalyticsRecordsTest, FormattedAdUnitFormat) {
    struct Case {
        std::optional<ImpressionAdUnitFormat> format;
        const char* text;
    };
    // The last two rows cover the fallback: a missing format and the value 7, which matches none
    // of the three named formats, both give "unknown".
    const std::vector<Case> cases = {
        {ImpressionAdUnitFormat::RewardedVideo, "Rewarded Video"},
        {ImpressionAdUnitFormat::Interstitial, "Fullscreen"},
        {ImpressionAdUnitFormat::Banner, "Banner"},
        {std::nullopt, "unknown"},
        {static_cast<ImpressionAdUnitFormat>(7), "unknown"},
    };
    for (const Case& c : cases) {
        FakeImpressionAnalyticsInfo impression;
        impression.AdUnitFormat = c.format;
        EXPECT_EQ(impression.GetFormattedAdUnitFormat(), c.text);
    }
}

TEST(AdAnalyticsRecordsTest, AdMobQelKeysOnlyWhenNotEmpty) {
    // Built from an empty ad info, so the four AdMob texts start empty and neither dictionary may
    // get a key.
    AdMobImpressionAnalyticsInfo admob(AnalyticsAdInfo{}, "");
    AnalyticsDictionary data;
    admob.PopulateQelData(data);
    EXPECT_TRUE(data.empty());
    const auto emptyContext = admob.GetQelContextVariables();
    ASSERT_TRUE(emptyContext.has_value()) << "an empty dictionary, not none";
    EXPECT_TRUE(emptyContext->empty());

    admob.InstanceId = "g1";
    admob.InstanceName = "Group";
    admob.Ab = "a";
    // `data` is still empty from the first call, so the two ad group keys come from this one. Ab
    // belongs to the context variables and must not show up here.
    admob.PopulateQelData(data);
    EXPECT_EQ(data, (AnalyticsDictionary{{"adgroup_id", "g1"}, {"adgroup_name", "Group"}}));
    EXPECT_EQ(*admob.GetQelContextVariables(), (EventContextProperties{{"ab", "a"}}));

    // The base behaviour is no dictionary at all, in contrast to the empty one that the AdMob
    // record returns.
    EXPECT_FALSE(FakeImpressionAnalyticsInfo().GetQelContextVariables());
    MaxImpressionAnalyticsInfo max;
    AnalyticsDictionary maxData;
    max.PopulateQelData(maxData);
    EXPECT_TRUE(maxData.empty());
}

// Create gives a record a new id, and Copy passes that id to a record of another type, which ties
// the steps of one audio ad together.
TEST(AdAnalyticsRecordsTest, AudioRecordsOfOneAdShareTheImpressionId) {
    auto trigger = AudioAdAnalyticsInfo::Create<AudioAdTriggerAnalyticsInfo>();
    // A hyphenated GUID has 32 hex digits and 4 hyphens, 36 characters in all, with the first
    // hyphen after 8 digits.
    EXPECT_EQ(trigger.ImpressionId.size(), 36u);
    EXPECT_EQ(trigger.ImpressionId[8], '-');
    EXPECT_NE(trigger.ImpressionId,
              AudioAdAnalyticsInfo::Create<AudioAdTriggerAnalyticsInfo>().ImpressionId);

    trigger.AdCount = 4;
    trigger.GameCount = 9;
    trigger.NetworkName = "Audio";
    trigger.AdLoaded = true;
    // Copy carries the impression id and the ad count of 4. The game count of 9 and the network
    // name stay behind, so the new record shows its defaults of 0 and "".
    const auto impression = trigger.Copy<AudioAdImpressionAnalyticsInfo>();
    EXPECT_EQ(impression.ImpressionId, trigger.ImpressionId);
    EXPECT_EQ(impression.AdCount, 4);
    EXPECT_EQ(impression.GameCount, 0);
    EXPECT_EQ(impression.NetworkName, "");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
