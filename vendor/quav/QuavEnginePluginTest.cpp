/*
 * Drives the plug-in through its Java-style bridge, as a game would, and checks the event texts
 * that come back on the plug-in's own thread. A fixture starts each test from reset state, a sink
 * collects the events under a lock, and a loopback server plays the ad server. The tests run on
 * the main thread, so they wait for an expected number of events before reading any. The
 * initialize event is at index 0, and load and show events are counted on from there.
 */
#include "vendor/quav/QuavEnginePlugin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaProxy.h"
#include "engine/android/AndroidTestScope.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/testing/LoopbackServer.h"
#include "vendor/quav/QuavAdCard.h"
#include "vendor/quav/QuavPluginSettings.h"

namespace {
using Engine::Android::AndroidJavaClass;
using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;
using Engine::Testing::LoopbackServer;
using nlohmann::json;
using Vendor::Quav::QuavAdCard;
using Vendor::Quav::QuavEnginePlugin;
using Vendor::Quav::QuavPluginSettings;
using namespace std::chrono_literals;

// The callback handed to initialize: keeps every event text and the thread it came on.
class EventSink : public Engine::Android::AndroidJavaProxy {
public:
    EventSink() : AndroidJavaProxy("io.quav.engineplugin.publisher.QuavEngineCallback") {
        // Runs on the plug-in's thread while the test thread reads, hence the lock. Both lists
        // grow under the same lock, so events_[i] came on threads_[i].
        DefineMethod("onEvent", [this](const JavaArgs& a) {
            std::lock_guard<std::mutex> lock(mutex_);
            events_.push_back(json::parse(a.String(0)));
            threads_.push_back(std::this_thread::get_id());
            arrived_.notify_all();
            return JavaValue();
        });
    }
    // Waits until `count` events came in.
    bool WaitFor(size_t count, std::chrono::milliseconds limit = 5s) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate looks at the total so far, not at new arrivals: an event that came before
        // the call counts, and the wait returns at once. Callers therefore pass their earlier
        // count plus what they expect.
        return arrived_.wait_for(lock, limit, [&] { return events_.size() >= count; });
    }
    // Returns a copy, so a test can index it freely while further events arrive.
    std::vector<json> Events() {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard<std::mutex> lock(mutex_);
        return threads_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<json> events_;
    std::vector<std::thread::id> threads_;
};

class QuavEnginePluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The plug-in and its settings are static and outlive a test, so both are put back before
        // each one as well as after it.
        QuavEnginePlugin::ResetForTests();
        QuavPluginSettings::Reset();
        sink = std::make_shared<EventSink>();
    }
    void TearDown() override {
        // The order matters: closing a card left open by a failed assertion reports one more
        // event, the wait lets it be delivered, and only then is the callback forgotten.
        if (QuavAdCard* card = QuavAdCard::Current()) card->Close();
        QuavEnginePlugin::WaitUntilIdle(2s);
        QuavEnginePlugin::ResetForTests();
        QuavPluginSettings::Reset();
    }
    void Initialize() {
        plugin.CallStatic("initialize", sink);
        // A failed ASSERT in this helper leaves only the helper, not the test that called it.
        ASSERT_TRUE(sink->WaitFor(1));
        ASSERT_EQ(sink->Events()[0]["name"], "OnSdkInitializedEvent");
    }
    // Runs one load and returns the only event it produced (after the server is gone,
    // so a late second answer would show).
    json LoadOnce(const char* method, LoopbackServer& server) {
        // The count is taken before the call, since the answer may arrive before the next line
        // runs. With 1 event so far, the load must bring the total to 2, and its answer is
        // events[1].
        const size_t before = sink->Events().size();
        plugin.CallStatic(method);
        EXPECT_TRUE(sink->WaitFor(before + 1));
        server.ReleaseAll();
        // Gives a second answer time to be queued; waiting for idle alone would cover only what
        // has already been handed to the plug-in's thread.
        std::this_thread::sleep_for(100ms);
        QuavEnginePlugin::WaitUntilIdle(2s);
        const auto events = sink->Events();
        EXPECT_EQ(events.size(), before + 1) << "exactly one answer per load";
        return events.size() > before ? events[before] : json();
    }

    // Members are built in this order: the scope first, then the registration, then the class
    // handle that looks the plug-in up by name.
    Engine::Android::AndroidTestScope scope;
    // RegisterQuavPlugin returns nothing, so the comma expression turns the call into an
    // initialiser that runs at this point of the construction.
    const bool registered = (Vendor::Quav::RegisterQuavPlugin(), true);
    AndroidJavaClass plugin{QuavEnginePlugin::kClassName};
    std::shared_ptr<EventSink> sink;
};

