// One hub sequence through each QEL path in turn: the default path and the worker-thread
// path must leave the same records in the event files, ids and times aside.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/sys/File.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/analytics/hub/GameFinishedParameters.h"
#include "sdk/analytics/hub/GameStartedParameters.h"
#include "sdk/analytics/hub/ItemTransactionParameters.h"
#include "sdk/analytics/hub/PerformanceMetricsAnalyticsInfo.h"
#include "sdk/analytics/hub/ZantryOrvelInitAnalyticsInfo.h"
#include "sdk/analytics/qel/AnalyticsContexts.h"
#include "sdk/analytics/qel/AnalyticsParametersInjector.h"
#include "sdk/analytics/qel/AnalyticsWorker.h"
#include "sdk/analytics/qel/QelAnalyticsProvider.h"
#include "sdk/analytics/qel/QelTestSupport.h"
#include "sdk/analytics/qel/ZantryAnalyticsProvider.h"
#include "sdk/core/utils/DeviceUtils.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Json = nlohmann::ordered_json;
using M = AnalyticsManager;

// Chooses the flag that PathRun hands to Instantiate: Worker gives true, Default false. The rest
// of the setup is the same for both.
enum class Path { Default, Worker };

struct HubStep {
    const char* what;
    std::function<void()> report;
};

// The sequence both paths are fed, in order.
const std::vector<HubStep>& Sequence() {
    // Built once and never freed, so both runs walk the same list and no destructor runs at exit.
    // Each lambda makes its parameters anew, so the second run gets nothing the first one changed.
    // The gaming id step has to stay behind the launch: the test wants no gaming_id in the first
    // record and "gamer-42" in the last. A step that adds a record also needs its name in the
    // test's list.
    static const auto* steps = new std::vector<HubStep>{
        {"launch", [] { M::TrackApplicationLaunch(); }},
        {"gaming id set", [] { M::SetGamingId("gamer-42"); }},
        {"game start",
         [] {
             GameStartedParameters p;
             p.level = "4";
             p.gameMode = "league";
             p.seed = "77";
             p.eventContextProperties.Set("player_level", int32_t(5));
             M::TrackGameStarted(p);
         }},
        {"game finish",
         [] {
             GameFinishedParameters p;
             p.level = "4";
             p.status = true;
             p.score = 181.5f;
             p.nbStars = 2;
             p.gameEndReason = "win";
             p.eventContextProperties.Set("player_rank", int32_t(3));
             M::TrackGameFinished(p);
         }},
        {"custom QEL event with a context",
         [] {
             // This map ends with the step, while Report stops the worker only after the last
             // step.
             EventContextProperties context{{"reason", std::string("tutorial")}};
             M::TrackCustomQelEvent("tutorial_done", &context);
         }},
        {"custom event to the default destinations",
         [] { M::TrackCustomEvent("pvp_duel_start", std::string("custom")); }},
        {"item transaction",
         [] {
             ItemTransactionParameters p({"Gold Pin", ItemType::soft_currency}, 3,
                                         TransactionType::Out);
             p.unitCost = 25;
             p.balance = 400;
             p.level = "4";
             p.placement = "shop";
             p.eventContextProperties.Set("shop_tab", std::string("balls"));
             M::TrackItemTransaction(p);
         }},
        {"configuration call", [] { M::TrackZoCallEvent(RsConfigStatusOrigin::Engine, "u"); }},
        {"configuration applied",
         [] { M::TrackZoApplyConfigEvent(RsConfigStatusOrigin::Cache, true); }},
        {"configuration status with transport data",
         [] {
             ZantryOrvelInitAnalyticsInfo info;
             info.HttpResponseCode = 200;
             info.DurationInMilliseconds = 12.5;
             info.PayloadSize = 2048;
             // The 500 here differs from the 200 in info, so if the paths disagreed on which of
             // the two to write, the data comparison would show it. dns_ms comes from this map
             // alone.
             const AnalyticsDictionary transport{{"http_response_code", int32_t(500)},
                                                 {"dns_ms", int32_t(4)}};
             M::TrackZoStatusEvent(RsConfigStatusOrigin::Offloading, info, "", &transport);
         }},
        {"performance",
         [] {
             PerformanceMetricsAnalyticsInfo i;
             i.MeasurementContext = "Lane";
             // 30.7f is not exact in binary: a path that widened it to double before printing
             // would write 30.700000762939453 instead of 30.7, and the records would differ. The
             // memory figures below are whole multiples of 1 << 20, which a float holds exactly.
             i.MeasurementDuration = 30.7f;
             i.Fps = FloatMetric(28, 61, 59.4f, 2.2f);
             i.MemoryUsage = FloatMetric(1 << 20, 3 << 20, 2 << 20, 0);
             i.BadFrames = 4;
             M::TrackPerformanceMetrics(i);
         }},
        {"event with data text", [] { M::TrackEvent("level_up", std::string(R"({"lvl":3})")); }},
        {"event without data", [] { M::TrackEvent("menu_opened", std::nullopt); }},
        {"named event with a data map",
         [] {
             const AnalyticsDictionary data{{"network", std::string("max")}};
             M::TrackEvent(QelEventName::fs_shown, &data);
         }},
        {"funnel",
         [] {
             EventContextProperties context{{"entry", std::string("menu")}};
             M::TrackZantryFunnel("onboarding", "first_throw", 2, &context);
         }},
    };
    return *steps;
}

