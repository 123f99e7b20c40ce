// The client library over the plug-in stand-in and a Quav ad server on 127.0.0.1.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/android/AndroidTestScope.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/ads/quav/QuavSdk.h"
#include "sdk/ads/quav/QuavSdkCallbacks.h"
#include "vendor/quav/QuavAdCard.h"
#include "vendor/quav/QuavEnginePlugin.h"
#include "vendor/quav/QuavPluginSettings.h"

namespace {
using Engine::Testing::LoopbackServer;
using Vendor::Quav::QuavAdCard;
using Vendor::Quav::QuavEnginePlugin;
using Vendor::Quav::QuavPluginSettings;
using Zantry::QUAV::QuavAdInfo;
using Zantry::QUAV::QuavErrorInfo;
using Zantry::QUAV::QuavSdk;
using Zantry::QUAV::QuavSdkCallbacks;
using namespace std::chrono_literals;

// One callback as text, with the thread it ran on, so that a test can check both.
struct Seen {
    std::string what;
    std::thread::id thread;
};

// Subscribes to the initialization event and five interstitial events and records each one in a
// shared list, which the tests wait on and then inspect.
class QuavRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuavSdk::ResetForTests();
        QuavEnginePlugin::ResetForTests();
        QuavPluginSettings::Reset();
        Vendor::Quav::RegisterQuavPlugin();
        auto record = [this](std::string what) {
            // Callbacks come from the main thread and, for impressions, from the plug-in's thread,
            // so the list needs the lock.
            std::lock_guard<std::mutex> lock(mutex);
            seen.push_back({std::move(what), std::this_thread::get_id()});
        };
        QuavSdkCallbacks::OnSdkInitialized() +=
            [record](bool ok) { record(ok ? "initialized" : "not initialized"); };
        QuavSdkCallbacks::Interstitial::OnAdLoaded() +=
            [record](const QuavAdInfo& i) { record("loaded " + i.Id() + " " + i.CreativeId()); };
        QuavSdkCallbacks::Interstitial::OnAdLoadFailed() +=
            [record](const QuavErrorInfo& e) { record("failed " + std::to_string(e.Code())); };
        QuavSdkCallbacks::Interstitial::OnAdDisplayed() +=
            [record](const QuavAdInfo&) { record("displayed"); };
        QuavSdkCallbacks::Interstitial::OnAdImpression() +=
            [record](const QuavAdInfo& i) { record("impression " + std::to_string(i.Revenue())); };
        QuavSdkCallbacks::Interstitial::OnAdHidden() +=
            [record](const QuavAdInfo&) { record("hidden"); };
    }
    void TearDown() override {
        // A test that stopped at a failed assertion may leave its card open; it is closed first so
        // that the resulting events are drained below.
        if (QuavAdCard* card = QuavAdCard::Current()) card->Close();
        QuavEnginePlugin::WaitUntilIdle(2s);
        scope.world().Step(1);
        // The subscribers hold a pointer to this fixture, so they must go before it is destroyed.
        QuavSdkCallbacks::ClearAllSubscribers();
        QuavSdk::ResetForTests();
        QuavEnginePlugin::ResetForTests();
        QuavPluginSettings::Reset();
    }
    // Steps frames until `count` events were seen.
    bool StepUntilSeen(size_t count) {
        // Waits for at most 5 seconds, so a missing event fails the test and does not block it.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < end) {
            scope.world().Step(1);
            // Taken only after Step: callbacks run inside Step lock the same non-recursive mutex,
            // and holding it across the call would deadlock.
            std::lock_guard<std::mutex> lock(mutex);
            // Counts all events since SetUp, not since the last wait, so each wait in a test asks
            // for a higher total.
            if (seen.size() >= count) return true;
        }
        return false;
    }
    std::vector<Seen> SeenSoFar() {
        // Returns a copy, so the caller can read it without the lock while events may still
        // arrive.
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }

    Engine::Android::AndroidTestScope scope;
    std::mutex mutex;
    std::vector<Seen> seen;
};

