#include "sdk/analytics/qel/QelAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/qel/AnalyticsContexts.h"
#include "sdk/analytics/qel/AnalyticsParametersInjector.h"
#include "sdk/analytics/qel/AnalyticsWorker.h"
#include "sdk/analytics/qel/PersistableAnalyticsEvent.h"
#include "sdk/analytics/qel/QelTestSupport.h"
#include "sdk/analytics/qel/SharedAnalyticsWiring.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

int ThreadsNamed(const std::string& name) {
    int n = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string text;
        std::getline(comm, text);
        n += text == name ? 1 : 0;
    }
    return n;
}

// Fixed answers; the connectivity can be changed between reports.
class FakeParameters final : public IAnalyticsParametersProvider {
public:
    Text GetZantryMoxelVersion() override { return std::string("9.9.9"); }
    Text GetZOSegmentationUuid() override { return Id("seg"); }
    Text GetZOAbTestUuids() override { return Id("ab"); }
    Text GetZOAbTestCohortUuids() override { return Id("cohort"); }
    Text GetZOAbTestTreatmentUuids() override { return Id("treat"); }
    Text GetZOAbTestVersionUuid() override { return Id("ver"); }
    Text GetConnectivity() override {
        std::lock_guard<std::mutex> lock(mutex);
        return connectivity;
    }
    Text GetOperatingSystemVersion() override { return std::string("os"); }
    Text GetDeviceModel() override { return std::string("model"); }
    Text GetManufacturer() override { return std::string("maker"); }
    Text GetLocale() override { return std::string("fr_FR"); }
    Text GetScreenResolution() override { return std::string("1x1"); }
    Text GetInstallStore() override { return std::string("store"); }
    Text GetAnalyticsUserId() override { return std::string("user-main"); }
    Text GetAnalyticsGamingId() override { return std::string(); }
    QelSessionInfo GetCurrentQelSessionInfo() override { return {"session-1", 5, 2}; }
    std::shared_ptr<QelEventBasicParameters> NewQelEventBasicParameters() override {
        return std::make_shared<ZantryAnalyticsEventParameters>(Testing::FixedSources());
    }
    bool IsLocalTimestampEnabled() override { return true; }

    Text Id(const std::string& stem) {
        std::lock_guard<std::mutex> lock(mutex);
        return stem + "-" + std::to_string(generation);
    }
    std::mutex mutex;
    std::string connectivity = "Wifi";
    int generation = 1;
};

// Keeps the JSON of every record; fails on events named "boom".
class RecordingPersister final : public IAnalyticsEventPersister {
public:
    void Initialize(const std::string&) override {}
    void PersistEvent(const PersistableAnalyticsEvent& event) override {
        if (event.Name() == "boom") throw std::runtime_error("disk on fire");
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(Json::parse(event.ToJson()));
    }
    std::vector<Json> Lines() {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }
    std::mutex mutex;
    std::vector<Json> lines;
};

class RecordingDebugger final : public IQelDebuggerAnalyticsLogger {
public:
    void Initialize() override {}
    void LogEventPersisted(const AnalyticsEvent&) override { ++persisted; }
    void LogWorkerFailedToHandleEvent(const AnalyticsEvent& e, const std::exception* ex) override {
        std::lock_guard<std::mutex> lock(mutex);
        failures.push_back(e.EventName + ": " + (ex ? ex->what() : "?"));
    }
    std::atomic<int> persisted{0};
    std::mutex mutex;
    std::vector<std::string> failures;
};

class QelWorkerPathTest : public Testing::QelTest {
protected:
    QelWorkerPathTest() { Clear(); }
    ~QelWorkerPathTest() override { Clear(); }
    static void Clear() {
        AnalyticsWorker::Instance().ResetForTests();
        AnalyticsParametersInjector::Reset();
        AnalyticsContexts::Reset();
        QelAnalyticsProvider::ResetForTests();
    }

    std::unique_ptr<QelAnalyticsProvider> MakeProvider(bool useZantryAnalytics = true) {
        ZantryAnalyticsParameters p;
        p.UseZantryAnalytics = useZantryAnalytics;
        p.UseZantryOrvel = true;
        return std::make_unique<QelAnalyticsProvider>(
            p, parameters, std::make_shared<SharedAnalyticsInitializer>(), persister,
            std::make_shared<SharedAnalyticsNewEventListener>(), debugger);
    }
    // Waits until the worker has written `n` records.
    std::vector<Json> WaitForLines(size_t n) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (persister->Lines().size() < n && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(5ms);
        return persister->Lines();
    }

    std::shared_ptr<FakeParameters> parameters = std::make_shared<FakeParameters>();
    std::shared_ptr<RecordingPersister> persister = std::make_shared<RecordingPersister>();
    std::shared_ptr<RecordingDebugger> debugger = std::make_shared<RecordingDebugger>();
};

