/*
 * Sends events in through the hub's static calls and checks what comes out at the far end: JSON
 * records in files, one per line, the in-memory queue, the engine log and the requests a loopback
 * server receives. The fixture registers the provider and points uploads at that server; a test
 * then calls AnalyticsManager::Instantiate, and events tracked before that call stay queued. Tests
 * that look at records read them through Written(), which flushes first. Settings and bindings
 * that decide the path have to be changed before Instantiate, as the tests here do.
 */
#include "sdk/analytics/qel/ZantryAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/sys/File.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/qel/QelTestSupport.h"
#include "sdk/analytics/qel/ZantryAnalyticsIntegrationCheck.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using ::Engine::Testing::LoopbackServer;
namespace fs = std::filesystem;

// Because Json is the ordered variant, the keys come back in the order they stand in the record,
// so comparing with a vector checks the order of the fields as well as their names.
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    return keys;
}

// The constructor body changes process-wide state, such as the application identity, the default
// parameter sources and the gateway pattern, so each test starts from the same values whatever ran
// before it.
class ZantryAnalyticsProviderTest : public Testing::QelTest {
protected:
    ZantryAnalyticsProviderTest() {
        ::Engine::Application::SetIdentity("com.example.bowling", "1.2.3", "Bowling", "Example");
        ZantryAnalyticsEventParameters::DefaultSources() = Testing::FixedSources();
        // An hour is far longer than a test runs, so no timed tick can upload or remove files
        // while records are being read. A test that wants an upload calls RunTick itself.
        Tracker::Internal::SetTimerPeriod(1h);
        ZantryAnalyticsProvider::Register();
        // The path registered here and the one in the gateway pattern on the next line must stay
        // equal, otherwise uploads would not get this 200 reply.
        server.On("/push-analytics-v2", LoopbackServer::Reply::Text("", 200));
        ZantryAnalyticsConfig::GetDeployment().gatewayUrlPattern = server.Url("/push-analytics-v2");
    }
    // Needed because OverrideSettings moves the process-wide resource root to a test folder;
    // without this, later tests would read their settings from there.
    ~ZantryAnalyticsProviderTest() override { ::Engine::Resources::SetRoot(previousRoot); }

    // Every record written so far, in file order.
    std::vector<Json> Written() {
        // Events may still be pending in memory, so without this flush the files could lack the
        // latest ones.
        Tracker::FlushPendingEvents();
        std::vector<Json> records;
        for (const auto& name : Files()) {
            const std::string text = ::Engine::File::ReadAllText(Folder() + name);
            size_t start = 0;
            // Relies on each record ending in a newline. For a text of "{}\n{}\n" start goes 0, 3,
            // 6 and the loop stops at size 6 with two records.
            while (start < text.size()) {
                const size_t end = text.find('\n', start);
                records.push_back(Json::parse(text.substr(start, end - start)));
                start = end + 1;
            }
        }
        return records;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& r : Written()) names.push_back(r["name"]);
        return names;
    }
    // The analytics settings of this build with some fields changed.
    void OverrideSettings(const std::string& changes) {
        // Reads from previousRoot and not from the current root, so a second call would again
        // start from the build's own file instead of from earlier changes.
        std::ifstream in(previousRoot + "/ZMSettings/AnalyticsSettings_android_worldwide.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Cuts the text at its last closing brace and appends the changes: {"a":1} with "b":2
        // becomes {"a":1,"b":2}. The original object must have at least one field for the comma to
        // be valid. A field that is already there ends up in the text twice, with the new value
        // last.
        text = text.substr(0, text.rfind('}')) + "," + changes + "}";
        const std::string folder = world.dataPath() + "/resources";
        fs::create_directories(folder + "/ZMSettings");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the new root is put to use.
        std::ofstream(folder + "/ZMSettings/AnalyticsSettings_android_worldwide.json") << text;
        ::Engine::Resources::SetRoot(folder);
    }

    LoopbackServer server;
    // Captured by the member initialiser, which runs before the constructor body and before a test
    // can replace the root.
    std::string previousRoot = ::Engine::Resources::root();
};