// Values that name one run or one moment (each run makes its own user id); everything else
// must agree.
const std::set<std::string>& RunSpecificKeys() {
    static const auto* keys = new std::set<std::string>{"id",
                                                        "created_at",
                                                        "tracking_id",
                                                        "user_id",
                                                        "game_round_id",
                                                        "local_created_at",
                                                        "loading_time_id"};
    return *keys;
}

// One path in a fresh process state: the two providers built, one instantiated, the
// sequence reported and the records read back from the event files.
class PathRun {
public:
    explicit PathRun(Path path) : world(scope.world) {
        Reset();
        // At this level QelLog::IsDebugEnabled returns true under either implementation, so debug
        // text guarded by it is built in both runs.
        AnalyticsLog::SetLogLevel(AnalyticsLogLevel::DEBUG);
        Utils::EngineThreadExecutor::Initialize();
        ::Engine::Application::SetIdentity("com.example.bowling", "1.2.3", "Bowling", "Example");
        // The default path reads these through its sources, the worker path captures them
        // through its provider on the main thread: both from the same places here.
        auto sources = Testing::FixedSources();
        // These lambdas look the value up when called. Capturing the gaming id here instead would
        // freeze it before the sequence sets it.
        sources.userId = [] { return AnalyticsUserIdHelper::GetUserId(); };
        sources.connectivity = [] { return Core::Utils::DeviceUtils::GetConnectivity(); };
        sources.gamingId = [] { return M::GetGamingId(); };
        ZantryAnalyticsEventParameters::DefaultSources() = sources;
        // A reference, so the assignments below change the shared bindings directly; the local
        // sources above had to be assigned back.
        auto& bindings = ZantryAnalyticsConfig::GetBindings();
        bindings.sdkVersion = [] { return std::string("7.1.0"); };
        bindings.abTestUuids = [] { return std::optional<std::string>("ab-1,ab-2"); };
        bindings.abTestCohortUuids = [] { return std::optional<std::string>("c-1,c-2"); };
        bindings.abTestVersionUuid = [] { return std::optional<std::string>("12"); };
        // An hour outlasts the run, which leaves the writing to the explicit flush in Report and
        // not to a timer tick.
        Tracker::Internal::SetTimerPeriod(std::chrono::hours(1));
        ZantryAnalyticsProvider::Register();
        QelAnalyticsProvider::Register();
        // Both providers are registered by now in either run, so the flag alone tells the runs
        // apart. The first argument is what the test later looks for as mediation.
        M::Instantiate("MaxAds", AnalyticsRefactorRemoteConfig{path == Path::Worker});
    }
    ~PathRun() {
        // Members are destroyed after this body, so scope and world are still alive for the reset
        // and the step.
        Reset();
        world.Step(1);
    }

    std::vector<Json> Report() {
        for (const auto& step : Sequence()) step.report();
        // The worker is stopped before the flush: an event it handed over later would miss the
        // files read below. The default path makes the same calls, so both runs end alike.
        AnalyticsWorker::Instance().Stop();
        Tracker::FlushPendingEvents();
        std::vector<Json> records;
        const std::string folder = world.dataPath() + "/ZantryAnalyticsSDK/";
        // Records come out in file name order, then line order, and the test compares them by
        // position.
        for (const auto& name : FileNames(folder)) {
            const std::string text = ::Engine::File::ReadAllText(folder + name);
            size_t start = 0;
            while (start < text.size()) {
                // The last line may lack its newline: end is then npos, substr stops at the end of
                // the text and start is moved there to finish the loop. A closing newline leaves
                // start at the size, so it adds no empty record.
                const size_t end = text.find('\n', start);
                records.push_back(Json::parse(text.substr(start, end - start)));
                start = end == std::string::npos ? text.size() : end + 1;
            }
        }
        return records;
    }

private:
    // Runs at both ends of a PathRun: on entry for what an earlier test left in the process-wide
    // objects, on exit so that the next path does not inherit this one's.
    static void Reset() {
        AnalyticsWorker::Instance().ResetForTests();
        AnalyticsParametersInjector::Reset();
        AnalyticsContexts::Reset();
        QelAnalyticsProvider::ResetForTests();
        Testing::QelTest::ResetQel();
    }
    static std::vector<std::string> FileNames(const std::string& folder) {
        std::vector<std::string> names;
        // With the error code a missing folder gives no names instead of an exception; the run
        // then returns no records and the test fails on its list of names.
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec))
            names.push_back(e.path().filename().string());
        // Directory iteration has no set order, so without the sort the record order could change
        // from run to run.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must be declared before world: members are initialized in declaration order, and the
    // constructor binds world to scope.world.
    Testing::AnalyticsTestScope scope;
    ::Engine::Testing::TestWorld& world;
};

