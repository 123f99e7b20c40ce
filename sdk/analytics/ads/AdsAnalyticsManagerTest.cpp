/*
 * Checks the ads analytics end to end: a test raises a step on a shared event hub, the manager's
 * trackers turn it into events, and the fixture records what leaves through the analytics hub and
 * the crash-report binding. Both outputs land in one list, so expected values cover order as well
 * as content. The trackers hear the hubs from Initialize() until Dispose(). Fakes stand in for the
 * audio-ads pair, which the manager gets from a factory.
 */
#include "sdk/analytics/ads/AdsAnalyticsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/Record.h"
#include "sdk/analytics/ads/FakeImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/testing/AdsTestScope.h"
#include "sdk/analytics/hub/AnalyticsManager.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

// What reached the analytics hub and the crash-report module, in order.
class AdsAnalyticsManagerTest : public ::testing::Test {
protected:
    AdsAnalyticsManagerTest() {
        AnalyticsManager::OnTrackEventWithDictionaryData() +=
            [this](QelEventName name, const AnalyticsDictionary* data,
                   const std::optional<std::string>& type, const EventContextProperties*) {
                // The prefixes tell the two outputs apart in the shared list: a banner click gives
                // "qel:banner_click", then "crash:banner_clicked".
                sent.push_back("qel:" + Engine::EnumToString(name));
                // An event without data leaves the previous event's dictionary in place.
                if (data) lastData = *data;
                eventTypes.push_back(type);
                threads.push_back(std::this_thread::get_id());
            };
        AdsAnalyticsBindings::Get().logAdEvent = [this](const std::string& step,
                                                        const CrashReport::AdEventParams& p) {
            sent.push_back("crash:" + step);
            lastParams = p;
        };
    }

    Testing::AdsTestScope scope;
    std::vector<std::string> sent;
    std::vector<std::optional<std::string>> eventTypes;
    std::vector<std::thread::id> threads;
    AnalyticsDictionary lastData;
    CrashReport::AdEventParams lastParams;
};

TEST_F(AdsAnalyticsManagerTest, EveryAdStepReachesTheHubAndTheCrashReport) {
    AdsAnalyticsManager manager;
    manager.Initialize();
    manager.Initialize();  // changes nothing: each step is still sent once

    AdShownEventAnalyticsInfo shown;
    shown.AdNetworkName = "Network";
    shown.AdTag = "back_to_menu";
    shown.ImpressionId = "imp-1";
    InterstitialEvents::Instance()->ShowSuccess(shown);
    AdClosedEventAnalyticsInfo closed;
    RewardedEvents::Instance()->Closed(closed);
    AdEventAnalyticsInfo banner;
    BannerEvents::Instance()->Clicked(banner);
    // Incidents and impressions log no crash step, so the expected list ends with two "qel:"
    // entries in a row.
    AdsIncidentEvents::Instance()->AdIncident(AdIncidentAnalyticsInfo{});
    // Raised on the main thread, the impression is tracked within the call, so no world step is
    // needed before the check.
    AdsCommonEvents::Instance()->Impression(std::make_shared<FakeImpressionAnalyticsInfo>());

    EXPECT_EQ(sent,
              (std::vector<std::string>{
                  "qel:fs_shown", "crash:fs_shown", "qel:rv_watched", "crash:rv_watched",
                  "qel:banner_click", "crash:banner_clicked", "qel:ad_flagged", "qel:ad_revenue"}));
    for (const auto& type : eventTypes) EXPECT_FALSE(type) << "ad events carry no event type";
    // The last crash step is the banner click, whose record was left at its defaults, so all four
    // parameters are empty.
    EXPECT_EQ(lastParams, CrashReport::AdEventParams("", "", "", ""));
}

TEST_F(AdsAnalyticsManagerTest, WithoutACrashReportBindingOnlyTheQelEventIsSent) {
    // TrackCrashLog looks up the binding at each call and skips an empty function, so the rewarded
    // step still sends its event.
    AdsAnalyticsBindings::Get().logAdEvent = nullptr;
    AdsAnalyticsManager manager;
    manager.Initialize();
    AdShownEventAnalyticsInfo shown;
    RewardedEvents::Instance()->ShowSuccess(shown);
    EXPECT_EQ(sent, std::vector<std::string>{"qel:rv_shown"});
}

