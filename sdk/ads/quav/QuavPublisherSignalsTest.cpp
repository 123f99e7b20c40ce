// The publisher-signal facade: when it collects, when it sends, and what carries over from
// one run to the next.

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/ads/quav/QuavSdkCallbacks.h"
#include "sdk/ads/quav/QuavSignalsTestSupport.h"
#include "sdk/ads/quav/QuavTestSupport.h"
#include "vendor/quav/QuavEnginePlugin.h"
#include "vendor/quav/QuavPluginSettings.h"

namespace {
using namespace Zantry::QUAV;
using namespace std::chrono_literals;
using Engine::PlayerPrefs;
using Internal::QuavSignalsMap;
using Testing::SignalsFixture;
using Vendor::Quav::QuavEnginePlugin;
using Vendor::Quav::QuavPluginSettings;

constexpr QuavAdFormat FS = QuavAdFormat::Interstitial;
constexpr QuavAdFormat RV = QuavAdFormat::RewardedVideo;

// Adds a freshly registered plug-in to the shared signals fixture, so that the tests can compare
// the facade's last document with the one the plug-in received.
class QuavPublisherSignalsTest : public SignalsFixture {
protected:
    void SetUp() override {
        SignalsFixture::SetUp();
        QuavEnginePlugin::ResetForTests();
        QuavPluginSettings::Reset();
        Vendor::Quav::RegisterQuavPlugin();
    }
    void TearDown() override {
        // The plug-in finishes first, then one frame runs what it queued for the main thread; only
        // after that are the subscribers and the plug-in's state dropped.
        QuavEnginePlugin::WaitUntilIdle(2s);
        scope.world().Step(1);
        QuavSdkCallbacks::ClearAllSubscribers();
        QuavEnginePlugin::ResetForTests();
        QuavPluginSettings::Reset();
        SignalsFixture::TearDown();
    }
    // Every entry point that changes state without sending, once each.
    static void EveryQuietEvent() {
        // Later checks rely on these values: the 60 here comes back as play_time, and the single
        // click below is added to the click count.
        QuavPublisherSignals::OnGameFinishedEvent({60, true});
        QuavPublisherSignals::OnAttributionChangedEvent(QuavAttributionData{"net"});
        QuavPublisherSignals::OnTrackPerformanceMetricsEvent(QuavPerfMetrics{1, 2});
        QuavPublisherSignals::OnAdShowEvent(FS, "a");
        QuavPublisherSignals::OnAdShowFailedEvent(FS, "a");
        QuavPublisherSignals::OnAdRevenuePaidEvent(FS, "a", 1.0);
        QuavPublisherSignals::OnAdReviewCreativeIdGeneratedEvent(FS, "a", "rev");
        QuavPublisherSignals::OnAdPromotedAppDetectedEvent(FS, "a", "app");
        QuavPublisherSignals::OnAdClickedEvent(FS, "a");
        QuavPublisherSignals::OnAdHiddenEvent(FS, {"a"});
    }
};

TEST_F(QuavPublisherSignalsTest, NothingHappensBeforeInitialize) {
    EveryQuietEvent();
    QuavPublisherSignals::OnAdLoadRequestEvent(FS, "a");
    QuavPublisherSignals::OnAdLoadedEvent(FS, {"a"});
    // The events above must not have created the facade as a side effect.
    EXPECT_EQ(QuavPublisherSignals::Collector(), nullptr);
    EXPECT_EQ(QuavPublisherSignals::GetLastCollectedSignals(), std::nullopt);
    EXPECT_EQ(QuavEnginePlugin::LastPublisherSignals(), std::nullopt);
}

TEST_F(QuavPublisherSignalsTest, TheFirstInitializeFixesConsentForTheProcess) {
    InitWithConsent(false);
    // The document from the first Initialize is the baseline: neither the second call nor any
    // later event may change it.
    const std::string withoutConsent = Last();
    InitWithConsent(true);
    EveryQuietEvent();
    QuavPublisherSignals::OnAdLoadRequestEvent(FS, "a");
    QuavPublisherSignals::OnAdLoadedEvent(FS, {"a"});
    EXPECT_EQ(Last(), withoutConsent);
    // Without consent the document is still sent, but with three top-level fields only.
    EXPECT_EQ(QuavSignalsMap::parse(Last()).size(), 3u);
    EXPECT_EQ(QuavEnginePlugin::LastPublisherSignals(), withoutConsent);
    // The ads collector was never made, so the later consent did not switch it on either.
    EXPECT_EQ(QuavPublisherSignals::Collector()->AdsSignals(), nullptr);
}

TEST_F(QuavPublisherSignalsTest, ADocumentIsSentOnlyAtInitAfterLoadRequestsAndLoadedAds) {
    InitWithConsent();
    const std::string atInit = Last();
    // Initialize itself sends the first document, before any event.
    EXPECT_EQ(QuavEnginePlugin::LastPublisherSignals(), atInit);

    QuavPublisherSignals::OnAdLoadRequestEvent(FS, "f1");
    const std::string afterRequest = Last();
    EXPECT_NE(afterRequest, atInit);
    EXPECT_NE(afterRequest.find(R"("count_req":1)"), std::string::npos);

    // These ten clicks and the one in EveryQuietEvent make the 11 expected below.
    for (int i = 0; i < 10; ++i) QuavPublisherSignals::OnAdClickedEvent(FS, "f1");
    // The clock moves 20 seconds on, which the next document reports as total_time 20.
    now = now.AddSeconds(20);
    EveryQuietEvent();
    // The quiet events changed the state, yet the last document is still the one from the load
    // request.
    EXPECT_EQ(Last(), afterRequest);
    EXPECT_EQ(QuavEnginePlugin::LastPublisherSignals(), afterRequest);

    // A loaded ad sends again, so everything gathered quietly since the request appears at once.
    QuavPublisherSignals::OnAdLoadedEvent(RV, {"r1", "quav", 0.1, "cr"});
    const QuavSignalsMap doc = QuavSignalsMap::parse(Last());
    EXPECT_EQ(doc["fs_click_count_since_install"], 11);
    // One rewarded ad has been loaded, and the index already stands at 2.
    EXPECT_EQ(doc["rv_load_index"], 2);
    EXPECT_EQ(doc["total_time"], 20);
    EXPECT_EQ(doc["play_time"], 60);
    EXPECT_EQ(QuavEnginePlugin::LastPublisherSignals(), Last());
}

TEST_F(QuavPublisherSignalsTest, TheNextRunSeesThePreviousRunsStartAndAds) {
    InitWithConsent();
    QuavPublisherSignals::OnAdLoadedEvent(FS, {"first-run-ad", "quav", 0.3, "cr"});
    // In a first run there is no stored start date, so the field is left out.
    EXPECT_FALSE(QuavSignalsMap::parse(Last()).contains("prev_session_start_date"));

    // A new run over the same stored values, with the clock one day later: the previous start is
    // on 2024-05-01 and the new one on 2024-05-02.
    NextRun();
    now = now.AddDays(1);
    InitWithConsent();
    const QuavSignalsMap doc = QuavSignalsMap::parse(Last());
    EXPECT_EQ(doc["prev_session_start_date"], "2024-05-01T13:45:12.345Z");
    EXPECT_EQ(doc["session_start_date"], "2024-05-02T13:45:12.345Z");
    // The first run's only ad has moved to the previous-session list. The list for the current
    // session starts empty, while the first-session list still holds that ad.
    ASSERT_EQ(doc["prev_x_session_desc"].size(), 1u);
    EXPECT_EQ(doc["prev_x_session_desc"][0]["cpm"], 0.3);
    EXPECT_TRUE(doc["last_x_session_desc"].empty());
    EXPECT_EQ(doc["first_x_session_desc"].size(), 1u);
}

TEST_F(QuavPublisherSignalsTest, AttributionIsStoredAndANullRecordDropsItForGood) {
    InitWithConsent();
    QuavPublisherSignals::OnAttributionChangedEvent(
        QuavAttributionData{"net", std::nullopt, "cpi", 1.0, "USD"});
    // The stored form uses capitalised names and writes the missing campaign as null. The document
    // checked below uses lower-case names and leaves the campaign out.
    EXPECT_EQ(PlayerPrefs::GetString("attribution_data_key"),
              R"({"Network":"net","Campaign":null,"CostType":"cpi","CostAmount":1.0,)"
              R"("CostCurrency":"USD"})");
    QuavPublisherSignals::OnAdLoadRequestEvent(FS, "a");
    EXPECT_NE(Last().find(R"("attribution":{"network":"net","cost_type":"cpi",)"
                          R"("cost_amount":1.0,"cost_currency":"USD"})"),
              std::string::npos);

    NextRun();
    InitWithConsent();
    // No attribution event came in this run, so the value was read back from storage.
    EXPECT_EQ(QuavSignalsMap::parse(Last())["attribution"]["network"], "net");
    QuavPublisherSignals::OnAttributionChangedEvent(std::nullopt);
    QuavPublisherSignals::OnAdLoadRequestEvent(FS, "b");
    EXPECT_FALSE(QuavSignalsMap::parse(Last()).contains("attribution"));
    // The record is dropped by storing the text "null" and keeping the key; the next run reads
    // that as no attribution.
    EXPECT_EQ(PlayerPrefs::GetString("attribution_data_key"), "null");

    NextRun();
    InitWithConsent();
    EXPECT_FALSE(QuavSignalsMap::parse(Last()).contains("attribution"));
}

TEST_F(QuavPublisherSignalsTest, AnAttributionFromAnotherThreadIsStoredOnTheMainThread) {
    InitWithConsent();
    std::thread other(
        [] { QuavPublisherSignals::OnAttributionChangedEvent(QuavAttributionData{"late"}); });
    // After the join the event call has returned, so the missing key shows that the write waits
    // for the main thread, not that the other thread was slow.
    other.join();
    EXPECT_FALSE(PlayerPrefs::HasKey("attribution_data_key"));
    // One frame runs the queued write.
    scope.world().Step(1);
    EXPECT_NE(PlayerPrefs::GetString("attribution_data_key").find(R"("Network":"late")"),
              std::string::npos);
}

TEST_F(QuavPublisherSignalsTest, BadStoredAppValuesGiveDefaults) {
    // Valid JSON with a number where a string belongs: the record falls back to an empty object,
    // so the field stays in the document as {}, unlike after a stored "null".
    PlayerPrefs::SetString("attribution_data_key", R"({"Network":5})");
    PlayerPrefs::SetString("session_start_date_key", "");
    InitWithConsent();
    const QuavSignalsMap doc = QuavSignalsMap::parse(Last());
    EXPECT_EQ(doc["attribution"].dump(), "{}");
    EXPECT_FALSE(doc.contains("prev_session_start_date"));
    // The bad stored date does not stop this run from writing its own start for the next one.
    EXPECT_EQ(PlayerPrefs::GetString("session_start_date_key"), "2024-05-01T13:45:12.345Z");
}

TEST_F(QuavPublisherSignalsTest, AnInitializationErrorIsLoggedAndTheFacadeStaysInert) {
    auto log = Testing::RecordingQuavLogger::Install();
    // The null config makes Initialize fail part of the way; the error is logged and not thrown to
    // the host.
    QuavPublisherSignals::Initialize(true, provider, nullptr);
    EXPECT_EQ(log->Count(QuavLogLevel::Error, "Quav publisher signals: initialization error: "),
              1u);
    // The error came before the first document was sent.
    EXPECT_EQ(QuavPublisherSignals::GetLastCollectedSignals(), std::nullopt);
    // The collectors made before the error stay; the entry points do not fail.
    EveryQuietEvent();
    QuavPublisherSignals::OnAdLoadRequestEvent(FS, "a");
    // A load request still counts and sends, with the context part left as an empty object.
    EXPECT_NE(Last().find(R"("count_req":1)"), std::string::npos);
    EXPECT_NE(Last().find(R"("contextsdk_signals":{})"), std::string::npos);
    // The logger outlives the test, so the recording sink is taken out by hand.
    Internal::QuavLogger::SetCustomLogger(nullptr);
}

TEST_F(QuavPublisherSignalsTest, TheAdServerReceivesTheLatestDocumentWithEachLoadRequest) {
    Engine::Testing::LoopbackServer server;
    server.On("/quav/ad", Engine::Testing::LoopbackServer::Reply::Text(
                              R"({"id":"srv-1","revenue":0.4,"creativeId":"bowl"})"));
    QuavPluginSettings::SetAdServerUrl(server.Url("/quav/ad"));
    int loaded = 0;
    // Does what a host does: it reports the loaded ad back to the facade, which is how the ad's
    // creative id "bowl" gets into the next document.
    QuavSdkCallbacks::Interstitial::OnAdLoaded() += [&](const QuavAdInfo& info) {
        ++loaded;
        QuavPublisherSignals::OnAdLoadedEvent(FS, {info.Id(), "quav", info.Revenue(), info.CreativeId()});
    };
    QuavSdkCallbacks::Rewarded::OnAdLoaded() += [&](const QuavAdInfo&) { ++loaded; };
    // Frames deliver the callbacks, and the short sleep leaves time for the plug-in and server
    // threads. The limit of 5 seconds turns a lost callback into a failed assertion, not a hang.
    auto stepUntilLoaded = [&](int count) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (loaded < count && std::chrono::steady_clock::now() < end) {
            scope.world().Step(1);
            std::this_thread::sleep_for(1ms);
        }
        return loaded >= count;
    };

