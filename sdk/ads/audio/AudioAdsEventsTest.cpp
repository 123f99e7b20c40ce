/*
 * Checks the audio-ads hub together with its analytics listener, from a reported step to the calls
 * a recording tracker receives. The fixture brings up the test scope, takes the shared hub and
 * subscribes one AudioAdsAnalytics, so a step raised on the test thread shows up in tracker->calls
 * at once. Steps raised on other threads arrive when the test world is stepped.
 */
#include "sdk/ads/audio/AudioAdsEvents.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "sdk/ads/audio/AudioAdsAnalytics.h"
#include "sdk/ads/audio/testing/AudioAdsTestSupport.h"
#include "sdk/analytics/ads/testing/RecordingAdsTracker.h"
#include "sdk/analytics/performance/LowMemorySessionTracker.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using Analytics::LowMemorySessionTracker;
using Analytics::Testing::RecordingAdsTracker;

// Keeps the order of the entries, so the tests can check key order as well as presence.
std::vector<std::string> Keys(const Analytics::AnalyticsDictionary& data) {
    std::vector<std::string> keys;
    for (const auto& entry : data) keys.push_back(entry.key);
    return keys;
}

// A missing key or a value of another type reads as T{}, that is 0, false or an empty string,
// without failing the test.
template <class T>
T Value(const Analytics::AnalyticsDictionary& data, const std::string& key) {
    const auto* value = data.Find(key);
    if (!value || !std::holds_alternative<T>(value->value)) return T{};
    return std::get<T>(value->value);
}

class AudioAdsEventsTest : public ::testing::Test {
protected:
    AudioAdsEventsTest() {
        hub = AudioAdsEvents::Instance();
        analytics = std::make_unique<AudioAdsAnalytics>(tracker, hub);
    }
    ~AudioAdsEventsTest() override { analytics->Dispose(); }

    AdStatistics& Count() { return *AdsStatisticsManager::Instance().Get(AdFormat::AudioAd); }
    // Finds the first matching call, so with two failed events it is the earlier one. When nothing
    // matches, the static empty call gives the reference something lasting to point at, and the
    // test goes on, marked as failed.
    const RecordingAdsTracker::Call& Qel(const std::string& name) {
        for (const auto& call : tracker->calls)
            if (call.what == "qel:" + name) return call;
        static const RecordingAdsTracker::Call none{};
        ADD_FAILURE() << name << " was not sent";
        return none;
    }

    // Declared first so that it is built before the other members and destroyed after them.
    Testing::AudioAdsTestScope scope;
    std::shared_ptr<AudioAdsEvents> hub;
    std::shared_ptr<RecordingAdsTracker> tracker = std::make_shared<RecordingAdsTracker>();
    std::unique_ptr<AudioAdsAnalytics> analytics;
};