// Follows one round from the hub calls to the server: both records are checked on disk first, then
// uploaded by a tick run by hand.
TEST_F(ZantryAnalyticsProviderTest, AGameStartAndFinishBecomeTwoRecordsThatATickUploads) {
    AnalyticsManager::Instantiate("MaxAds");
    GameStartedParameters start;
    start.level = "3";
    start.eventContextProperties.Set("player_level", int32_t(5));
    start.eventContextProperties.Set("player_league", std::string("gold"));
    start.eventContextProperties.Set("game_mappack", std::string("pack_1"));
    AnalyticsManager::TrackGameStarted(start);
    GameFinishedParameters finish;
    finish.level = "3";
    finish.status = true;
    finish.score = 120.5f;
    finish.eventContextProperties.Set("player_rank", int32_t(1));
    finish.eventContextProperties.Set("trophies_balance", int32_t(40));
    AnalyticsManager::TrackGameFinished(finish);

    const auto records = Written();
    ASSERT_EQ(records.size(), 2u);
    const Json& s = records[0];
    EXPECT_EQ(s["name"], "game_start");
    EXPECT_EQ(s["type"], "app");
    EXPECT_EQ(s["user_id"], "user-1");
    EXPECT_EQ(s["bundle_id"], "com.example.bowling");
    EXPECT_EQ(s["mediation"], "MaxAds");
    EXPECT_EQ(Keys(s["data"]), (std::vector<std::string>{"level", "game_count", "best_score",
                                                         "game_round_id", "ordinal", "loop",
                                                         "level_moves", "additional_moves_granted",
                                                         "progression", "level_definition_id"}));
    // The test sets neither of these two fields: progression falls back to "main", and the level
    // definition id takes the level, "3".
    EXPECT_EQ(s["data"]["progression"], "main");
    EXPECT_EQ(s["data"]["level_definition_id"], "3");
    // The first three entries come from the caller and analytics_system_version is added on the
    // way. Ordered objects are compared entry by entry, so the added key must also come last.
    EXPECT_EQ(s["context"], Json::parse(R"({"player_level":5,"player_league":"gold",
                                            "game_mappack":"pack_1","analytics_system_version":1})"));
    const Json& f = records[1];
    EXPECT_EQ(f["name"], "game_finish");
    EXPECT_EQ(Keys(f["data"]),
              (std::vector<std::string>{"level", "game_count", "game_round_id", "game_length",
                                        "rvs_used", "status", "score", "soft_currency_used",
                                        "hard_currency_used", "egps_used", "egps_rv_used",
                                        "game_end_reason", "level_definition_id"}));
    // The finish event has to carry the round id that the start event was given; this is what ties
    // the two records together.
    EXPECT_EQ(f["data"]["game_round_id"], s["data"]["game_round_id"]);
    EXPECT_EQ(f["data"]["game_end_reason"], "other");
    // 120.5 can be held exactly as a float, so the value survives the widening to double and an
    // exact comparison works.
    EXPECT_EQ(f["data"]["score"], 120.5);
    EXPECT_EQ(f["data"]["status"], true);
    EXPECT_EQ(f["context"]["player_rank"], 1);

    // The tick only starts the upload, so the test waits for it to end and then pumps before
    // looking at results. Both records must travel in a single request, and their files must be
    // gone afterwards.
    Tracker::Internal::RunTick();
    ASSERT_TRUE(Tracker::Internal::WaitForUploads(20s));
    Pump();
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(Json::parse(server.Requests()[0].body).size(), 2u);
    EXPECT_TRUE(Files().empty());
}