TEST_F(AdsAnalyticsManagerTest, DisposeDropsTheTrackersAndEveryHubsListeners) {
    auto providerHub = InterstitialEvents::Instance();
    int providerCalls = 0;
    // Stands for a listener outside the manager: Dispose() clears the whole hub, not just the
    // trackers' own subscriptions.
    providerHub->OnClicked += [&](const AdClickEventAnalyticsInfo&) { ++providerCalls; };

    AdsAnalyticsManager manager;
    manager.Initialize();
    EXPECT_EQ(InterstitialEvents::Instance(), providerHub) << "subscribers added earlier stay";
    manager.Dispose();

    auto fresh = InterstitialEvents::Instance();
    EXPECT_NE(fresh, providerHub);
    AdClickEventAnalyticsInfo click;
    // Tries both hubs: the old one is kept alive by providerHub but has lost its listeners, and
    // nothing has subscribed to the new one.
    providerHub->Clicked(click);
    fresh->Clicked(click);
    AdShownEventAnalyticsInfo shown;
    RewardedEvents::Instance()->ShowSuccess(shown);
    EXPECT_EQ(providerCalls, 0);
    EXPECT_TRUE(sent.empty());

    manager.Initialize();  // the tracker is kept: a disposed manager stays quiet
    RewardedEvents::Instance()->ShowSuccess(shown);
    EXPECT_TRUE(sent.empty());
}

class FakeAudioHub final : public IAdEventsHub {
public:
    explicit FakeAudioHub(std::vector<std::string>& log) : log_(log) {}
    void Dispose() override { log_.push_back("audio hub disposed"); }

private:
    std::vector<std::string>& log_;
};

// Logs its disposal into the same list as the hub above, so the test can compare their order.
class FakeAudioTracker final : public BaseAdsAnalytics {
public:
    FakeAudioTracker(std::shared_ptr<IAdsAnalyticsTracker> tracker, std::vector<std::string>& log)
        : BaseAdsAnalytics(std::move(tracker)), log_(log) {}
    void Dispose() override { log_.push_back("audio tracker disposed"); }
    void Report() { Send(QelEventName::ao_shown, AnalyticsDictionary{{"network_name", "audio"}}); }

private:
    std::vector<std::string>& log_;
};

TEST_F(AdsAnalyticsManagerTest, TheAudioAdsPairSharesTheTrackerAndIsDisposedInTurn) {
    // Declared before the manager, so it outlives the fakes, which keep a reference to it.
    std::vector<std::string> log;
    FakeAudioTracker* audio = nullptr;
    int factoryCalls = 0;
    AdsAnalyticsManager manager([&](std::shared_ptr<IAdsAnalyticsTracker> tracker) {
        ++factoryCalls;
        auto made = std::make_unique<FakeAudioTracker>(std::move(tracker), log);
        // Borrowed: ownership moves to the manager with the returned set, so use this pointer only
        // before Dispose().
        audio = made.get();
        return AudioAdsAnalyticsSet{std::make_shared<FakeAudioHub>(log), std::move(made)};
    });
    manager.Initialize();
    manager.Initialize();
    EXPECT_EQ(factoryCalls, 1);
    ASSERT_TRUE(audio);
    audio->Report();
    EXPECT_EQ(sent, std::vector<std::string>{"qel:ao_shown"});

    manager.Dispose();
    // The tracker goes first, as the real trackers still unsubscribe from their hub while being
    // disposed.
    EXPECT_EQ(log, (std::vector<std::string>{"audio tracker disposed", "audio hub disposed"}));
}

TEST_F(AdsAnalyticsManagerTest, ImpressionFromAWorkerThreadIsTrackedOnTheMainThread) {
    AdsAnalyticsManager manager;
    manager.Initialize();
    std::thread([] {
        auto info = std::make_shared<FakeImpressionAnalyticsInfo>();
        info->AdUnitFormat = ImpressionAdUnitFormat::Interstitial;
        info->ImpressionId = "quav-imp";
        InterstitialEvents::Instance()->Impression(info);
    }).join();
    // The worker has been joined, so an empty list means the impression is waiting for the main
    // thread, not merely late.
    EXPECT_TRUE(sent.empty());
    // One step runs the waiting work, and the handler then records the main thread's id.
    scope.analytics.world.Step(1);
    EXPECT_EQ(sent, std::vector<std::string>{"qel:ad_revenue"});
    EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(*lastData.Find("impression_id"), AnalyticsValue("quav-imp"));
    EXPECT_EQ(*lastData.Find("adunit_format"), AnalyticsValue("Fullscreen"));
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