TEST_F(QuavRoadTest, AnInterstitialIsLoadedShownAndClosedWithEachEventOnItsThread) {
    LoopbackServer server;
    server.On("/quav/ad",
              LoopbackServer::Reply::Text(R"({"id":"int-9","revenue":0.5,"creativeId":"bowl"})"));
    QuavPluginSettings::SetAdServerUrl(server.Url("/quav/ad"));

    // These settings are made before Initialize, and the request body checked at the end must
    // carry them.
    QuavSdk::SetPublisherSignals(R"({"session_count":"3"})");
    QuavSdk::SetTestAdsEnabled(true);
    QuavSdk::SetDebugModeEnabled(true);
    QuavSdk::SetSdkParameter("tcf_mode", "2");
    QuavSdk::Initialize();
    ASSERT_TRUE(StepUntilSeen(1));
    EXPECT_TRUE(QuavSdk::IsSdkInitialized());

    QuavSdk::LoadInterstitial();
    ASSERT_TRUE(StepUntilSeen(2));
    ASSERT_TRUE(QuavSdk::IsInterstitialReady());
    QuavSdk::ShowInterstitial();
    ASSERT_NE(QuavAdCard::Current(), nullptr);
    // Showing adds two events, displayed and impression, taking the total from 2 to 4; closing
    // adds the fifth.
    ASSERT_TRUE(StepUntilSeen(4));
    QuavAdCard::Current()->Close();
    ASSERT_TRUE(StepUntilSeen(5));

    const std::thread::id mainThread = std::this_thread::get_id();
    const std::thread::id pluginThread = QuavEnginePlugin::CallbackThreadId();
    const std::vector<Seen> got = SeenSoFar();
    ASSERT_EQ(got.size(), 5u);
    // std::to_string prints six decimals, so the server's revenue of 0.5 reads 0.500000.
    const char* expected[] = {"initialized", "loaded int-9 bowl", "displayed",
                              "impression 0.500000", "hidden"};
    // The impression runs at once on the plug-in's thread, so it may overtake the queued
    // "displayed" by a frame; everything else keeps its order.
    for (const char* what : expected) {
        SCOPED_TRACE(what);
        // Looks each event up by its text, not by position, because the impression's place may
        // vary.
        auto it =
            std::find_if(got.begin(), got.end(), [&](const Seen& s) { return s.what == what; });
        ASSERT_NE(it, got.end());
        // The impression must have run on the plug-in's thread and the other four on the main
        // thread.
        EXPECT_EQ(it->thread,
                  std::string(what).starts_with("impression") ? pluginThread : mainThread);
    }
    // Without this the thread checks above would prove nothing if both ids were the same.
    EXPECT_NE(pluginThread, mainThread);

    ASSERT_EQ(server.RequestCount(), 1u);
    const auto request = nlohmann::json::parse(server.Requests()[0].body);
    EXPECT_EQ(request["format"], "interstitial");
    EXPECT_EQ(request["publisherSignals"], R"({"session_count":"3"})");
    EXPECT_EQ(request["testMode"], true);
    // The test sets only tcf_mode; the other two parameters must reach the server without any call
    // from here.
    EXPECT_EQ(request["sdkParameters"],
              nlohmann::json({{"tcf_mode", "2"},
                              {"diagnostic_sampling_percentage", "100"},
                              {"enable_self_attribution_tracking", "true"}}));
}

// SetUp reset the plug-in's settings and this test sets no server address, so the load has nowhere
// to go.
TEST_F(QuavRoadTest, WithTheAdServerUnsetALoadFailsAtOnceOnTheMainThread) {
    QuavSdk::Initialize();
    ASSERT_TRUE(StepUntilSeen(1));
    QuavSdk::LoadInterstitial();
    ASSERT_TRUE(StepUntilSeen(2));
    const auto got = SeenSoFar();
    // Entry 0 is the initialization event, so the failure is entry 1.
    EXPECT_EQ(got[1].what, "failed " + std::to_string(QuavEnginePlugin::kErrorNoAdServer));
    // The failure arrives on the main thread like the other queued events, although no request was
    // made.
    EXPECT_EQ(got[1].thread, std::this_thread::get_id());
    EXPECT_FALSE(QuavSdk::IsInterstitialReady());
}

}  // namespace
