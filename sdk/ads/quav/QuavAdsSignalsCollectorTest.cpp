// The ad history behind the publisher signals: the three lists, revenue, clicks and the
// stored values, in one data folder.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/quav/QuavAdsSignalsCollector.h"
#include "sdk/ads/quav/QuavSignalsTestSupport.h"

namespace {
using namespace Zantry::QUAV;
using Engine::PlayerPrefs;
using Internal::QuavAdData;
using Internal::QuavAdsSignalsCollector;
using Testing::SignalsFixture;

constexpr QuavAdFormat FS = QuavAdFormat::Interstitial;
constexpr QuavAdFormat RV = QuavAdFormat::RewardedVideo;

class QuavAdsSignalsCollectorTest : public SignalsFixture {
protected:
    // Building a collector stands for an app start, since its constructor reads the stored values.
    // The new one is complete before the assignment destroys the old one, and a reference returned
    // by an earlier call dangles from then on.
    QuavAdsSignalsCollector& Make() {
        collector = std::make_unique<QuavAdsSignalsCollector>(provider);
        return *collector;
    }
    // The id is copied rather than moved because the creative id is built from it in the same
    // list: "x" gives "cr-x".
    static QuavLoadedAdData Loaded(std::string id, std::optional<double> revenue = std::nullopt) {
        return {id, "quav", revenue, "cr-" + id};
    }
    // An absent rewarded value stays distinct from false, so tests can close an ad that reports
    // nothing about a reward.
    static QuavClosedAdData Closed(std::string id, std::optional<bool> rewarded = std::nullopt) {
        return {std::move(id), "quav", std::nullopt, "cr", 12, rewarded};
    }
    static std::vector<std::string> Ids(const std::vector<QuavAdData>& list) {
        std::vector<std::string> ids;
        // A record without an id shows up as a readable entry in a failed comparison instead of
        // making the helper throw.
        for (const auto& r : list) ids.push_back(r.Id.value_or("<null>"));
        return ids;
    }
    std::unique_ptr<QuavAdsSignalsCollector> collector;
};

TEST_F(QuavAdsSignalsCollectorTest, TheListsKeepTwentyAdsMergeByIdAndAppendUnknownCloses) {
    auto& ads = Make();
    for (int i = 1; i <= 21; ++i) ads.CollectAdLoadedSignals(FS, Loaded("a" + std::to_string(i)));
    // The 21st evicts the oldest of this run; the first-ads list takes no 21st id.
    ASSERT_EQ(ads.ActiveSessionAds().size(), 20u);
    EXPECT_EQ(ads.ActiveSessionAds().front().Id, "a2");
    EXPECT_EQ(ads.ActiveSessionAds().back().Id, "a21");
    ASSERT_EQ(ads.FirstSessionAds().size(), 20u);
    EXPECT_EQ(ads.FirstSessionAds().back().Id, "a20");
    // Each format's index starts at 1 and moves with its own loads, whatever the lists can hold:
    // 21 interstitial loads give 22, while the rewarded one stays at 1.
    EXPECT_EQ(ads.AdLoadedIndex.FsIndex, 22);
    EXPECT_EQ(ads.AdLoadedIndex.RvIndex, 1);

    // The first-ads list still merges a close of an id it holds.
    ads.CollectAdClosedSignals(FS, Closed("a1"));
    EXPECT_TRUE(ads.FirstSessionAds().front().IsShown);
    EXPECT_EQ(ads.FirstSessionAds().front().Duration, 12);
    // This run's queue no longer holds a1: the close is appended as a new shown record.
    EXPECT_EQ(ads.ActiveSessionAds().back().Id, "a1");
    EXPECT_TRUE(ads.ActiveSessionAds().back().IsShown);
    // The queue was full with a2 to a21, so appending a1 pushed out a2 and left a3 as the oldest.
    EXPECT_EQ(ads.ActiveSessionAds().front().Id, "a3");
}

TEST_F(QuavAdsSignalsCollectorTest, TheSameIdLoadedTwiceIsOneRecordWithTheFirstLoadsValues) {
    auto& ads = Make();
    ads.CollectAdLoadedSignals(RV, Loaded("x", 0.5));
    // The close marks x as shown, so the second load meets a record that has been through a full
    // cycle and has to reuse it by id.
    ads.CollectAdClosedSignals(RV, Closed("x", true));
    // Moving the clock lets the Date check tell the two loads apart: 12.345 plus 5 seconds gives
    // 17.345.
    now = now.AddSeconds(5);
    ads.CollectAdLoadedSignals(RV, {"x", "other", 0.9, "cr-other"});
    const auto list = ads.ActiveSessionAds();
    ASSERT_EQ(list.size(), 1u);
    // The repeated load resets the shown flag and renews the date. Network, revenue and creative
    // id stay from the first load, which is why the second one passes different values for all
    // three.
    EXPECT_FALSE(list[0].IsShown);
    EXPECT_EQ(list[0].Date, "2024-05-01T13:45:17.345Z");
    EXPECT_EQ(list[0].AdNetwork, "quav");
    EXPECT_EQ(list[0].Cpm, 0.5);
    EXPECT_EQ(list[0].CreativeId, "cr-x");
    EXPECT_EQ(list[0].Placement, "rv");
}

TEST_F(QuavAdsSignalsCollectorTest, RevenueIsCountedOnceForEachImpression) {
    auto& ads = Make();
    struct Step {
        const char* what;
        std::optional<double> revenue;  // reported before the close; none: no report
        double cpmOfRecord;
        double sessionTotal;
    } steps[] = {
        {"closed without any revenue report", std::nullopt, 0.0, 0.0},
        {"closed after a report of 0.25", 0.25, 0.25, 0.25},
        {"closed again without a new report", std::nullopt, 0.0, 0.25},
        {"closed after a report of 0.5", 0.5, 0.5, 0.75},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // A fresh id makes each close append its own record, so back() is the ad closed in this
        // step.
        const std::string id = "i" + std::to_string(++n);
        ads.CollectAdRevenueSignals(FS, s.revenue);
        ads.CollectAdClosedSignals(FS, Closed(id));
        // The close takes the pending revenue and leaves nothing for the next one. In the third
        // step no report came in between, so the record gets 0.0 and the sum stays at 0.25; the
        // fourth adds 0.5 and gives 0.75. These amounts are exact in binary, so they can be
        // compared with EXPECT_EQ.
        EXPECT_EQ(ads.ActiveSessionAds().back().Cpm, s.cpmOfRecord);
        EXPECT_EQ(ads.SessionRevenue().FsAmount, s.sessionTotal);
        EXPECT_EQ(ads.TotalRevenue().FsAmount, s.sessionTotal);
        EXPECT_EQ(ads.SessionRevenue().RvAmount, 0.0);
    }
    // A loaded ad keeps the load's revenue; the sums follow the revenue reports.
    ads.CollectAdLoadedSignals(RV, Loaded("r", 0.1));
    ads.CollectAdRevenueSignals(RV, 0.3);
    ads.CollectAdClosedSignals(RV, Closed("r", true));
    EXPECT_EQ(ads.ActiveSessionAds().back().Cpm, 0.1);
    EXPECT_EQ(ads.SessionRevenue().RvAmount, 0.3);
    // Both formats share one stored text, so writing the rewarded total must keep the 0.75 of the
    // interstitials.
    EXPECT_EQ(PlayerPrefs::GetString(QuavAdsSignalsCollector::TotalAdsRevenueKey),
              R"({"FsAmount":0.75,"RvAmount":0.3})");
}

TEST_F(QuavAdsSignalsCollectorTest, OnlyARewardedCloseDecidesWhetherARewardedAdWasSkipped) {
    auto& ads = Make();
    struct Step {
        QuavAdFormat format;
        std::optional<bool> rewarded;
        int skipped;
    } steps[] = {
        {FS, std::nullopt, 0}, {RV, std::nullopt, 1}, {FS, std::nullopt, 1},
        {FS, true, 1},         {RV, true, 0},         {RV, false, 1},
    };
    int n = 0;
    // The steps run in order on one collector, so a row also checks what the rows before it left.
    // A rewarded close without a reward value counts as skipped, and the interstitial closes after
    // it, even the one with true, leave that 1 standing.
    for (const Step& s : steps) {
        ads.CollectAdClosedSignals(s.format, Closed("s" + std::to_string(++n), s.rewarded));
        EXPECT_EQ(ads.HasSkippedRv(), s.skipped) << "step " << n;
    }
    // The last step left the value at 1, so the 0 below can only come from the show.
    ads.CollectAdShownSignals(RV);
    EXPECT_EQ(ads.HasSkippedRv(), 0);
}

TEST_F(QuavAdsSignalsCollectorTest, ClicksCountUntilTheNextShowAndAreStoredAtTheClose) {
    auto& ads = Make();
    ads.CollectAdShownSignals(FS);
    for (int i = 0; i < 3; ++i) ads.CollectAdClickedSignals(FS);
    EXPECT_EQ(ads.AdClickCount().FsCount, 3);
    EXPECT_TRUE(ads.LastAdsInfo().IsFsClicked);
    // The fallback of -1 cannot be a click count, so getting it back shows that nothing was stored
    // before the close.
    EXPECT_EQ(PlayerPrefs::GetInt(QuavAdsSignalsCollector::FsClickCountKey, -1), -1);
    ads.CollectAdClosedSignals(FS, Closed("c"));
    EXPECT_EQ(PlayerPrefs::GetInt(QuavAdsSignalsCollector::FsClickCountKey), 3);
    EXPECT_EQ(ads.ActiveSessionAds().back().IsClicked, true);
    EXPECT_TRUE(ads.LastAdsInfo().IsFsClicked);
    ads.CollectAdShownSignals(FS);
    // A show clears the clicked flag but not the count, which keeps running across impressions.
    EXPECT_FALSE(ads.LastAdsInfo().IsFsClicked);
    EXPECT_EQ(ads.AdClickCount().FsCount, 3);
}

TEST_F(QuavAdsSignalsCollectorTest, ReviewCreativeAndPromotedAppBelongToTheirFormatsNextClose) {
    auto& ads = Make();
    ads.CollectAdReviewCreativeIdSignals(RV, "rev");
    ads.CollectAdReviewCreativeIdSignals(RV, std::nullopt);  // null leaves it
    ads.CollectAdPromotedAppSignals(RV, "app");
    // No interstitial closes in this test, so this value must still be pending at the end: the
    // rewarded closes may neither take nor clear it.
    ads.CollectAdPromotedAppSignals(FS, "fs-app");
    ads.CollectAdClosedSignals(RV, Closed("p1", true));
    ads.CollectAdClosedSignals(RV, Closed("p2", true));
    // Neither ad was loaded first, so each close appended a record: list[0] is p1 and list[1] is
    // p2.
    const auto list = ads.ActiveSessionAds();
    EXPECT_EQ(list[0].ReviewCreativeId, "rev");
    EXPECT_EQ(list[0].PromotedAppId, "app");
    EXPECT_EQ(list[1].ReviewCreativeId, "rev");  // kept until the next rewarded show
    EXPECT_EQ(list[1].PromotedAppId, std::nullopt);  // cleared by the close
    EXPECT_EQ(ads.LastAdsInfo().FsPromotedAppId, "fs-app");
}

TEST_F(QuavAdsSignalsCollectorTest, LoadRequestsCountForEveryFormatAndKeepTheLatestIds) {
    auto& ads = Make();
    ads.CollectAdLoadRequestSignals(FS, "f1");
    ads.CollectAdLoadRequestSignals(RV, "r1");
    // A value that is neither of the two formats still counts as a request and becomes the current
    // id, but it reaches neither format's own slot.
    ads.CollectAdLoadRequestSignals(static_cast<QuavAdFormat>(7), "z");
    EXPECT_EQ(ads.LoadRequestCount, 3);
    EXPECT_EQ(ads.AdImpressionIds.CurrentAdId, "z");
    EXPECT_EQ(ads.AdImpressionIds.FsId, "f1");
    EXPECT_EQ(ads.AdImpressionIds.RvId, "r1");
}

TEST_F(QuavAdsSignalsCollectorTest, TheNextRunReadsWhatThisRunStored) {
    {
        // The block ends this reference before the second Make destroys the collector behind it.
        auto& ads = Make();
        ads.CollectAdLoadedSignals(FS, Loaded("one", 0.2));
        // The report and the click have to come before the close, which adds the revenue to the
        // sums and stores the click count.
        ads.CollectAdRevenueSignals(RV, 0.4);
        ads.CollectAdClickedSignals(RV);
        ads.CollectAdClosedSignals(RV, Closed("two", true));
    }
    PlayerPrefs::Close();
    auto& next = Make();
    EXPECT_TRUE(next.ActiveSessionAds().empty());
    // One record came from a load and the other from a close. The first-ads list goes on across
    // runs, while this run's list starts empty.
    EXPECT_EQ(Ids(next.FirstSessionAds()), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(next.AdClickCount().RvCount, 1);
    // The total carries over from the store; the session sum and the loaded index below start
    // again.
    EXPECT_EQ(next.TotalRevenue().RvAmount, 0.4);
    EXPECT_EQ(next.SessionRevenue().RvAmount, 0.0);
    EXPECT_EQ(next.AdLoadedIndex.FsIndex, 1);
    Internal::QuavSignalsMap doc = Internal::QuavSignalsMap::object();
    next.AddSignals(doc);
    ASSERT_EQ(doc["prev_x_session_desc"].size(), 2u);
    // The ad was loaded but never shown, so is_shown is 0, and fields without a value are left out
    // instead of being written as null.
    EXPECT_EQ(Internal::QuavSignalsUtils::ToJson(doc["prev_x_session_desc"][0]),
              R"({"placement":"fs","crea_id":"cr-one","ad_network":"quav","cpm":0.2,)"
              R"("date":"2024-05-01T13:45:12.345Z","is_shown":0})");
    EXPECT_EQ(doc["rev_gen_since_install"]["rv"], 0.4);
}

TEST_F(QuavAdsSignalsCollectorTest, BadStoredValuesGiveDefaultsAndLoseNothingElse) {
    // The table below keeps raw pointers from c_str(), so this string has to outlive it.
    const std::string goodList = QuavAdData::ToStoredText({QuavAdData{"kept", "fs"}});
    struct Case {
        const char* first;
        const char* prev;
        const char* revenue;
        size_t firstSize;
        size_t prevSize;
        double fsTotal;
    } cases[] = {
        {"not json", "[1,2]", "{\"FsAmount\":\"x\"}", 0, 0, 0.0},
        {"{}", R"([{"Id":5}])", "[]", 0, 0, 0.0},
        {"", "null", R"({"FsAmount":1.5,"RvAmount":null})", 0, 0, 1.5},
        {goodList.c_str(), goodList.c_str(), "7", 1, 1, 0.0},
    };
    // The rows mix broken JSON, the wrong kind of container and wrong member types. One bad text
    // must not spoil its neighbours: the third row keeps the 1.5 although the amount beside it is
    // null, and the last keeps both lists despite the bad revenue.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        PlayerPrefs::SetString(QuavAdsSignalsCollector::FirstAdSessionsKey, c.first);
        PlayerPrefs::SetString(QuavAdsSignalsCollector::PrevAdSessionKey, c.prev);
        PlayerPrefs::SetString(QuavAdsSignalsCollector::TotalAdsRevenueKey, c.revenue);
        // Text under a key read as an int must give 0, while the valid rewarded count beside it
        // still comes back as 4.
        PlayerPrefs::SetString(QuavAdsSignalsCollector::FsClickCountKey, "not an int");
        PlayerPrefs::SetInt(QuavAdsSignalsCollector::RvClickCountKey, 4);
        // The values must be in the store before this call, because they are read only at
        // construction.
        auto& ads = Make();
        EXPECT_EQ(ads.FirstSessionAds().size(), c.firstSize);
        EXPECT_EQ(ads.TotalRevenue().FsAmount, c.fsTotal);
        EXPECT_EQ(ads.AdClickCount().FsCount, 0);
        EXPECT_EQ(ads.AdClickCount().RvCount, 4);
        Internal::QuavSignalsMap doc = Internal::QuavSignalsMap::object();
        ads.AddSignals(doc);
        EXPECT_EQ(doc["prev_x_session_desc"].size(), c.prevSize);
    }
}

TEST_F(QuavAdsSignalsCollectorTest, StoredRecordsKeepEveryFieldThroughTheStore) {
    // Each field has a value, with IsClicked set to false rather than left absent, so a field lost
    // on the way out or back shows up.
    const QuavAdData full{"id", "rv", "net", 1.25, "cr", "rev", true, false, 9, true,
                          "2024-05-01T13:45:12.345Z", "app"};
    // The default record covers the absent case: optional fields are stored as null, and IsShown
    // as a plain false.
    const std::string text = QuavAdData::ToStoredText({full, QuavAdData{}});
    EXPECT_EQ(text,
              R"([{"Id":"id","Placement":"rv","AdNetwork":"net","Cpm":1.25,"CreativeId":"cr",)"
              R"("ReviewCreativeId":"rev","IsShown":true,"IsClicked":false,"Duration":9,)"
              R"("IsSkipped":true,"Date":"2024-05-01T13:45:12.345Z","PromotedAppId":"app"},)"
              R"({"Id":null,"Placement":null,"AdNetwork":null,"Cpm":null,"CreativeId":null,)"
              R"("ReviewCreativeId":null,"IsShown":false,"IsClicked":null,"Duration":null,)"
              R"("IsSkipped":null,"Date":null,"PromotedAppId":null}])");
    const auto back = QuavAdData::FromStoredText(text);
    ASSERT_EQ(back.size(), 2u);
    // Writing the records again and comparing the texts checks all fields at once, without
    // comparing the records one by one.
    EXPECT_EQ(QuavAdData::ToStoredText(back), text);
}

// Revenue reports come from the plug-in's thread while the main thread closes ads and
// builds documents.
TEST_F(QuavAdsSignalsCollectorTest, RevenueFromAnotherThreadMeetsClosesAndDocuments) {
    auto& ads = Make();
    std::atomic<bool> stop{false};
    // The loop has no pause, so reports can land before, between and during the closes; a newer
    // one replaces a value not yet taken.
    std::thread plugin([&] {
        while (!stop.load()) {
            ads.CollectAdRevenueSignals(FS, 0.5);
            ads.CollectAdRevenueSignals(RV, 0.5);
        }
    });
    for (int i = 0; i < 200; ++i) {
        // Odd turns use interstitials and even ones rewarded ads, so both revenue values are taken
        // while the other thread writes them.
        ads.CollectAdLoadedSignals(i % 2 ? FS : RV, Loaded("t" + std::to_string(i)));
        ads.CollectAdClosedSignals(i % 2 ? FS : RV, Closed("t" + std::to_string(i), true));
        Internal::QuavSignalsMap doc = Internal::QuavSignalsMap::object();
        ads.AddSignals(doc);
    }
    stop = true;
    // The thread uses stop and ads by reference, so it must end before this function does. Joining
    // also fixes the state checked below.
    plugin.join();
    const double sum = ads.SessionRevenue().FsAmount + ads.SessionRevenue().RvAmount;
    // A close takes at most one report of 0.5, so 200 closes can add up to 100 at most; more would
    // mean a report was counted twice. There is no lower bound because early closes may run before
    // the thread's first report.
    EXPECT_LE(sum, 200 * 0.5);
    EXPECT_EQ(ads.ActiveSessionAds().size(), 20u);
}

}  // namespace