// An event tracked before Instantiate is held in the queue with its id and session already fixed,
// and is written only once the path exists.
TEST_F(ZantryAnalyticsProviderTest, EventsBeforeInstantiationWaitAndKeepTheirIdAndSession) {
    AnalyticsEventLogger::SetRecordingAtStartup(true);
    EventContextProperties context{{"reason", std::string("early")}};
    AnalyticsManager::TrackCustomQelEvent("early_event", &context);
    const auto queued = ZantryAnalyticsManager::QueuedEvents();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_TRUE(Files().empty());
    // Separates the moment of tracking from the moment of writing. The record below shows
    // 09:30:10, so created_at is the later time, while id and session_id are those given when the
    // event was queued.
    clock.Advance(10);

    AnalyticsManager::Instantiate("MaxAds");
    const auto records = Written();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["id"], *queued[0].EventId);
    EXPECT_EQ(records[0]["session_id"], queued[0].SessionInfo->id);
    EXPECT_EQ(records[0]["type"], "custom");
    EXPECT_EQ(records[0]["created_at"], "2024-03-14T09:30:10.000Z");
    EXPECT_FALSE(records[0].contains("data"));
    // Reported before the path existed, so without its global context.
    EXPECT_EQ(records[0]["context"], Json::parse(R"({"reason":"early"})"));
    // Counts the log entries with this id. The event passes through the queue and then the writer,
    // and must still show up just once.
    int entries = 0;
    for (const auto& e : AnalyticsEventLogger::GetInstance().GetLocalAnalyticsLog())
        entries += e.EventId == *queued[0].EventId;
    EXPECT_EQ(entries, 1);
}

TEST_F(ZantryAnalyticsProviderTest, LocalTimestampsAreAddedOnlyWhenMissing) {
    AnalyticsManager::Instantiate("MaxAds");
    ZantryAnalyticsConfig::IsLocalTimestampEnabled() = true;
    // The clock stands at 09:30 UTC, so an offset of two hours gives 11:30 for event "b". Event
    // "a" brings its own local_created_at, which must win.
    clock.SetLocalOffset(::Engine::TimeSpan::FromHours(2));
    EventContextProperties own{{"local_created_at", std::string("given")}};
    AnalyticsManager::TrackCustomQelEvent("a", &own);
    AnalyticsManager::TrackCustomQelEvent("b");
    const auto records = Written();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["context"]["local_created_at"], "given");
    EXPECT_EQ(records[1]["context"]["local_created_at"], "2024-03-14T11:30:00.000Z");
    EXPECT_EQ(own.size(), 1u);  // the caller's map is left as it was
}

TEST_F(ZantryAnalyticsProviderTest, WithQelAnalyticsOffNothingIsSubscribedOrWritten) {
    // Has to come before Instantiate, but still works after the fixture's Register() call, so
    // registering alone does not settle whether the handlers get subscribed.
    OverrideSettings(R"("useZantryAnalytics": false)");
    AnalyticsManager::Instantiate("MaxAds");
    EXPECT_FALSE(ZantryAnalyticsProvider::AreEventsRegistered());
    AnalyticsManager::TrackCustomQelEvent("x");
    EXPECT_TRUE(Files().empty());
    EXPECT_FALSE(Tracker::IsInitialised());
}

TEST_F(ZantryAnalyticsProviderTest, TheWorkerPathDeactivatesThisProvider) {
    // Queued because the provider subscribes before Instantiate. It is the one event still in the
    // queue at the end; "after" is not added, since the handlers are gone by then.
    AnalyticsManager::TrackCustomQelEvent("before");
    AnalyticsBindings::Get().readAnalyticsRefactorRemoteConfig = [] {
        return AnalyticsRefactorRemoteConfig{true};
    };
    AnalyticsManager::Instantiate("MaxAds");
    EXPECT_FALSE(ZantryAnalyticsProvider::AreEventsRegistered());
    AnalyticsManager::TrackCustomQelEvent("after");
    EXPECT_EQ(ZantryAnalyticsManager::QueuedEvents().size(), 1u);  // stays queued, unwritten
    EXPECT_TRUE(Files().empty());
}