    InitWithConsent();
    QuavSdk::Initialize();
    QuavPublisherSignals::OnAdLoadRequestEvent(FS, "imp-1");
    // Kept now, because the loaded ad sends a newer document. The server must have received this
    // one with the first request.
    const std::string first = Last();
    QuavSdk::LoadInterstitial();
    ASSERT_TRUE(stepUntilLoaded(1));

    // The interstitial waits to be shown; the next request is for a rewarded ad.
    QuavPublisherSignals::OnAdLoadRequestEvent(RV, "imp-2");
    const std::string second = Last();
    QuavSdk::LoadRewardedAd();
    ASSERT_TRUE(stepUntilLoaded(2));

    ASSERT_EQ(server.RequestCount(), 2u);
    const auto firstRequest = nlohmann::json::parse(server.Requests()[0].body);
    const auto secondRequest = nlohmann::json::parse(server.Requests()[1].body);
    // Compared as whole strings: the document travels inside the request as text, not as nested
    // JSON.
    EXPECT_EQ(firstRequest["publisherSignals"], first);
    EXPECT_EQ(secondRequest["publisherSignals"], second);
    EXPECT_EQ(secondRequest["format"], "rewarded");
    const QuavSignalsMap doc = QuavSignalsMap::parse(second);
    EXPECT_EQ(doc["qel_impression_id"], "imp-2");
    // The general id follows the latest request, imp-2, while the interstitial id keeps imp-1,
    // since the second request was for a rewarded ad.
    EXPECT_EQ(doc["qel_fs_impression_id"], "imp-1");
    EXPECT_EQ(doc["fs_load_index"], 2);
    EXPECT_EQ(doc["last_x_session_desc"][0]["crea_id"], "bowl");
}

}  // namespace