TEST_F(QelWorkerPathTest, TheBacklogIsWrittenFirstInOrderWithTheValuesOfReportTime) {
    auto provider = MakeProvider();
    EXPECT_EQ(ThreadsNamed(AnalyticsWorker::kThreadName), 0);
    AnalyticsManager::TrackCustomQelEvent("early_one", nullptr);
    {
        std::lock_guard<std::mutex> lock(parameters->mutex);
        parameters->connectivity = "Offline";
    }
    AnalyticsManager::TrackCustomQelEvent("early_two", nullptr);
    EXPECT_TRUE(persister->Lines().empty());

    provider->Instantiate("");
    EXPECT_EQ(ThreadsNamed(AnalyticsWorker::kThreadName), 1);
    AnalyticsWorker::Instance().Start();
    EXPECT_EQ(ThreadsNamed(AnalyticsWorker::kThreadName), 1) << "a second Start made a thread";
    AnalyticsManager::TrackCustomQelEvent("late", nullptr);

    const auto lines = WaitForLines(3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "early_one");
    EXPECT_EQ(lines[0]["connectivity"], "Wifi");
    EXPECT_EQ(lines[1]["name"], "early_two");
    EXPECT_EQ(lines[1]["connectivity"], "Offline");
    EXPECT_EQ(lines[2]["name"], "late");
    // The injected common fields, in this path's key order.
    const Json& r = lines[2];
    EXPECT_EQ(r["zm_version"], "9.9.9");
    EXPECT_EQ(r["mediation"], "maxads");
    EXPECT_EQ(r["ab_test_uuid"], "ab-1");
    EXPECT_EQ(r["user_id"], "user-main");
    EXPECT_EQ(r["session_id"], "session-1");
    EXPECT_FALSE(r.contains("gaming_id"));
    std::vector<std::string> keys;
    for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
    ASSERT_GE(keys.size(), 8u);
    EXPECT_EQ((std::vector<std::string>(keys.begin(), keys.begin() + 8)),
              (std::vector<std::string>{"id", "type", "created_at", "tracking_id", "session_id",
                                        "session_length", "session_count", "name"}));
    EXPECT_EQ(keys.back(), "context");
    EXPECT_TRUE(r["context"].contains("local_created_at"));
    EXPECT_EQ(r["context"]["analytics_system_version"], 2);
}

TEST_F(QelWorkerPathTest, AFailingEventCostsOnlyItselfAndReachesTheDebuggerRecord) {
    auto provider = MakeProvider();
    provider->Instantiate("fake");
    AnalyticsManager::TrackCustomQelEvent("before", nullptr);
    AnalyticsManager::TrackCustomQelEvent("boom", nullptr);
    AnalyticsManager::TrackCustomQelEvent("after", nullptr);
    const auto lines = WaitForLines(2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "before");
    EXPECT_EQ(lines[1]["name"], "after");
    EXPECT_EQ(lines[1]["mediation"], "fake");
    std::lock_guard<std::mutex> lock(debugger->mutex);
    EXPECT_EQ(debugger->failures, std::vector<std::string>{"boom: disk on fire"});
}

TEST_F(QelWorkerPathTest, CustomEventsForOtherDestinationsAndDeactivatedPathsWriteNothing) {
    auto provider = MakeProvider();
    provider->Instantiate("");
    AnalyticsManager::TrackCustomEvent("for_ga", std::nullopt,
                                      std::vector<AnalyticsProvider>{AnalyticsProvider::GameAnalytics});
    AnalyticsManager::TrackCustomQelEvent("for_qel", nullptr);
    provider->Deactivate();
    EXPECT_FALSE(provider->IsEventsRegistered());
    AnalyticsManager::TrackCustomQelEvent("after_deactivation", nullptr);
    AnalyticsWorker::Instance().Stop();
    const auto lines = persister->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "for_qel");
}

TEST_F(QelWorkerPathTest, ARefreshAndAMediationChangeShowInLaterRecordsWhileTheWorkerRuns) {
    auto provider = MakeProvider();
    provider->Instantiate("");
    // The main thread keeps refreshing while the worker builds records.
    for (int i = 0; i < 50; ++i) {
        {
            std::lock_guard<std::mutex> lock(parameters->mutex);
            parameters->generation = i + 2;
        }
        AnalyticsParametersInjector::RefreshZantryOrvelParameters();
        provider->UpdateMediation("m" + std::to_string(i));
        AnalyticsContexts::AddGlobal("round", int32_t(i));
        AnalyticsManager::TrackCustomQelEvent("tick", nullptr);
    }
    AnalyticsWorker::Instance().Stop();
    const auto lines = persister->Lines();
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.back()["ab_test_uuid"], "ab-51");
    EXPECT_EQ(lines.back()["mediation"], "m49");
    EXPECT_EQ(lines.back()["context"]["round"], 49);
}

TEST_F(QelWorkerPathTest, ShutdownWritesTheBacklogAndJoinsTheThread) {
    auto provider = MakeProvider();
    for (int i = 0; i < 100; ++i) AnalyticsManager::TrackCustomQelEvent("queued", nullptr);
    provider->Instantiate("");
    AnalyticsWorker::Instance().Shutdown(5s);
    EXPECT_FALSE(AnalyticsWorker::Instance().IsRunning());
    EXPECT_EQ(ThreadsNamed(AnalyticsWorker::kThreadName), 0);
    EXPECT_EQ(persister->Lines().size(), 100u);
}

TEST_F(QelWorkerPathTest, WithoutQelAnalyticsNothingIsSubscribedOrStarted) {
    auto provider = MakeProvider(false);
    EXPECT_FALSE(provider->IsEventsRegistered());
    provider->Instantiate("");
    EXPECT_FALSE(AnalyticsWorker::Instance().IsRunning());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