// The run is torn down before the caller gets the records, so two PathRuns never overlap; the
// records own their JSON and outlive it.
std::vector<Json> RecordsOf(Path path) {
    PathRun run(path);
    return run.Report();
}

// Keeps the order in which the fields were written, as ordered_json does. Anything but an object,
// such as the null that stands in for absent data, gives an empty list.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    if (object.is_object())
        for (const auto& [k, v] : object.items()) keys.push_back(k);
    return keys;
}

// The object with run-specific values blanked and, where `dropNulls`, its null fields left
// out (the worker path writes an unset common field as null, the default path omits it).
Json Comparable(const Json& object, bool dropNulls = false) {
    if (!object.is_object()) return object;
    Json out = Json::object();
    for (const auto& [k, v] : object.items()) {
        // Tested before the blanking, so a null id is dropped rather than starred:
        // {"id":null,"name":"x"} becomes {"name":"x"} with dropNulls and {"id":"*","name":"x"}
        // without.
        if (dropNulls && v.is_null()) continue;
        // Blanked and not removed, so a key that only one path writes still counts as a
        // difference. Only this level is treated; an id inside a nested object keeps its value and
        // has to match.
        out[k] = RunSpecificKeys().count(k) ? Json("*") : v;
    }
    return out;
}

// The common fields as a key-sorted object: the two paths order them differently.
Json CommonFields(const Json& record) {
    const Json fields = Comparable(record, true);
    // Plain nlohmann::json sorts its keys, whereas two ordered_json objects with the same fields
    // in another order compare unequal.
    nlohmann::json sorted = nlohmann::json::object();
    // data and context are compared separately, where their null fields are kept and must agree.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (it.key() != "data" && it.key() != "context") sorted[it.key()] = *it;
    return sorted;
}

// The context without the entry that names the path.
Json ContextOf(const Json& record, int expectedSystemVersion) {
    Json context = Comparable(record.value("context", Json::object()));
    // A record without a context gives 0 here and fails the check. EXPECT is needed because the
    // fatal ASSERT forms work only in functions that return void.
    EXPECT_EQ(context.value("analytics_system_version", 0), expectedSystemVersion);
    context.erase("analytics_system_version");
    return context;
}

TEST(QelPathParityTest, BothPathsWriteTheSameRecordsForOneHubSequence) {
    // The default run is finished and torn down before the worker run starts, as both use the same
    // process-wide state.
    const auto viaDefault = RecordsOf(Path::Default);
    const auto viaWorker = RecordsOf(Path::Worker);
    std::vector<std::string> defaultNames, workerNames;
    for (const auto& r : viaDefault) defaultNames.push_back(r.value("name", "?"));
    for (const auto& r : viaWorker) workerNames.push_back(r.value("name", "?"));
    // Equal name lists also mean equal counts, which the loop needs: it indexes viaWorker by the
    // size of viaDefault. A record without a name appears as "?" and fails against the list below.
    ASSERT_EQ(defaultNames, workerNames);
    // Fifteen steps and fifteen names, but they do not pair off: the second step sets the gaming
    // id, while the second record is app_open.
    ASSERT_EQ(defaultNames,
              (std::vector<std::string>{"app_install", "app_open", "game_start", "game_finish",
                                        "tutorial_done", "pvp_duel_start", "item_transaction",
                                        "rs_config_status", "rs_config_status", "rs_config_status",
                                        "performance_metrics", "level_up", "menu_opened",
                                        "fs_shown", "funnel"}));
    for (size_t i = 0; i < viaDefault.size(); ++i) {
        const Json& d = viaDefault[i];
        const Json& w = viaWorker[i];
        // Labels each failure in this pass with the record, including those raised inside
        // ContextOf.
        SCOPED_TRACE("record " + std::to_string(i) + " (" + defaultNames[i] + ")");
        EXPECT_EQ(d["type"], w["type"]);
        // Checks the field order of data by itself, so a failure lists just the keys; the next
        // check covers the values too.
        EXPECT_EQ(Keys(d.value("data", Json())), Keys(w.value("data", Json())));
        EXPECT_EQ(Comparable(d.value("data", Json())), Comparable(w.value("data", Json())));
        // 1 and 2 are the versions the default and worker paths must write; ContextOf removes the
        // entry afterwards, or the contexts could never be equal.
        EXPECT_EQ(ContextOf(d, 1), ContextOf(w, 2));
        EXPECT_EQ(CommonFields(d), CommonFields(w));
    }
    // The bound common fields and the gaming id set after the launch reach both paths.
    for (const auto* records : {&viaDefault, &viaWorker}) {
        // back and front need at least one record, which the ASSERT on the names has already
        // settled for both lists.
        EXPECT_EQ(records->back().value("mediation", ""), "MaxAds");
        EXPECT_FALSE(records->front().contains("gaming_id"));
        EXPECT_EQ(records->back().value("gaming_id", ""), "gamer-42");
        EXPECT_EQ(records->back().value("zm_version", ""), "7.1.0");
        EXPECT_EQ(records->back().value("ab_test_uuid", ""), "ab-1,ab-2");
    }
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