TEST_F(QuavEnginePluginTest, InitializeAnswersFromThePluginsOwnThread) {
    EXPECT_FALSE(plugin.CallStatic<bool>("isInitialized"));
    Initialize();
    EXPECT_TRUE(sink->Events()[0]["isSuccessfullyInitialized"].get<bool>());
    EXPECT_EQ(sink->Threads()[0], QuavEnginePlugin::CallbackThreadId());
    EXPECT_NE(sink->Threads()[0], std::this_thread::get_id());
    EXPECT_TRUE(plugin.CallStatic<bool>("isInitialized"));
}

// The server would answer any path, but its address is never given to the settings. A request
// count of 0 then shows that the failure came from the plug-in itself.
TEST_F(QuavEnginePluginTest, WithoutAnAdServerAddressEveryLoadFailsAtOnceAndNothingIsSent) {
    LoopbackServer server;
    server.On("*", LoopbackServer::Reply::Text(R"({"id":"never"})"));
    Initialize();
    for (const char* method : {"loadInterstitial", "loadRewardedAd"}) {
        const json event = LoadOnce(method, server);
        EXPECT_EQ(event["errorCode"], QuavEnginePlugin::kErrorNoAdServer);
        EXPECT_NE(event["errorMessage"].get<std::string>().find("No Quav ad server address"),
                  std::string::npos);
    }
    EXPECT_EQ(sink->Events()[1]["name"], "OnInterstitialLoadFailedEvent");
    EXPECT_EQ(sink->Events()[2]["name"], "OnRewardedAdLoadFailedEvent");
    EXPECT_EQ(server.RequestCount(), 0u);
}

