/*
 * Raises ad events on the hubs and checks what the five trackers make of them: a QEL event with
 * its keys, values and context, a crash-log step, or both. The fixture subscribes real trackers to
 * the hub singletons and gives them one shared recording tracker, so a test raises an event and
 * then reads the recorded calls in the order sent. Helpers build filled records, and the key lists
 * state the expected keys in order, so moving a key in a tracker means changing the matching list
 * here. Later tests cover empty records, contexts, a failing send and disposal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/ads/AdMobImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/AdsCommonAnalytics.h"
#include "sdk/analytics/ads/AdsIncidentAnalytics.h"
#include "sdk/analytics/ads/BannerAnalytics.h"
#include "sdk/analytics/ads/FakeImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/InterstitialAnalytics.h"
#include "sdk/analytics/ads/RewardedVideoAnalytics.h"
#include "sdk/analytics/ads/testing/AdsTestScope.h"
#include "sdk/analytics/ads/testing/RecordingAdsTracker.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Keys = std::vector<std::string>;

// Keeps the dictionary's own iteration order, so comparing the result with a Keys list checks the
// order of the keys as well as their presence.
Keys KeysOf(const AnalyticsDictionary& data) {
    Keys keys;
    for (const auto& entry : data) keys.push_back(entry.key);
    return keys;
}

// Sets the fields the ad records share to non-empty values, because a tracker drops many keys when
// their value is empty. The counts, durations and flags of a particular record keep their defaults
// unless the test sets them.
template <class Record>
Record Filled() {
    Record info;
    info.WaterfallTestName = "test-a";
    info.WaterfallName = "waterfall-a";
    info.AdTag = "final_round_ad";
    info.AdLoadingTime = 1200;
    info.AdNetworkName = "Network";
    info.Creative = "creative-1";
    info.IsFsShownInsteadOfRv = true;
    info.ReasonFsShownInsteadOfRv = "rv_not_loaded";
    info.ImpressionId = "imp-1";
    // Compiled only for records derived from AdEventAnalyticsInfo, so the helper also builds for a
    // record type that lacks AdUnit and the two cpm fields.
    if constexpr (std::is_base_of_v<AdEventAnalyticsInfo, Record>) {
        info.AdUnit = "unit-1";
        info.InterstitialCpm = 1.5;
        info.RewardedVideoCpm = 2.5;
    }
    return info;
}

// The loaded record has field names of its own, such as AdUnitId and Id, so Filled does not fit
// it. Both fullscreen hubs use this helper and differ only in the format passed in.
AdLoadedEventAnalyticsInfo FilledLoaded(ImpressionAdUnitFormat format) {
    AdLoadedEventAnalyticsInfo info;
    info.AdUnitId = "unit-1";
    info.AdUnitFormat = format;
    info.Id = "auction-1";
    info.Revenue = 0.02;
    info.AdNetworkName = "Network";
    info.NetworkPlacementId = "placement-1";
    info.AppVersion = "3.4.5";
    info.Country = "DE";
    info.Precision = "exact";
    info.AdCount = 3;
    info.Creative = "creative-1";
    info.ImpressionId = "imp-1";
    info.hasBidFloor = true;
    info.bidFloor = 0.5;
    return info;
}

// Sets both error pairs to different values, -1 with its message and 17 with "no fill", so that
// mixing up the ad's own error and the network's would show in ValuesKeepTheirKinds.
AdShowFailedEventAnalyticsInfo FilledFailed() {
    auto info = Filled<AdShowFailedEventAnalyticsInfo>();
    info.ErrorCode = -1;
    info.ErrorMessage = "nothing was displayed";
    info.AdNetworkErrorCode = 17;
    info.AdNetworkErrorString = "no fill";
    return info;
}

// Goes through AnalyticsAdInfo for what the ad itself reports and sets the rest on the finished
// record. Ab does not become a key of the event: it comes back as the context entry "ab" with the
// value "b".
std::shared_ptr<AdMobImpressionAnalyticsInfo> FilledImpression(ImpressionAdUnitFormat format) {
    AnalyticsAdInfo ad;
    ad.Id = "auction-1";
    ad.AdUnit = "unit-1";
    ad.AdNetworkName = "Network";
    ad.AdNetworkPlacementId = "placement-1";
    ad.Revenue = 0.02;
    ad.Country = "DE";
    ad.WaterfallTestName = "test-a";
    ad.Creative = "creative-1";
    ad.Precision = "exact";
    ad.InstanceId = "group-7";
    ad.InstanceName = "Group Seven";
    ad.Ab = "b";
    auto info = std::make_shared<AdMobImpressionAnalyticsInfo>(ad, "");
    info->AdUnitFormat = format;
    info->AdCount = 3;
    info->AdTag = "final_round_ad";
    info->AppVersion = "3.4.5";
    info->AdLoadingTime = 1200;
    info->ImpressionId = "imp-1";
    info->IsFsShownInsteadOfRv = true;
    info->ReasonFsShownInsteadOfRv = "rv_not_loaded";
    return info;
}

// Subscribes all five trackers before each test, so a test that raises one event also proves that
// no other tracker reacts to it.
class AdTrackersTest : public ::testing::Test {
protected:
    AdTrackersTest() {
        interstitial =
            std::make_unique<InterstitialAnalytics>(tracker, InterstitialEvents::Instance());
        rewarded = std::make_unique<RewardedVideoAnalytics>(tracker, RewardedEvents::Instance());
        banner = std::make_unique<BannerAnalytics>(tracker, BannerEvents::Instance());
        common = std::make_unique<AdsCommonAnalytics>(tracker, AdsCommonEvents::Instance());
        incidents = std::make_unique<AdsIncidentAnalytics>(tracker, AdsIncidentEvents::Instance());
    }

    // Declared first, so it is set up before the trackers subscribe and, as members are destroyed
    // in reverse order, outlives them.
    Testing::AdsTestScope scope;
    // One recorder serves all five trackers, which gives a single sequence of calls across QEL
    // events and crash steps.
    std::shared_ptr<Testing::RecordingAdsTracker> tracker =
        std::make_shared<Testing::RecordingAdsTracker>();
    std::unique_ptr<InterstitialAnalytics> interstitial;
    std::unique_ptr<RewardedVideoAnalytics> rewarded;
    std::unique_ptr<BannerAnalytics> banner;
    std::unique_ptr<AdsCommonAnalytics> common;
    std::unique_ptr<AdsIncidentAnalytics> incidents;
};

// Here ad_count comes before game_count, while the rewarded trigger and the later fullscreen steps
// have them the other way round. The lists are compared in order, so the two cannot share a common
// part.
const Keys kFsTrigger = {"fs_type",
                         "fs_loaded",
                         "ad_count",
                         "game_count",
                         "network_name",
                         "ad_loading_time",
                         "adunit_test_name",
                         "ad_unit_waterfall_name",
                         "creative",
                         "fs_instead_rv",
                         "fs_instead_rv_reason",
                         "impression_id",
                         "fs_cpm",
                         "rv_cpm"};
// Has no fs_instead_rv keys, although Filled sets both of those fields: the rewarded tracker
// leaves them out.
const Keys kRvTrigger = {
    "rv_type",      "rv_loaded",       "game_count",       "ad_count",
    "network_name", "ad_loading_time", "adunit_test_name", "ad_unit_waterfall_name",
    "creative",     "impression_id",   "fs_cpm",           "rv_cpm"};
// Serves both fs_shown and fs_click, so a key added to just one of those events needs a list of
// its own.
const Keys kFsStep = {"fs_type",
                      "game_count",
                      "ad_count",
                      "network_name",
                      "ad_loading_time",
                      "adunit_test_name",
                      "ad_unit_waterfall_name",
                      "creative",
                      "fs_instead_rv",
                      "fs_instead_rv_reason",
                      "impression_id"};
// The interstitial step without the two fs_instead_rv keys; it serves both rv_shown and rv_click.
const Keys kRvStep = {"rv_type",
                      "game_count",
                      "ad_count",
                      "network_name",
                      "ad_loading_time",
                      "adunit_test_name",
                      "ad_unit_waterfall_name",
                      "creative",
                      "impression_id"};
// The two formats differ only in the first key, fs_type or rv_type. A failed show carries neither
// ad_unit_waterfall_name nor the fs_instead_rv keys, even though FilledFailed sets those fields.
Keys Failed(const char* type) {
    return {type,
            "game_count",
            "ad_duration",
            "ad_count",
            "network_name",
            "ad_loading_time",
            "adunit_test_name",
            "creative",
            "error_message",
            "ad_network_error_message",
            "error_code",
            "ad_network_error_code",
            "impression_id"};
}
// The keys of kFsStep with ad_duration added between game_count and ad_count.
const Keys kFsWatched = {
    "fs_type",      "game_count",      "ad_duration",          "ad_count",
    "network_name", "ad_loading_time", "adunit_test_name",     "ad_unit_waterfall_name",
    "creative",     "fs_instead_rv",   "fs_instead_rv_reason", "impression_id"};
const Keys kRvWatched = {
    "rv_type",      "game_count",      "ad_duration",      "ad_count",
    "network_name", "ad_loading_time", "adunit_test_name", "ad_unit_waterfall_name",
    "creative",     "impression_id"};
// Expects currency although FilledLoaded never sets one: an empty loaded record already sends
// "USD", as LoadedEventAlwaysCarriesTheBidFloor shows.
const Keys kLoaded = {"adunit_id",
                      "adunit_format",
                      "id",
                      "currency",
                      "publisher_revenue",
                      "network_name",
                      "network_placement_id",
                      "app_version",
                      "country",
                      "precision",
                      "ad_count",
                      "creative",
                      "impression_id",
                      "has_bidfloor",
                      "bidfloor"};
// The ad unit id of the review record has no key here, though FilledReview sets it.
const Keys kReview = {"ad_review_creative_id", "network", "creative_id", "impression_id"};
const Keys kBanner = {"network_name", "adunit_test_name", "ad_unit_waterfall_name", "creative",
                      "impression_id"};
// The part common to all three formats. Format-specific keys follow it, so each impression case
// appends its own with Plus.
const Keys kRevenue = {"network_name", "adunit_test_name", "publisher_revenue",
                       "id",           "currency",         "network_placement_id",
                       "precision",    "adunit_id",        "app_version",
                       "country",      "ad_count",         "ad_loading_time",
                       "creative",     "impression_id",    "adunit_format"};
// Incident keys are sent even when their values are empty, which is why the two incident cases can
// raise a default record and still expect the full list.
const Keys kIncident = {"sdk",       "creative_id",   "ad_unit_id",     "ad_network",
                        "ad_format", "block_reasons", "report_reasons", "impression_id"};

// Takes the first list by value, so the shared constants stay unchanged, and appends at the end
// because the comparison depends on order.
Keys Plus(Keys keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// Filled by position, in the order the struct declares its members: "review-1" lands in
// AdReviewCreativeId and "creative-1" in CreativeId. All five are strings, so reordering the
// struct would still compile and shift the values.
AdReviewAnalyticsInfo FilledReview() {
    return AdReviewAnalyticsInfo{"unit-1", "Network", "review-1", "creative-1", "imp-1"};
}

// Each hub event, the QEL event and crash-log step it becomes (in the order sent) and the
// QEL event's keys, with every optional value present.
TEST_F(AdTrackersTest, EveryHubEventBecomesItsQelEventWithItsKeysInOrder) {
    // An entry in sent starts with "qel:" or "crash:" to tell the two channels apart. An empty
    // keys list stands for a case that sends no QEL event.
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::vector<std::string> sent;
        Keys keys;
    };
    // The closures below capture these by reference, which holds because they run before the
    // function returns.
    auto fs = InterstitialEvents::Instance();
    auto rv = RewardedEvents::Instance();
    auto bn = BannerEvents::Instance();
    const std::vector<Case> cases = {
        {"fs load requested",
         [&] {
             // A load request leaves only a crash-log step, so the case expects no keys despite
             // the filled record.
             auto i = Filled<AdEventAnalyticsInfo>();
             fs->LoadRequest(i);
         },
         {"crash:fs_load_requested"},
         {}},
        {"fs loaded",
         [&] {
             // Both formats report loading under the same event name, ad_loaded; only the crash
             // step tells fs from rv.
             auto i = FilledLoaded(ImpressionAdUnitFormat::Interstitial);
             fs->Loaded(i);
         },
         {"qel:ad_loaded", "crash:fs_loaded"},
         kLoaded},
        {"fs show attempt",
         [&] {
             auto i = Filled<AdTriggeredEventAnalyticsInfo>();
             fs->ShowAttempt(i);
         },
         {"qel:fs_trigger", "crash:fs_triggered"},
         kFsTrigger},
        {"fs shown",
         [&] {
             auto i = Filled<AdShownEventAnalyticsInfo>();
             fs->ShowSuccess(i);
         },
         {"qel:fs_shown", "crash:fs_shown"},
         kFsStep},
        {"fs failed",
         [&] {
             auto i = FilledFailed();
             fs->ShowFailed(i);
         },
         {"qel:fs_failed", "crash:fs_show_failed"},
         Failed("fs_type")},
        {"fs clicked",
         [&] {
             auto i = Filled<AdClickEventAnalyticsInfo>();
             fs->Clicked(i);
         },
         {"qel:fs_click", "crash:fs_clicked"},
         kFsStep},
        {"fs closed",
         [&] {
             auto i = Filled<AdClosedEventAnalyticsInfo>();
             fs->Closed(i);
         },
         {"qel:fs_watched", "crash:fs_watched"},
         kFsWatched},
        {"fs ad review",
         [&] {
             // Ad reviews go out as a QEL event alone, with no crash step after it.
             auto i = FilledReview();
             fs->AdReview(i);
         },
         {"qel:fs_ad_review"},
         kReview},
        {"rv load requested",
         [&] {
             auto i = Filled<AdAnalyticsInfo>();
             rv->LoadRequest(i);
         },
         {"crash:rv_load_requested"},
         {}},
        {"rv loaded",
         [&] {
             auto i = FilledLoaded(ImpressionAdUnitFormat::RewardedVideo);
             rv->Loaded(i);
         },
         {"qel:ad_loaded", "crash:rv_loaded"},
         kLoaded},
        {"rv button shown",
         [&] {
             // The rewarded trigger comes from the button being shown, where the interstitial one
             // comes from a show attempt.
             auto i = Filled<RewardButtonShownEventAnalyticsInfo>();
             rv->ButtonShown(i);
         },
         {"qel:rv_trigger", "crash:rv_triggered"},
         kRvTrigger},
        {"rv shown",
         [&] {
             auto i = Filled<AdShownEventAnalyticsInfo>();
             rv->ShowSuccess(i);
         },
         {"qel:rv_shown", "crash:rv_shown"},
         kRvStep},
        {"rv failed",
         [&] {
             auto i = FilledFailed();
             rv->ShowFailed(i);
         },
         {"qel:rv_failed", "crash:rv_show_failed"},
         Failed("rv_type")},
        {"rv clicked",
         [&] {
             auto i = Filled<AdClickEventAnalyticsInfo>();
             rv->Clicked(i);
         },
         {"qel:rv_click", "crash:rv_clicked"},
         kRvStep},
        {"rv closed",
         [&] {
             auto i = Filled<AdClosedEventAnalyticsInfo>();
             rv->Closed(i);
         },
         {"qel:rv_watched", "crash:rv_watched"},
         kRvWatched},
        {"rv ad review",
         [&] {
             auto i = FilledReview();
             rv->AdReview(i);
         },
         {"qel:rv_ad_review"},
         kReview},
        {"banner shown",
         [&] {
             auto i = Filled<BannerShownAnalyticsInfo>();
             // A set false must still produce is_hidden; only an unset value drops the key.
             i.IsHidden = false;
             bn->ShowSuccess(i);
         },
         {"qel:banner_shown", "crash:banner_shown"},
         Plus(kBanner, {"is_hidden"})},
        {"banner clicked",
         [&] {
             auto i = Filled<AdEventAnalyticsInfo>();
             bn->Clicked(i);
         },
         {"qel:banner_click", "crash:banner_clicked"},
         kBanner},
        {"close banner click",
         [&] { bn->TrackCloseBannerClick(); },
         {"qel:close_banner_click"},
         {"adunit_format"}},
        {"close banner cancel",
         [&] { bn->TrackCloseBannerCancel(); },
         {"qel:close_banner_cancel"},
         {"adunit_format"}},
        {"fs impression",
         [&] { fs->Impression(FilledImpression(ImpressionAdUnitFormat::Interstitial)); },
         {"qel:ad_revenue"},
         Plus(kRevenue,
              {"fs_type", "fs_instead_rv", "fs_instead_rv_reason", "adgroup_id", "adgroup_name"})},
        {"rv impression",
         [&] { rv->Impression(FilledImpression(ImpressionAdUnitFormat::RewardedVideo)); },
         {"qel:ad_revenue"},
         Plus(kRevenue, {"rv_type", "adgroup_id", "adgroup_name"})},
        {"banner impression",
         [&] { bn->Impression(FilledImpression(ImpressionAdUnitFormat::Banner)); },
         {"qel:ad_revenue"},
         Plus(kRevenue, {"adgroup_id", "adgroup_name"})},
        {"ad flagged",
         [&] { AdsIncidentEvents::Instance()->AdIncident(AdIncidentAnalyticsInfo{}); },
         {"qel:ad_flagged"},
         kIncident},
        {"ad blocked",
         [&] { AdsIncidentEvents::Instance()->AdBlocked(AdIncidentAnalyticsInfo{}); },
         {"qel:ad_blocked"},
         kIncident},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the calls of the previous case, so both checks below see only what this one
        // raised.
        tracker->calls.clear();
        c.raise();
        EXPECT_EQ(tracker->What(), c.sent);
        // Null when no QEL event was sent, as for the two load requests; that is compared as an
        // empty key list.
        const auto* qel = tracker->LastQel();
        EXPECT_EQ(qel ? KeysOf(qel->data) : Keys{}, c.keys);
    }
}

TEST_F(AdTrackersTest, StarredKeysStayWithEmptyValuesAndTheOthersGo) {
    AdClosedEventAnalyticsInfo closed;  // nothing filled
    // The reward flag has no key in the expected event, so setting it must change nothing there.
    closed.AdReward = true;
    // Raised past the hub, so the record never got a games-played count.
    auto fresh = std::make_shared<RewardedEvents>();
    // Bound to a hub of its own, so the fixture's rewarded tracker, which listens to the
    // singleton, does not record the event too.
    RewardedVideoAnalytics onFresh(tracker, fresh);
    fresh->OnClosed.Invoke(closed);
    const auto* qel = tracker->LastQel();
    ASSERT_TRUE(qel);
    // Six keys survive an empty record. Plain numbers go as 0 and an empty tag as an empty string,
    // while the unset game count and loading time go as an empty AnalyticsValue, so "not known"
    // stays distinct from zero. Optional keys such as creative and impression_id are gone.
    EXPECT_EQ(qel->data, (AnalyticsDictionary{{"rv_type", ""},
                                              {"game_count", AnalyticsValue()},
                                              {"ad_duration", 0},
                                              {"ad_count", 0},
                                              {"network_name", ""},
                                              {"ad_loading_time", AnalyticsValue()}}));
    onFresh.Dispose();
}

TEST_F(AdTrackersTest, ValuesKeepTheirKinds) {
    // The game_count of 1 expected below needs the stored count to start at zero in this test.
    AnalyticsStorageHelper::Instance().IncrementGameCount();
    auto shown = Filled<AdTriggeredEventAnalyticsInfo>();
    shown.AdCount = 4;
    shown.AdLoaded = true;
    InterstitialEvents::Instance()->ShowAttempt(shown);
    const auto& data = tracker->LastQel()->data;
    // The ad tag is what becomes fs_type.
    EXPECT_EQ(*data.Find("fs_type"), AnalyticsValue("final_round_ad"));
    EXPECT_EQ(*data.Find("fs_loaded"), AnalyticsValue(true));
    // The typed literal matters: the count must arrive as an integer, as must game_count and
    // ad_loading_time, while the two cpm values arrive as doubles.
    EXPECT_EQ(*data.Find("ad_count"), AnalyticsValue(int32_t{4}));
    EXPECT_EQ(*data.Find("game_count"), AnalyticsValue(int32_t{1}));
    EXPECT_EQ(*data.Find("ad_loading_time"), AnalyticsValue(int32_t{1200}));
    EXPECT_EQ(*data.Find("fs_instead_rv"), AnalyticsValue(true));
    EXPECT_EQ(*data.Find("fs_cpm"), AnalyticsValue(1.5));
    EXPECT_EQ(*data.Find("rv_cpm"), AnalyticsValue(2.5));

    auto failed = FilledFailed();
    RewardedEvents::Instance()->ShowFailed(failed);
    // Fetched again, since LastQel now answers with the rewarded failure and not the interstitial
    // trigger.
    const auto& failedData = tracker->LastQel()->data;
    EXPECT_EQ(*failedData.Find("error_code"), AnalyticsValue(int32_t{-1}));
    EXPECT_EQ(*failedData.Find("ad_network_error_code"), AnalyticsValue(int32_t{17}));
    EXPECT_EQ(*failedData.Find("ad_network_error_message"), AnalyticsValue("no fill"));
}

TEST_F(AdTrackersTest, LoadedEventAlwaysCarriesTheBidFloor) {
    AdLoadedEventAnalyticsInfo loaded;
    InterstitialEvents::Instance()->Loaded(loaded);
    // Of the fifteen keys in kLoaded, four remain for an empty record. The bid floor pair goes out
    // as false and 0.0, the format falls back to "unknown" and the currency to "USD".
    EXPECT_EQ(tracker->LastQel()->data, (AnalyticsDictionary{{"adunit_format", "unknown"},
                                                             {"currency", "USD"},
                                                             {"has_bidfloor", false},
                                                             {"bidfloor", 0.0}}));
}

TEST_F(AdTrackersTest, BannerShownHasIsHiddenOnlyFromABannerShownRecordWithAValue) {
    // The banner hub accepts the base record as well, which has no IsHidden to report.
    auto plain = Filled<AdEventAnalyticsInfo>();
    BannerEvents::Instance()->ShowSuccess(plain);
    EXPECT_EQ(KeysOf(tracker->LastQel()->data), kBanner);

    // The right record type but no value set, so the key must be left out and not sent as false.
    auto unset = Filled<BannerShownAnalyticsInfo>();
    BannerEvents::Instance()->ShowSuccess(unset);
    EXPECT_EQ(KeysOf(tracker->LastQel()->data), kBanner);

    auto hidden = Filled<BannerShownAnalyticsInfo>();
    hidden.IsHidden = true;
    BannerEvents::Instance()->ShowSuccess(hidden);
    EXPECT_EQ(*tracker->LastQel()->data.Find("is_hidden"), AnalyticsValue(true));

    BannerEvents::Instance()->TrackCloseBannerClick();
    // Closing the banner reports a format name of its own, "close_banner", and not "Banner".
    EXPECT_EQ(tracker->LastQel()->data, (AnalyticsDictionary{{"adunit_format", "close_banner"}}));
    // The calls were not cleared in between, so the check covers all four events raised above.
    for (const auto& call : tracker->calls) EXPECT_FALSE(call.context);
}

TEST_F(AdTrackersTest, ImpressionKeysDependOnTheFormat) {
    auto unset = std::make_shared<FakeImpressionAnalyticsInfo>();
    // A tag alone yields no fs_type or rv_type: with the format unknown, the tracker has no key to
    // put it under.
    unset->AdTag = "tag";
    AdsCommonEvents::Instance()->Impression(unset);
    EXPECT_EQ(tracker->LastQel()->data,
              (AnalyticsDictionary{{"currency", "USD"}, {"adunit_format", "unknown"}}));
    EXPECT_FALSE(tracker->LastQel()->context);

    auto admob = FilledImpression(ImpressionAdUnitFormat::Banner);
    // Raised on the common hub directly, which shows that the keys follow the record's format and
    // not the hub it came through.
    AdsCommonEvents::Instance()->Impression(admob);
    const auto* qel = tracker->LastQel();
    EXPECT_FALSE(qel->data.ContainsKey("fs_type"));
    EXPECT_FALSE(qel->data.ContainsKey("rv_type"));
    EXPECT_EQ(*qel->data.Find("adunit_format"), AnalyticsValue("Banner"));
    // The pointer-like check must stop the test here, because the next line dereferences the
    // context.
    ASSERT_TRUE(qel->context);
    EXPECT_EQ(*qel->context, (EventContextProperties{{"ab", "b"}}));
}

TEST_F(AdTrackersTest, IncidentSendsEveryKeyButTheApplication) {
    // Positional again: "secret-app" is the sixth member, the application. It is the one value of
    // the nine missing from the expected event.
    AdIncidentAnalyticsInfo info{"appharbr",   "cr",  "unit", "net", "INTER",
                                 "secret-app", "a,b", "c",    "imp"};
    AdsIncidentEvents::Instance()->AdBlocked(info);
    EXPECT_EQ(tracker->LastQel()->data, (AnalyticsDictionary{{"sdk", "appharbr"},
                                                             {"creative_id", "cr"},
                                                             {"ad_unit_id", "unit"},
                                                             {"ad_network", "net"},
                                                             {"ad_format", "INTER"},
                                                             {"block_reasons", "a,b"},
                                                             {"report_reasons", "c"},
                                                             {"impression_id", "imp"}}));
    AdsIncidentEvents::Instance()->AdIncident(AdIncidentAnalyticsInfo{});
    // Printing the key on failure shows which value was not an empty string.
    for (const auto& entry : tracker->LastQel()->data)
        EXPECT_EQ(entry.value, AnalyticsValue("")) << entry.key;
}

TEST_F(AdTrackersTest, CrashStepCarriesTheRecordsAdContext) {
    auto shown = Filled<AdShownEventAnalyticsInfo>();
    RewardedEvents::Instance()->ShowSuccess(shown);
    // Has to stop the test on a mismatch, because calls[1] below exists only when both entries
    // were recorded.
    ASSERT_EQ(tracker->What(), (std::vector<std::string>{"qel:rv_shown", "crash:rv_shown"}));
    EXPECT_EQ(tracker->calls[1].params,
              CrashReport::AdEventParams("Network", "final_round_ad", "creative-1", "imp-1"));
}

TEST_F(AdTrackersTest, MemoryContextsGoWithTheFullscreenEventsThatAskForThem) {
    // Collects who asked for a context, in order, so the final check catches a missing lookup as
    // well as an extra one.
    std::vector<std::string> asked;
    auto& bindings = AdsAnalyticsBindings::Get();
    bindings.memoryContextForTrigger = [&](ImpressionAdUnitFormat format) {
        asked.push_back(format == ImpressionAdUnitFormat::Interstitial ? "trigger fs"
                                                                       : "trigger rv");
        return EventContextProperties{{"mem", "trigger"}};
    };
    // The ad network is noted too, to prove that the record's "Network" reaches the lookup.
    bindings.memoryContextForShown = [&](ImpressionAdUnitFormat format, const std::string& net) {
        asked.push_back(std::string("shown ") +
                        (format == ImpressionAdUnitFormat::Interstitial ? "fs " : "rv ") + net);
        return EventContextProperties{{"mem", "shown"}};
    };
    // Answers none on purpose, to cover an event that asks for a context and gets nothing.
    bindings.memoryContextForEnded =
        [&](ImpressionAdUnitFormat format) -> std::optional<EventContextProperties> {
        asked.push_back(format == ImpressionAdUnitFormat::Interstitial ? "ended fs" : "ended rv");
        return std::nullopt;
    };
    auto fs = InterstitialEvents::Instance();
    auto rv = RewardedEvents::Instance();
    auto trigger = Filled<AdTriggeredEventAnalyticsInfo>();
    fs->ShowAttempt(trigger);
    EXPECT_EQ(*tracker->LastQel()->context, (EventContextProperties{{"mem", "trigger"}}));
    auto shown = Filled<AdShownEventAnalyticsInfo>();
    fs->ShowSuccess(shown);
    EXPECT_EQ(*tracker->LastQel()->context, (EventContextProperties{{"mem", "shown"}}));
    auto closed = Filled<AdClosedEventAnalyticsInfo>();
    fs->Closed(closed);
    EXPECT_FALSE(tracker->LastQel()->context) << "no context when the memory context has none";
    auto button = Filled<RewardButtonShownEventAnalyticsInfo>();
    rv->ButtonShown(button);
    rv->ShowSuccess(shown);
    auto failed = FilledFailed();
    // A failed show counts as an end: it leads to the "ended rv" entry, just as closing the
    // interstitial gave "ended fs".
    rv->ShowFailed(failed);
    auto click = Filled<AdClickEventAnalyticsInfo>();
    rv->Clicked(click);
    fs->Clicked(click);
    // Eight events were raised but six lookups are expected, since the two clicks ask for no
    // context.
    EXPECT_EQ(asked, (std::vector<std::string>{"trigger fs", "shown fs Network", "ended fs",
                                               "trigger rv", "shown rv Network", "ended rv"}));
}

TEST_F(AdTrackersTest, AFailingSendIsLoggedAndNeverReachesTheRaiser) {
    // Makes the recorder's send fail, so the tracker's handler has to deal with the error itself.
    tracker->failTrack = true;
    int laterListener = 0;
    // Added after the fixture's tracker subscribed, so a count of 1 shows that the failing handler
    // did not cut off the listeners behind it.
    InterstitialEvents::Instance()->OnShowSuccess +=
        [&](const AdShownEventAnalyticsInfo&) { ++laterListener; };
    auto shown = Filled<AdShownEventAnalyticsInfo>();
    EXPECT_NO_THROW(InterstitialEvents::Instance()->ShowSuccess(shown));
    EXPECT_EQ(laterListener, 1);
    EXPECT_TRUE(tracker->calls.empty()) << "the crash step is not sent after a failed event";
    // The log entry names the event that failed along with the error text, and appears once for
    // the one raise.
    EXPECT_EQ(scope.analytics.log().Count("Tracking fs_shown failed: send failed"), 1u);
}

TEST_F(AdTrackersTest, DisposeUnsubscribesEveryHandler) {
    interstitial->Dispose();
    rewarded->Dispose();
    banner->Dispose();
    common->Dispose();
    incidents->Dispose();
    // Samples at least one event from each of the five hubs; a handler left behind would keep its
    // event from being empty.
    EXPECT_TRUE(InterstitialEvents::Instance()->OnShowSuccess.Empty());
    EXPECT_TRUE(InterstitialEvents::Instance()->OnLoadRequested.Empty());
    EXPECT_TRUE(RewardedEvents::Instance()->OnButtonShown.Empty());
    EXPECT_TRUE(BannerEvents::Instance()->OnCloseBannerCancelEvent.Empty());
    EXPECT_TRUE(AdsCommonEvents::Instance()->OnImpression.Empty());
    EXPECT_TRUE(AdsIncidentEvents::Instance()->OnAdBlocked.Empty());
    auto closed = Filled<AdClosedEventAnalyticsInfo>();
    // Raising on the still usable hub confirms the result from the outside: nobody is left to
    // record the event.
    RewardedEvents::Instance()->Closed(closed);
    EXPECT_TRUE(tracker->calls.empty());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
