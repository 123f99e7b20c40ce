/*
 * Checks the hubs that carry ad events from the raiser to the listeners: what a hub writes into a
 * record, in which order listeners run, and what happens on disposal, on a worker thread and when
 * a listener throws. A raise completes the caller's own record, so the tests read stamped values
 * both from that record and inside listeners. Hubs are shared instances reached through
 * Instance(), while the fixture's scope supplies the clock, the storage and the world that a test
 * steps by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/analytics/ads/FakeImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/testing/AdsTestScope.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

class AdEventHubsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the scope exists before the body runs and
    // ends after it. The tests count on game and reward counters that start at zero.
    Testing::AdsTestScope scope;
    Testing::FakeAnalyticsClock& clock() { return *scope.analytics.clock; }
    static IAnalyticStorage& storage() { return AnalyticsStorageHelper::Instance(); }
};

// Two games are counted first, so 2 is the expected stamp on each record below that carries a game
// count.
TEST_F(AdEventHubsTest, FullscreenHubsStampGamesPlayedAndTheDurationOnScreen) {
    storage().IncrementGameCount();
    storage().IncrementGameCount();
    auto interstitial = InterstitialEvents::Instance();
    auto rewarded = RewardedEvents::Instance();

    std::vector<std::optional<int32_t>> seenGameCounts;
    // Keeps the count as the listener sees it, which shows whether the hub stamps the record
    // before or after it notifies.
    interstitial->OnShowAttempt += [&](const AdTriggeredEventAnalyticsInfo& info) {
        seenGameCounts.push_back(info.GameCount);
    };
    std::optional<int32_t> closedDuration;
    interstitial->OnClosed +=
        [&](const AdClosedEventAnalyticsInfo& info) { closedDuration = info.AdDuration; };

    AdTriggeredEventAnalyticsInfo attempt;
    interstitial->ShowAttempt(attempt);
    EXPECT_EQ(attempt.GameCount, 2);
    AdShownEventAnalyticsInfo shown;
    interstitial->ShowSuccess(shown);
    EXPECT_EQ(shown.GameCount, 2);
    // The fake clock moves by 2.5 seconds, which the close below must report as 2500 milliseconds.
    clock().Advance(2.5);
    // The other format's timer is its own.
    AdShowFailedEventAnalyticsInfo rvFailed;
    rewarded->ShowFailed(rvFailed);
    // A timer shared by both formats would give 2500 here, and stopping it would leave 0 for the
    // interstitial's close.
    EXPECT_EQ(rvFailed.AdDuration, 0);
    AdClosedEventAnalyticsInfo closed;
    interstitial->Closed(closed);
    EXPECT_EQ(closed.AdDuration, 2500);
    EXPECT_EQ(closedDuration, 2500);
    EXPECT_EQ(closed.GameCount, 2);
    // One entry with the value 2: the hub had filled in the count before the listener ran. The
    // braces matter, as parentheses would make two empty entries.
    EXPECT_EQ(seenGameCounts, std::vector<std::optional<int32_t>>{2});

    AdLoadedEventAnalyticsInfo loaded;
    rewarded->Loaded(loaded);
    EXPECT_EQ(loaded.GameCount, 2);
    RewardButtonShownEventAnalyticsInfo button;
    rewarded->ButtonShown(button);
    EXPECT_EQ(button.GameCount, 2);
}

TEST_F(AdEventHubsTest, FailureOrCloseWithoutAShowSinceTheLastStopReportsZero) {
    auto interstitial = InterstitialEvents::Instance();
    AdShowFailedEventAnalyticsInfo failed;
    // A value set beforehand shows that the hub overwrites the field with 0 and does not merely
    // leave the default alone.
    failed.AdDuration = 77;
    interstitial->ShowFailed(failed);
    EXPECT_EQ(failed.AdDuration, 0);

    AdShownEventAnalyticsInfo shown;
    interstitial->ShowSuccess(shown);
    clock().Advance(1.0);
    AdClosedEventAnalyticsInfo first;
    interstitial->Closed(first);
    EXPECT_EQ(first.AdDuration, 1000);
    // The first close stopped the timer at 1 second. Had it kept running, the second close would
    // report 5000.
    clock().Advance(4.0);
    AdClosedEventAnalyticsInfo second;
    interstitial->Closed(second);
    EXPECT_EQ(second.AdDuration, 0) << "a stop without a new start measures nothing";

    // A hub that has seen no show at all must report 0 as well.
    auto rewarded = RewardedEvents::Instance();
    AdClosedEventAnalyticsInfo rvClosed;
    rewarded->Closed(rvClosed);
    EXPECT_EQ(rvClosed.AdDuration, 0);
}

TEST_F(AdEventHubsTest, RewardedCloseCountsTheRewardBeforeTheListenersRun) {
    auto rewarded = RewardedEvents::Instance();
    std::vector<int> counterSeen;
    // Reads the counter from inside the listener, to tell a reward counted before the raise from
    // one counted after it.
    rewarded->OnClosed += [&](const AdClosedEventAnalyticsInfo&) {
        counterSeen.push_back(storage().GetRewardedWatchedPerGame());
    };

    struct Case {
        std::optional<bool> reward;
        int counterAfter;
    };
    // The cases build on each other. A missing or refused reward leaves the counter at 0, then two
    // granted rewards take it to 1 and 2.
    for (const Case& c : {Case{std::nullopt, 0}, Case{false, 0}, Case{true, 1}, Case{true, 2}}) {
        AdClosedEventAnalyticsInfo closed;
        closed.AdReward = c.reward;
        rewarded->Closed(closed);
        EXPECT_EQ(storage().GetRewardedWatchedPerGame(), c.counterAfter);
    }
    // Counting after the listeners would give 0, 0, 0, 1 instead.
    EXPECT_EQ(counterSeen, (std::vector<int>{0, 0, 1, 2}));

    // The interstitial never touches the rewarded counter.
    AdClosedEventAnalyticsInfo fsClosed;
    fsClosed.AdReward = true;
    InterstitialEvents::Instance()->Closed(fsClosed);
    EXPECT_EQ(storage().GetRewardedWatchedPerGame(), 2);
}

TEST_F(AdEventHubsTest, BannerClickNotifiesTheRecordListenersFirst) {
    auto banner = BannerEvents::Instance();
    std::vector<std::string> order;
    // Subscribed before the record listener on purpose: it still runs second, so the hub sets the
    // order between the two events, not the order of subscription.
    banner->OnClickedNoArgs += [&] { order.push_back("no args"); };
    banner->OnClicked +=
        [&](const AdEventAnalyticsInfo& info) { order.push_back(info.ImpressionId); };
    AdEventAnalyticsInfo click;
    click.ImpressionId = "banner-1";
    banner->Clicked(click);
    EXPECT_EQ(order, (std::vector<std::string>{"banner-1", "no args"}));
    EXPECT_FALSE(click.GameCount) << "the banner hub sets no games-played count";
}

// Instance() keeps returning one hub until that hub is disposed; then the next call makes another.
// Code that holds on to the old one can still raise events on it, but they go nowhere.
TEST_F(AdEventHubsTest, DisposeGivesAFreshHubAndOldReferencesReachNobody) {
    auto old = InterstitialEvents::Instance();
    EXPECT_EQ(InterstitialEvents::Instance(), old);
    int calls = 0;
    old->OnClicked += [&](const AdClickEventAnalyticsInfo&) { ++calls; };
    old->Dispose();

    auto fresh = InterstitialEvents::Instance();
    // `old` still owns the first hub, so its address cannot have been reused and the comparison is
    // meaningful.
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(fresh->OnClicked.Empty());
    AdClickEventAnalyticsInfo click;
    // The same click goes to both hubs. The old one lost its listener on disposal and the new one
    // never had it, so the count stays 0.
    old->Clicked(click);
    fresh->Clicked(click);
    EXPECT_EQ(calls, 0);

    // Disposing an old reference leaves the new instance cached.
    old->Dispose();
    EXPECT_EQ(InterstitialEvents::Instance(), fresh);
}

// After a rewarded close the hub asks the bound lookup whether a conversion was reached, and
// raises the result on the common hub.
TEST_F(AdEventHubsTest, CloseRaisesTheConversionItReachedAndNothingOtherwise) {
    std::vector<std::string> conversions;
    AdsCommonEvents::Instance()->OnConversion +=
        [&](const ConversionEventInfo& info) { conversions.push_back(info.AdjustEventToken); };
    std::vector<int32_t> lookedUpWatchedCounts;
    auto& bindings = AdsAnalyticsBindings::Get();
    // The lookup notes the watched count it is asked about and answers only for 3, so the test can
    // tell "not asked" from "asked, but nothing reached".
    bindings.rewardedVideoConversionEvent =
        [&](const AdClosedEventAnalyticsInfo& closed) -> std::optional<ConversionEventInfo> {
        lookedUpWatchedCounts.push_back(closed.AdWatchedCount);
        if (closed.AdWatchedCount != 3) return std::nullopt;
        ConversionEventInfo info;
        info.AdjustEventToken = "rv3";
        info.Name = ConversionEventName::RV;
        return info;
    };

    std::vector<std::string> order;
    RewardedEvents::Instance()->OnClosed +=
        [&](const AdClosedEventAnalyticsInfo&) { order.push_back("closed"); };
    AdsCommonEvents::Instance()->OnConversion +=
        [&](const ConversionEventInfo&) { order.push_back("conversion"); };

    // Both closes must reach the lookup; the one with 2 gets no conversion and the one with 3 gets
    // "rv3".
    for (int32_t watched : {2, 3}) {
        AdClosedEventAnalyticsInfo closed;
        closed.AdWatchedCount = watched;
        RewardedEvents::Instance()->Closed(closed);
    }
    EXPECT_EQ(lookedUpWatchedCounts, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(conversions, std::vector<std::string>{"rv3"});
    // The conversion comes after the listeners of the close that caused it, so those listeners run
    // before it is reported.
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "closed", "conversion"}));

    // No interstitial lookup bound: a close raises nothing.
    AdClosedEventAnalyticsInfo fsClosed;
    fsClosed.AdWatchedCount = 3;
    InterstitialEvents::Instance()->Closed(fsClosed);
    EXPECT_EQ(conversions.size(), 1u);
}

// One listener on the common hub is enough to see impressions from the three format hubs as well
// as those raised on it directly.
TEST_F(AdEventHubsTest, EveryFormatsImpressionReachesTheCommonHub) {
    std::vector<std::string> seen;
    AdsCommonEvents::Instance()->OnImpression +=
        [&](const ImpressionAnalyticsInfo& info) { seen.push_back(info.ImpressionId); };
    auto make = [](const char* id) {
        auto info = std::make_shared<FakeImpressionAnalyticsInfo>();
        info->ImpressionId = id;
        return info;
    };
    InterstitialEvents::Instance()->Impression(make("fs"));
    RewardedEvents::Instance()->Impression(make("rv"));
    BannerEvents::Instance()->Impression(make("banner"));
    AdsCommonEvents::Instance()->Impression(make("direct"));
    // Four raises give four entries in the same order: nothing is lost, and an impression
    // forwarded by a format hub is not reported twice.
    EXPECT_EQ(seen, (std::vector<std::string>{"fs", "rv", "banner", "direct"}));
}

// Uses both routes from the worker, through a format hub and directly on the common hub, as each
// has to move the call to the main thread.
TEST_F(AdEventHubsTest, ImpressionFromAWorkerThreadIsHandedToTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> seen;
    std::vector<std::thread::id> threads;
    AdsCommonEvents::Instance()->OnImpression += [&](const ImpressionAnalyticsInfo& info) {
        seen.push_back(info.ImpressionId);
        threads.push_back(std::this_thread::get_id());
    };
    // Joining at once makes sure both raises are over before the list is checked. The worker's own
    // pointers are gone by then, so the hand-over has to keep the records alive.
    std::thread([] {
        auto info = std::make_shared<FakeImpressionAnalyticsInfo>();
        info->ImpressionId = "quav-1";
        RewardedEvents::Instance()->Impression(info);
        auto direct = std::make_shared<FakeImpressionAnalyticsInfo>();
        direct->ImpressionId = "quav-2";
        AdsCommonEvents::Instance()->Impression(direct);
    }).join();
    EXPECT_TRUE(seen.empty()) << "no listener runs on the callback thread";
    // One step of the world runs the waiting notifications on this thread, in the order in which
    // they were raised.
    scope.analytics.world.Step(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"quav-1", "quav-2"}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>{mainThread, mainThread}));
}

TEST_F(AdEventHubsTest, IncidentListenersEachGetTheirOwnCopy) {
    auto incidents = AdsIncidentEvents::Instance();
    std::vector<std::string> seen;
    // The parameter is taken by value, so this listener's change must stay in its own copy. With a
    // shared record the second listener would see the changed text and not "c1".
    incidents->OnAdIncident += [&](AdIncidentAnalyticsInfo info) {
        seen.push_back(info.creativeId);
        info.creativeId = "changed by the first";
    };
    incidents->OnAdIncident +=
        [&](AdIncidentAnalyticsInfo info) { seen.push_back(info.creativeId); };
    incidents->OnAdBlocked +=
        [&](AdIncidentAnalyticsInfo info) { seen.push_back("blocked " + info.creativeId); };
    AdIncidentAnalyticsInfo info;
    info.creativeId = "c1";
    incidents->AdIncident(info);
    // The blocked event has its own listeners, so the same record adds one "blocked c1" entry and
    // does not run the two incident listeners again.
    incidents->AdBlocked(info);
    EXPECT_EQ(seen, (std::vector<std::string>{"c1", "c1", "blocked c1"}));
}

TEST_F(AdEventHubsTest, AListenersExceptionStopsTheRaiseAndReachesTheRaiser) {
    auto banner = BannerEvents::Instance();
    int later = 0;
    // Subscribed first and therefore run first. Its exception ends the raise, so the second
    // listener is skipped and `later` stays 0.
    banner->OnCloseBannerClickEvent += [] { throw std::runtime_error("listener failed"); };
    banner->OnCloseBannerClickEvent += [&] { ++later; };
    // The hub does not catch the exception: whoever raises an event has to expect a listener's
    // failure to come back out of the call.
    EXPECT_THROW(banner->TrackCloseBannerClick(), std::runtime_error);
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