// Sends one or more samples of each kind through the hub, including values at the edge of what is
// accepted, and then checks the records by position. Adding or removing a call here shifts the
// indexes used below.
TEST_F(ZantryAnalyticsProviderTest, EachHubEventMapsToItsNamedEventAndDataKeys) {
    AnalyticsManager::Instantiate("MaxAds");
    AnalyticsManager::TrackApplicationLaunch();  // first launch: app_install, then app_open
    // The values are duration, start, end and id. The duration of -5 is written as 0 and the
    // 400000 on the next line as 300000; both are logged, while start and end pass unchanged even
    // though 5 lies before 10.
    AnalyticsManager::OnGameInteractableEvent().Invoke({-5, 10, 5, 77});
    AnalyticsManager::OnZantryMoxelSDKInitializedEvent().Invoke({400000, 1, 400001, 77});
    AnalyticsManager::OnPrivacyInitializedEvent().Invoke({20, 1, 21, 77});
    AnalyticsManager::OnEngineEngineStartedEvent().Invoke({30, 1, 31, 77});
    PerformanceMetricsAnalyticsInfo sample;
    sample.ThermalState = -3;
    // Covers the conversion of figures to whole numbers: the infinite minimum becomes 0 and the
    // maximum of 59.9 is cut to 59, not rounded to 60.
    sample.Fps = FloatMetric(std::numeric_limits<float>::infinity(), 59.9f, 58.2f, 1.5f);
    sample.BatteryLevel = 0.42f;
    AnalyticsManager::TrackPerformanceMetrics(sample);
    ItemTransactionParameters free({"Gold Coin", ItemType::soft_currency}, 3, TransactionType::Out);
    // A cost of zero is different from no cost: this record keeps unit_cost 0.0 but gets no
    // total_price, whereas noCost below gets neither key.
    free.unitCost = 0.0;
    AnalyticsManager::TrackItemTransaction(free);
    ItemTransactionParameters noCost({"gem", ItemType::hard_currency}, 2, TransactionType::In);
    AnalyticsManager::TrackItemTransaction(noCost);
    ItemTransactionParameters priced({"ball", ItemType::persistent}, 2, TransactionType::In);
    // Two units at 1.5 give the total_price of 3.0 checked below.
    priced.unitCost = 1.5;
    AnalyticsManager::TrackItemTransaction(priced);
    ItemTransactionParameters negative({"x", ItemType::other}, -1, TransactionType::In);
    AnalyticsManager::TrackItemTransaction(negative);
    // An attribution with no field set yields no record, so only the filled one below appears in
    // the list of names.
    AnalyticsManager::TrackAttribution(AttributionAnalyticsInfo{});
    AttributionAnalyticsInfo attribution;
    attribution.Network = "Organic";
    attribution.CostAmount = 0.25;
    AnalyticsManager::TrackAttribution(attribution);
    // The provider list names only another provider, so this event must not reach the QEL records.
    AnalyticsManager::TrackCustomEvent(
        "ga_only", std::nullopt, std::vector<AnalyticsProvider>{AnalyticsProvider::GameAnalytics});
    AnalyticsManager::TrackZantryOrvelAbTestAssignment({"ab", "cohort", "v1"});
    AnalyticsManager::TrackZantryFunnel("tutorial", "throw", 2, nullptr);
    AnalyticsManager::TrackOpenZMDebugger();

    const auto records = Written();
    std::vector<std::string> names;
    for (const auto& r : records) names.push_back(r["name"]);
    // Fourteen names are expected. The negative transaction, the empty attribution and the event
    // meant for another provider are the three calls that leave no trace here.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "app_install", "app_open", "loading_time", "loading_time", "loading_time",
                         "loading_time", "performance_metrics", "item_transaction",
                         "item_transaction", "item_transaction", "attribution_changed",
                         "ab_test_assignment", "funnel", "open_zm_debugger"}));
    EXPECT_GT(records[0]["data"]["total_memory_mbyte"].get<int>(), 0);
    EXPECT_LE(records[1]["context"]["engine_version"].get<std::string>().size(), 25u);
    EXPECT_FALSE(records[1].contains("data"));
    EXPECT_EQ(records[2]["data"], Json::parse(R"({"loading_step":"global","step_duration":0,
                                                  "step_start":10,"step_end":5,"loading_time_id":77})"));
    EXPECT_EQ(records[3]["data"]["step_duration"], 300000);
    EXPECT_EQ(records[3]["data"]["loading_step"], "zm_init");
    EXPECT_EQ(records[4]["data"]["loading_step"], "privacy_init");
    EXPECT_EQ(records[5]["data"]["loading_step"], "engine_starts");
    EXPECT_EQ(env.engineLog->Count("Step duration is less than zero. Step name: global. Value: -5"),
              1u);
    EXPECT_EQ(
        env.engineLog->Count("Step duration is over 300000. Step name: zm_init. Value: 400000"),
        1u);
    const Json& perf = records[6]["data"];
    EXPECT_FALSE(perf.contains("thermal_state"));
    EXPECT_EQ(perf["min_fps"], 0);  // no finite figure: never an undefined conversion
    EXPECT_EQ(perf["max_fps"], 59);
    EXPECT_EQ(perf["battery_level"], "42%");
    EXPECT_EQ(perf["measurement_type"], "IntervalBased");
    EXPECT_EQ(records[7]["data"], Json::parse(R"({"item":"gold_coin","item_type":"soft_currency",
                                                  "transaction_type":"out","nb_units":3.0,
                                                  "unit_cost":0.0})"));
    EXPECT_FALSE(records[8]["data"].contains("unit_cost"));
    EXPECT_FALSE(records[8]["data"].contains("total_price"));
    EXPECT_EQ(records[9]["data"]["total_price"], 3.0);
    EXPECT_EQ(env.engineLog->Count("ZantryAnalyticsProvider::OnTrackItemTransactionEvent - Item "
                                   "transaction with negative nbUnits (-1) is not allowed."),
              1u);
    // Only the two fields that were set are written; the unset ones are left out rather than sent
    // as null.
    EXPECT_EQ(records[10]["data"], Json::parse(R"({"network":"Organic","cost_amount":0.25})"));
    EXPECT_EQ(records[10]["type"], "impression");
    EXPECT_EQ(records[11]["data"],
              Json::parse(R"({"ab_test_uuid":"ab","cohort_uuid":"cohort","version_uuid":"v1"})"));
    EXPECT_EQ(records[12]["data"],
              Json::parse(R"({"funnel_name":"tutorial","step_name":"throw","step_position":2})"));
}