TEST_F(AudioAdsEventsTest, TheStepsOfOneImpressionShareItsIdAndCountWithTheirKeysInOrder) {
    // Four shown ads make this impression the fifth, hence the ad_count of 5 in the events below.
    Count().SetShownCount(4);
    hub->PrepareNewImpressionData();
    hub->Triggered("audiomob", true);
    hub->ShowSuccess("audiomob");
    hub->Impression("audiomob", 0.0025);
    hub->Clicked("audiomob");
    hub->Watched("audiomob");
    hub->Closed("audiomob");
    hub->Failed("audiomob", "PlaybackFailed");
    hub->Failed("audiomob", "");
    EXPECT_EQ(tracker->What(),
              (std::vector<std::string>{"qel:audio_ad_trigger", "qel:audio_ad_shown",
                                        "crash:audio_ad_shown", "qel:ad_revenue",
                                        "qel:audio_ad_clicked", "qel:audio_ad_watched",
                                        "qel:audio_ad_closed", "qel:audio_ad_failed",
                                        "qel:audio_ad_failed"}));
    const std::string id = Value<std::string>(Qel("audio_ad_trigger").data, "impression_id");
    EXPECT_EQ(id.size(), 36u);
    for (const auto& call : tracker->calls) {
        // The crash breadcrumb carries its values in params, not in data, so it is passed over
        // here and checked at the end.
        if (call.what.rfind("qel:", 0) != 0) continue;
        EXPECT_EQ(Value<std::string>(call.data, "impression_id"), id) << call.what;
        EXPECT_EQ(Value<int32_t>(call.data, "ad_count"), 5) << call.what;
        EXPECT_EQ(Value<std::string>(call.data, "network_name"), "audiomob");
        EXPECT_EQ(Value<std::string>(call.data, "audio_ads_type"), "game_start");
    }
    using Keys_ = std::vector<std::string>;
    const Keys_ common{"network_name", "audio_ads_type", "impression_id", "ad_count"};
    auto with = [&](std::initializer_list<std::string> more) {
        Keys_ keys = common;
        keys.insert(keys.end(), more);
        return keys;
    };
    EXPECT_EQ(Keys(Qel("audio_ad_trigger").data), with({"game_count", "audio_ad_loaded"}));
    EXPECT_EQ(Keys(Qel("audio_ad_shown").data), with({"game_count"}));
    EXPECT_EQ(Keys(Qel("ad_revenue").data), with({"publisher_revenue", "adunit_format"}));
    EXPECT_EQ(Value<double>(Qel("ad_revenue").data, "publisher_revenue"), 0.0025);
    EXPECT_EQ(Value<std::string>(Qel("ad_revenue").data, "adunit_format"), "Logo");
    EXPECT_EQ(Keys(Qel("audio_ad_failed").data), with({"game_count", "error_code"}));
    EXPECT_EQ(Value<std::string>(Qel("audio_ad_failed").data, "error_code"), "PlaybackFailed");
    // The last call comes from the Failed with an empty code.
    EXPECT_EQ(Keys(tracker->calls.back().data), with({"game_count"})) << "no code, no key";
    // Index 2 is the breadcrumb, after the trigger and shown events.
    const auto& crumb = tracker->calls[2].params;
    EXPECT_EQ(crumb, (CrashReport::AdEventParams{"audiomob", "game_start", "audio_ad", id}));
}

// "Audio_Ad_Count" counts shows: refused attempts open impressions but store nothing.
TEST_F(AudioAdsEventsTest, TheStoredCountGrowsOnlyWhenAnImpressionIsShown) {
    // Three impressions are opened before one is shown, yet its number is 1 because the first two
    // stored nothing.
    hub->PrepareNewImpressionData();
    hub->PrepareNewImpressionData();
    EXPECT_EQ(Count().GetShownCount(), 0);
    hub->PrepareNewImpressionData();
    hub->ShowSuccess("audiomob");
    // Sends a second shown event for the same impression, but the counted flag keeps the stored
    // count at 1.
    hub->ShowSuccess("audiomob");
    EXPECT_EQ(Count().GetShownCount(), 1) << "one per impression";
    EXPECT_EQ(Value<int32_t>(Qel("audio_ad_shown").data, "ad_count"), 1);
    hub->PrepareNewImpressionData();
    hub->Watched("audiomob");
    // The stored count of 1 plus 1; the Watched step doesn't store it.
    EXPECT_EQ(Value<int32_t>(tracker->calls.back().data, "ad_count"), 2);
    EXPECT_EQ(Count().GetShownCount(), 1);
}

TEST_F(AudioAdsEventsTest, ARaiseBeforeAnyAttemptOpensAnImpression) {
    Count().SetShownCount(2);
    EXPECT_FALSE(hub->CurrentImpression());
    // With no impression open, stamping the click opens one, numbered 2 + 1 = 3.
    hub->Clicked("audiomob");
    ASSERT_TRUE(hub->CurrentImpression());
    EXPECT_EQ(hub->CurrentImpression()->AdCount, 3);
    EXPECT_EQ(Value<int32_t>(tracker->calls.back().data, "ad_count"), 3);
    const std::string first = hub->CurrentImpression()->ImpressionId;
    hub->PrepareNewImpressionData();
    EXPECT_NE(hub->CurrentImpression()->ImpressionId, first);
}