// Runs one load per kind of answer, each against a fresh server, so that the request count must be
// exactly 1 in every round. The plug-in itself is not reset between rounds: the ad from the first
// case does not stop the later loads from being sent.
TEST_F(QuavEnginePluginTest, EachServerAnswerEndsTheLoadInExactlyOneEvent) {
    struct Case {
        const char* label;
        LoopbackServer::Reply reply;
        const char* name;
        int errorCode;  // 0: loaded
    };
    // Accepts the request and holds the answer back until LoadOnce calls ReleaseAll, by which time
    // the time-out has been reported.
    auto hang = LoopbackServer::Reply::Text("");
    hang.hang = true;
    // The full text would be a valid ad; only the broken transfer makes it fail, so the expected
    // code is the network one and not the invalid-response one.
    auto cut = LoopbackServer::Reply::Text(R"({"id":"ad-cut","revenue":0.5,"creativeId":"cr"})");
    cut.cutHalfway = true;
    const Case cases[] = {
        {"fill",
         LoopbackServer::Reply::Text(R"({"id":"ad-1","revenue":0.0125,"creativeId":"cr-7"})"),
         "OnInterstitialLoadedEvent", 0},
        {"no fill", LoopbackServer::Reply::Text("", 204), "OnInterstitialLoadFailedEvent",
         QuavEnginePlugin::kErrorNoFill},
        {"server error", LoopbackServer::Reply::Text("oops", 500), "OnInterstitialLoadFailedEvent",
         500},
        {"hang past the time-out", hang, "OnInterstitialLoadFailedEvent",
         QuavEnginePlugin::kErrorTimeout},
        {"body cut halfway", cut, "OnInterstitialLoadFailedEvent", QuavEnginePlugin::kErrorNetwork},
        {"not an ad", LoopbackServer::Reply::Text(R"({"revenue":1})"),
         "OnInterstitialLoadFailedEvent", QuavEnginePlugin::kErrorInvalidResponse},
    };
    // Must stay well below the 5 s that WaitFor allows: with the default of 10 s the hanging case
    // would run out of patience before the time-out event came.
    QuavPluginSettings::SetRequestTimeout(300ms);
    Initialize();
    plugin.CallStatic("setSdkParameter", std::string("tcf_mode"), std::string("1"));
    plugin.CallStatic("setPublisherSignals", std::string(R"({"rev_gen":"0.1"})"));
    // The second document replaces the first instead of being merged with it, which the request
    // check below relies on.
    plugin.CallStatic("setPublisherSignals", std::string(R"({"rev_gen":"0.2"})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LoopbackServer server;
        server.On("/ads", c.reply);
        QuavPluginSettings::SetAdServerUrl(server.Url("/ads"));
        const json event = LoadOnce("loadInterstitial", server);
        EXPECT_EQ(event["name"], c.name);
        EXPECT_EQ(event["adFormat"], "interstitial");
        if (c.errorCode == 0) {
            EXPECT_EQ(event["id"], "ad-1");
            EXPECT_DOUBLE_EQ(event["revenue"].get<double>(), 0.0125);
            EXPECT_EQ(event["creativeId"], "cr-7");
            EXPECT_TRUE(plugin.CallStatic<bool>("isInterstitialReady"));
        } else {
            EXPECT_EQ(event["errorCode"], c.errorCode);
            EXPECT_FALSE(event["errorMessage"].get<std::string>().empty());
        }
        EXPECT_EQ(sink->Threads().back(), QuavEnginePlugin::CallbackThreadId());
        ASSERT_EQ(server.RequestCount(), 1u);
        const auto seen = server.Requests()[0];
        EXPECT_EQ(seen.method, "POST");
        const json request = json::parse(seen.body);
        EXPECT_EQ(request["format"], "interstitial");
        EXPECT_EQ(request["sdkParameters"], json({{"tcf_mode", "1"}}));
        // The document travels as a JSON string holding its text, not as a nested object, so it is
        // compared with the exact characters that were set.
        EXPECT_EQ(request["publisherSignals"], R"({"rev_gen":"0.2"})") << "the last document";
    }
}

// The first answer is delayed by 200 ms, so the second call finds the load still open. Its refusal
// overtakes the first result: index 1 is the failure, index 2 the ad. One request in all shows the
// refused load never reached the server.
TEST_F(QuavEnginePluginTest, ASecondLoadWhileOneIsInFlightFailsAndTheFirstStillAnswers) {
    LoopbackServer server;
    auto slow = LoopbackServer::Reply::Text(R"({"id":"rw-1","revenue":0.02})");
    slow.delay = 200ms;
    server.On("/ads", slow);
    QuavPluginSettings::SetAdServerUrl(server.Url("/ads"));
    Initialize();
    plugin.CallStatic("loadRewardedAd");
    plugin.CallStatic("loadRewardedAd");
    ASSERT_TRUE(sink->WaitFor(3));
    const auto events = sink->Events();
    EXPECT_EQ(events[1]["name"], "OnRewardedAdLoadFailedEvent");
    EXPECT_EQ(events[1]["errorCode"], QuavEnginePlugin::kErrorLoadInProgress);
    EXPECT_EQ(events[2]["name"], "OnRewardedAdLoadedEvent");
    EXPECT_EQ(server.RequestCount(), 1u);
    const json request = json::parse(server.Requests()[0].body);
    EXPECT_EQ(request["format"], "rewarded");
    EXPECT_TRUE(request["publisherSignals"].is_null()) << "no document was set";
}

// Shows two ads in turn, one closed too early and one after the countdown. Each round adds five
// events, so `before` is 1 in the first round and 6 in the second, and the offsets are relative to
// it.
TEST_F(QuavEnginePluginTest, ARewardedShowDrawsACardThatRewardsOnlyAfterItsCountdown) {
    LoopbackServer server;
    server.On("/ads",
              LoopbackServer::Reply::Text(R"({"id":"rw-2","revenue":0.03,"creativeId":"c"})"));
    QuavPluginSettings::SetAdServerUrl(server.Url("/ads"));
    QuavPluginSettings::SetRewardCountdownSeconds(2.0f);
    Initialize();
    for (bool waitForReward : {false, true}) {
        SCOPED_TRACE(waitForReward);
        const size_t before = sink->Events().size();
        plugin.CallStatic("loadRewardedAd");
        ASSERT_TRUE(sink->WaitFor(before + 1));
        ASSERT_TRUE(plugin.CallStatic<bool>("isRewardedAdReady"));
        // Read before the show sets it to 0, to check that closing restores the earlier value.
        const float timeScale = Engine::Time::timeScale();
        plugin.CallStatic("showRewardedAd");
        QuavAdCard* card = QuavAdCard::Current();
        ASSERT_NE(card, nullptr);
        // The ad takes the screen: the game stands still and has no focus under it.
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        EXPECT_FALSE(Engine::Application::isFocused());
        EXPECT_FALSE(plugin.CallStatic<bool>("isRewardedAdReady")) << "a shown ad is used up";
        // Loaded, displayed and impression must be in before the click, which fixes the order
        // compared below. They arrive without the world being advanced.
        ASSERT_TRUE(sink->WaitFor(before + 3));
        card->Click();
        // The countdown is 2 s. After 1.2 s there are 0.8 s left, shown rounded up as 1; 2.1 s is
        // just past the end. It runs on although the time scale is 0, so it cannot depend on
        // scaled game time.
        scope.world().Advance(waitForReward ? 2.1f : 1.2f);
        EXPECT_EQ(card->countdownLabel->text, waitForReward ? "Reward earned" : "Reward in 1 s");
        card->Close();
        EXPECT_EQ(QuavAdCard::Current(), nullptr);
        EXPECT_EQ(Engine::Time::timeScale(), timeScale);
        EXPECT_TRUE(Engine::Application::isFocused());
        ASSERT_TRUE(sink->WaitFor(before + 5));
        const auto events = sink->Events();
        std::vector<std::string> names;
        for (size_t i = before; i < events.size(); ++i) names.push_back(events[i]["name"]);
        EXPECT_EQ(names, (std::vector<std::string>{
                             "OnRewardedAdLoadedEvent", "OnRewardedAdDisplayedEvent",
                             "OnRewardedAdImpressionEvent", "OnRewardedAdClickedEvent",
                             "OnRewardedAdHiddenEvent"}));
        EXPECT_EQ(events.back()["rewardUser"].get<bool>(), waitForReward);
        EXPECT_EQ(events.back()["id"], "rw-2");
        // Offset 2 is the impression, the event on which the revenue is checked here.
        EXPECT_DOUBLE_EQ(events[before + 2]["revenue"].get<double>(), 0.03);
    }
}

TEST_F(QuavEnginePluginTest, AShowWithoutAReadyAdDrawsNothing) {
    Initialize();
    plugin.CallStatic("showInterstitial");
    EXPECT_EQ(QuavAdCard::Current(), nullptr);
    // An event reported by mistake would arrive on the other thread, so the queue is drained
    // before the count is compared with the single initialize event.
    QuavEnginePlugin::WaitUntilIdle(1s);
    EXPECT_EQ(sink->Events().size(), 1u);
    const auto text = plugin.CallStatic<std::string>("logSdkDebugInfo");
    EXPECT_NE(text.find("adServer=not set"), std::string::npos);
}

}  // namespace