TEST_F(ZantryAnalyticsProviderTest, RemoteConfigurationIdsAreReadAgainWhenTheAbRecordChanges) {
    std::string abTest = "ab-1";
    std::function<void()> onApplied;
    auto& b = ZantryAnalyticsConfig::GetBindings();
    // Captures abTest by reference, so each call returns the value of that moment. A stale id in a
    // record therefore means the binding was not asked again.
    b.abTestUuids = [&] { return std::optional<std::string>(abTest); };
    b.setZantryConfigAppliedHandler = [&](std::function<void()> handler) { onApplied = handler; };
    AnalyticsManager::Instantiate("MaxAds");
    AnalyticsManager::TrackCustomQelEvent("first");
    // Changing the source alone has no effect: "second" still carries "ab-1". The new id is picked
    // up when the applied handler runs, so only "third" carries "ab-2".
    abTest = "ab-2";
    AnalyticsManager::TrackCustomQelEvent("second");
    ASSERT_TRUE(onApplied);
    onApplied();
    AnalyticsManager::TrackCustomQelEvent("third");
    const auto records = Written();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["ab_test_uuid"], "ab-1");
    EXPECT_EQ(records[1]["ab_test_uuid"], "ab-1");
    EXPECT_EQ(records[2]["ab_test_uuid"], "ab-2");
}

// Needs no fixture, as the check depends only on its two flags: remote configuration in use, and
// QEL on. Only the first without the second gives a message.
TEST(ZantryAnalyticsIntegrationCheckTest, RemoteConfigurationWithoutQelIsAnError) {
    EXPECT_FALSE(ZantryAnalyticsIntegrationCheck::Check(true, true));
    EXPECT_FALSE(ZantryAnalyticsIntegrationCheck::Check(false, false));
    const auto message = ZantryAnalyticsIntegrationCheck::Check(true, false);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->type, "ERROR");
    EXPECT_EQ(message->text,
              "ZantryAnalytics must be activated via ZantryGaldor for RemoteConfig AB Tests to "
              "work. Please contact Zantry if you believe this is a mistake.");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