TEST_F(AudioAdsEventsTest, TheMemoryStatusIsCapturedBeforeTheTrigger) {
    auto& sources = LowMemorySessionTracker::Bindings();
    // The bindings are shared static state, so they are saved here and put back at the end; the
    // EXPECT checks don't leave the test early on failure.
    const auto saved = sources;
    sources.readConfiguration = [] {
        Analytics::LowMemoryTrackerConfiguration config;
        config.enabled = true;
        return config;
    };
    sources.trackCustomQelEvent = [this](const std::string& name, const EventContextProperties&) {
        tracker->calls.push_back({"memory:" + name, {}, std::nullopt, {}});
    };
    // Started after the bindings are replaced, so that the enabled configuration is in place.
    LowMemorySessionTracker::Start();
    hub->Triggered("audiomob", false);
    EXPECT_EQ(tracker->What(), (std::vector<std::string>{"memory:memory_status", "qel:audio_ad_trigger"}));
    EXPECT_FALSE(Value<bool>(Qel("audio_ad_trigger").data, "audio_ad_loaded"));
    LowMemorySessionTracker::Internal::Reset();
    sources = saved;
}

// The plug-in reports on its own threads: the records are built there and the events are
// raised on the main thread, each once.
TEST_F(AudioAdsEventsTest, EventsRaisedOnOtherThreadsArriveOnTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    // Atomic because an event delivered on the wrong thread would add to it from there.
    std::atomic<int> offMain{0};
    int arrived = 0;
    auto note = [&](const auto&) {
        ++arrived;
        if (std::this_thread::get_id() != main) ++offMain;
    };
    hub->OnShowSuccess.Add(note);
    hub->OnImpression.Add(note);
    hub->OnWatched.Add(note);
    hub->OnFailed.Add(note);
    hub->PrepareNewImpressionData();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this, t] {
            for (int i = 0; i < 25; ++i) {
                hub->ShowSuccess("audiomob");
                hub->Impression("audiomob", 0.001 * t);
                hub->Watched("audiomob");
                // Five times per thread, a new impression is opened while the other threads may
                // still be stamping.
                if (i % 5 == 0) hub->PrepareNewImpressionData();
                hub->Failed("audiomob", "Canceled");
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(arrived, 0) << "nothing runs on the raising threads";
    // Runs the work queued by the four threads, here on the main thread.
    scope.ads.analytics.world.Step(1);
    // 4 threads x 25 rounds x 4 reported steps = 400 events.
    EXPECT_EQ(arrived, 4 * 25 * 4);
    EXPECT_EQ(offMain.load(), 0);
    // The same 400 steps as QEL events plus 100 breadcrumbs make 500 calls.
    EXPECT_EQ(tracker->calls.size(), static_cast<size_t>(4 * 25 * 5)) << "each shown adds a crumb";
}

TEST_F(AudioAdsEventsTest, DisposeForgetsTheHubAndItsListeners) {
    int heard = 0;
    hub->OnClosed.Add([&](const AudioAdsEvents::Info&) { ++heard; });
    hub->Dispose();
    hub->Closed("audiomob");
    EXPECT_EQ(heard, 0);
    // The fixture still holds the old hub, so a new one can't have the same address.
    EXPECT_NE(AudioAdsEvents::Instance(), hub);
}

TEST_F(AudioAdsEventsTest, TheAnalyticsFactoryHandsTheSharedHubAndATracker) {
    auto set = AudioAdsAnalytics::Factory(tracker);
    EXPECT_EQ(set.hub, AudioAdsEvents::Instance());
    ASSERT_TRUE(set.tracker);
    hub->Closed("audiomob");
    // The fixture's listener and the factory's one both hear the shared hub and write to the same
    // tracker, so one step is sent twice.
    EXPECT_EQ(tracker->What(), (std::vector<std::string>{"qel:audio_ad_closed", "qel:audio_ad_closed"}));
    set.tracker->Dispose();
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
