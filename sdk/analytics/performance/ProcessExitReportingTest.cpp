/*
 * Tests exit reporting at three depths: the aggregator on hand-built records, the reporter and
 * reader inside a test scope with simulated restarts and a stepped clock, and finally real
 * processes that die and start again. For the last, RunProcess starts this same binary with a role
 * and a data folder in environment variables. The child test plays that role and appends the
 * events it sent to events.txt, which ReadEvents hands to the parent for checking.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/android/AndroidRuntime.h"
#include "engine/android/ProcessExitLog.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/ChildProcess.h"
#include "sdk/analytics/performance/ProcessExitAggregator.h"
#include "sdk/analytics/performance/ProcessExitReaderAndroid.h"
#include "sdk/analytics/performance/testing/MemoryTelemetryTestScope.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

// Builds a record with status 9 and an RSS of twice the PSS, so one argument drives both figures.
// The default PSS of 0 keeps both keys out of the payload.
ProcessExitRecord Exit(int64_t ts, int32_t reason, int32_t importance,
                       std::optional<std::string> summary = std::nullopt, int64_t pss = 0) {
    ProcessExitRecord r;
    r.TimestampMs = ts;
    r.Reason = reason;
    r.Status = 9;
    r.Importance = importance;
    r.PssKb = pss;
    r.RssKb = pss * 2;
    r.StateSummary = std::move(summary);
    return r;
}

// Returns the keys in iteration order, so the comparisons in the tests pin the order of the
// payload as well as its content.
std::vector<std::string> Keys(const EventContextProperties& p) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : p) keys.push_back(k);
    return keys;
}

TEST(ProcessExitAggregatorTest, CountsTheNewExitsAndKeepsTheNewestForegroundOne) {
    // The second field is the ad type and the last one the time of the show in ms.
    const std::string ad = "v1|fs|N|812|455|4000";
    // The list is not in time order, so the newest exits can be found only by comparing
    // timestamps, not by position.
    const std::vector<ProcessExitRecord> records = {
        Exit(1000, 3, 100, ad, 900000),                   // at the watermark: old
        Exit(5000, 3, 100, ad, 700000),                   // foreground kill during an ad
        Exit(6000, 3, 100, std::string("junk"), 800000),  // foreground kill, no ad
        Exit(9000, 3, 125, std::nullopt, 999999),         // background kill: never the last
        Exit(7000, 10, 100),                              // foreground other reason
        Exit(3000, 6, 1),                                 // foreground ANR
        Exit(8000, 10, 0),                                // background
    };
    const ProcessExitReport r = ProcessExitAggregator::Aggregate(records, 1000);
    // Seven records, less the one at the watermark of 1000.
    EXPECT_EQ(r.NewRecordCount, 6);
    EXPECT_EQ(r.ForegroundLowMemoryKills, 2);
    EXPECT_EQ(r.ForegroundLowMemoryKillsDuringAd, 1);
    EXPECT_EQ(r.BackgroundLowMemoryKills, 1);
    EXPECT_EQ(r.ForegroundAnrKills, 1);
    // The 900000 belongs to the old exit and the 999999 to a background kill, so the maximum is
    // taken from 700000 and 800000.
    EXPECT_EQ(r.ForegroundLowMemoryPssMaxKb, 800000);
    // This is the background kill: the watermark can lie beyond the last foreground exit, which is
    // at 7000.
    EXPECT_EQ(r.NewestTimestampMs, 9000);
    ASSERT_TRUE(r.HasForegroundExit);
    EXPECT_EQ(r.LastForegroundExit.TimestampMs, 7000);
    // Reasons stand in the order they were first counted, not sorted by number or count, so 10
    // comes before 6.
    EXPECT_EQ(r.ReasonHistogram.ToText(), "3:3 10:2 6:1");
    EXPECT_EQ(r.ForegroundReasonHistogram.ToText(), "3:2 10:1 6:1");
    EXPECT_EQ(r.BackgroundReasonHistogram.ToText(), "3:1 10:1");

    const EventContextProperties p = ProcessExitAggregator::Payload(r);
    // The last foreground exit has a PSS of 0 and no summary, so its PSS and RSS keys and the ad
    // details are missing.
    EXPECT_EQ(Keys(p), (std::vector<std::string>{
                           "exits_total", "fg_lmk", "fg_lmk_ad", "bg_lmk", "fg_anr", "reason_hist",
                           "fg_reason_hist", "bg_reason_hist", "pss_max_fg_kb", "last_fg_reason",
                           "last_fg_status", "last_fg_importance", "last_fg_ad"}));
    EXPECT_EQ(*p.Find("exits_total"), ContextValue(6));
    EXPECT_EQ(*p.Find("pss_max_fg_kb"), ContextValue(int64_t{800000}));
    EXPECT_EQ(*p.Find("last_fg_reason"), ContextValue(10));
    EXPECT_EQ(*p.Find("last_fg_ad"), ContextValue(false));
}

TEST(ProcessExitAggregatorTest, TheImportanceDecidesForegroundAndTheAdIsDecodedFromTheSummary) {
    // Both ends of the range belong to it; the next loop starts with 0 and includes 101, the
    // values just outside.
    for (const int32_t importance : {1, 100})
        EXPECT_TRUE(ProcessExitAggregator::IsForeground(importance));
    for (const int32_t importance : {0, -1, 101, 125, 400})
        EXPECT_FALSE(ProcessExitAggregator::IsForeground(importance));

    const auto p = ProcessExitAggregator::Payload(ProcessExitAggregator::Aggregate(
        {Exit(5000, 3, 100, std::string("v1|rv|Net|812|455|4200"), 700000),
         Exit(5500, 3, 100, std::string("v1|fs|N|812|455|4000"))},
        0));
    // The newest foreground exit is the one reported; its pss and rss show when known.
    EXPECT_EQ(Keys(p),
              (std::vector<std::string>{
                  "exits_total", "fg_lmk", "fg_lmk_ad", "bg_lmk", "fg_anr", "reason_hist",
                  "fg_reason_hist", "pss_max_fg_kb", "last_fg_reason", "last_fg_status",
                  "last_fg_importance", "last_fg_ad", "last_fg_ad_type", "last_fg_ad_network",
                  "last_fg_ad_mem_avail_mb", "last_fg_ad_mem_rss_mb", "last_fg_ad_age_ms"}));
    // Both exits are foreground kills above the watermark of 0. With no background exit,
    // bg_reason_hist is absent from the keys above.
    EXPECT_EQ(*p.Find("reason_hist"), ContextValue(std::string("3:2")));
    EXPECT_EQ(*p.Find("fg_lmk_ad"), ContextValue(2));
    EXPECT_EQ(*p.Find("last_fg_ad_type"), ContextValue(std::string("fs")));
    // The newer exit at 5500 less its show at 4000; the other exit's show time of 4200 plays no
    // part.
    EXPECT_EQ(*p.Find("last_fg_ad_age_ms"), ContextValue(int64_t{1500}));

    // A show after the exit, unknown figures and no network leave their keys out.
    const auto odd = ProcessExitAggregator::Payload(ProcessExitAggregator::Aggregate(
        {Exit(5000, 3, 100, std::string("v1|rv||||9000"), 600)}, 0));
    // Only the PSS of 600 was passed in; Exit doubled it for the RSS.
    EXPECT_EQ(*odd.Find("last_fg_pss_kb"), ContextValue(int64_t{600}));
    EXPECT_EQ(*odd.Find("last_fg_rss_kb"), ContextValue(int64_t{1200}));
    EXPECT_TRUE(odd.Contains("last_fg_ad_type"));
    // The show at 9000 lies after the exit at 5000, so the age would be -4000. The summary still
    // decodes, which is why the ad type is present.
    for (const char* absent : {"last_fg_ad_network", "last_fg_ad_mem_avail_mb",
                               "last_fg_ad_mem_rss_mb", "last_fg_ad_age_ms"})
        EXPECT_FALSE(odd.Contains(absent)) << absent;
}

class ProcessExitReporterTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one gets a scope of its own.
    Testing::MemoryTelemetryTestScope scope;
};

TEST_F(ProcessExitReporterTest, EachExitIsReportedOnceAcrossSessionsAndTheWatermarkOnlyMoves) {
    // Importance 200 makes the last entry a background exit; it still counts in reason_hist and in
    // the total of 3 below.
    const std::vector<ProcessExitRecord> history = {Exit(5000, 3, 100), Exit(3000, 3, 100),
                                                    Exit(2000, 10, 200)};
    EXPECT_TRUE(ProcessExitReporter::ReportNewExits(history));
    ASSERT_EQ(scope.sent.size(), 1u);
    EXPECT_EQ(scope.sent[0].name, "android_process_exit");
    EXPECT_EQ(*scope.sent[0].payload.Find("reason_hist"), ContextValue(std::string("3:2 10:1")));
    // The highest of the three timestamps, stored as decimal text.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(ProcessExitReporter::WatermarkKey), "5000");

    // No timestamp lies above 5000 now, so the call returns before it tracks or stores anything.
    EXPECT_FALSE(ProcessExitReporter::ReportNewExits(history)) << "nothing new";
    EXPECT_FALSE(ProcessExitReporter::ReportNewExits({}));
    EXPECT_EQ(scope.sent.size(), 1u);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(ProcessExitReporter::WatermarkKey), "5000");

    // A watermark that does not read counts as 0: everything is new again.
    for (const char* bad : {"junk", "-5", " 7000", ""}) {
        // Each successful report writes 5000 back, so the unreadable text has to be stored again
        // in every round.
        Engine::PlayerPrefs::SetString(ProcessExitReporter::WatermarkKey, bad);
        EXPECT_TRUE(ProcessExitReporter::ReportNewExits(history)) << bad;
        EXPECT_EQ(*scope.sent.back().payload.Find("exits_total"), ContextValue(3)) << bad;
    }
}

TEST_F(ProcessExitReporterTest, TheReportRunsOnceFiveSecondsOfRealTimeAfterStart) {
    // An earlier run of this install that was killed.
    Engine::Android::AndroidRuntime::SimulateRestart();
    AndroidActivityManager::Internal::Reset();
    LowMemorySessionTracker::Start();
    auto& world = scope.android.world();
    // The delay is 5 seconds: 4.9 stops just short of it, and the further 0.2 brings the total to
    // 5.1.
    world.Advance(4.9f);
    EXPECT_TRUE(scope.Named("android_process_exit").empty());
    world.Advance(0.2f);
    const auto sent = scope.Named("android_process_exit");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0].payload.Find("exits_total"), ContextValue(1));
    EXPECT_EQ(*sent[0].payload.Find("last_fg_reason"),
              ContextValue(Engine::Android::ProcessExitLog::REASON_SIGNALED));
    EXPECT_TRUE(ProcessExitReporter::Internal::HasReported());

    // Never again in this process, even after a stop and a new start.
    LowMemorySessionTracker::Stop();
    // Stopping does not clear the reported flag, so Schedule returns before it starts a routine.
    ProcessExitReporter::Schedule();
    EXPECT_FALSE(ProcessExitReporter::Internal::IsWaiting());
}

TEST_F(ProcessExitReporterTest, AStopBeforeTheWaitEndsCancelsTheReport) {
    Engine::Android::AndroidRuntime::SimulateRestart();
    AndroidActivityManager::Internal::Reset();
    LowMemorySessionTracker::Start();
    scope.android.world().Advance(2.0f);
    LowMemorySessionTracker::Stop();
    // Together with the first 2 seconds this makes 8, well past the delay, so a routine that
    // survived the stop would have sent its event by now.
    scope.android.world().Advance(6.0f);
    EXPECT_TRUE(scope.Named("android_process_exit").empty());
    // The flag is set only after the wait, so a cancelled wait leaves it false and a later start
    // can still report.
    EXPECT_FALSE(ProcessExitReporter::Internal::HasReported());
}

TEST_F(ProcessExitReporterTest, OldPlatformsHaveNoHistoryAndSendNothing) {
    Engine::Android::AndroidRuntime::SimulateRestart();
    AndroidActivityManager::Internal::Reset();
    // One below MinSdk, the highest level at which TryRead must refuse.
    Engine::Android::AndroidSettings::SetSdkInt(29);
    std::vector<ProcessExitRecord> records;
    EXPECT_FALSE(ProcessExitReaderAndroid::TryRead(Engine::Application::identifier(), records));
    EXPECT_TRUE(records.empty());
    // An old platform is an expected case, not an error, so nothing is logged; only an exception
    // during the read warns.
    EXPECT_TRUE(scope.warnings.empty());
}

// The processes of one install, each a fresh program image: a forked copy of this test
// program would share its threads' state, so each child runs this program again with one
// role, in the data folder the test gives.
constexpr const char* kRoleVariable = "MEMORY_TELEMETRY_CHILD_ROLE";
constexpr const char* kDataVariable = "MEMORY_TELEMETRY_CHILD_DATA";

// Runs one role to its end in a child process and returns how that process ended. The 60 is the
// last argument of RunInChild.
Engine::Testing::ChildOutcome RunProcess(const std::string& role, const std::string& data) {
    return Engine::Testing::RunInChild(
        [&](std::string&) {
            // Set inside the child, so the variables pass through exec to the new program while
            // the parent's environment stays as it was.
            setenv(kRoleVariable, role.c_str(), 1);
            setenv(kDataVariable, data.c_str(), 1);
            // The path names the running binary itself. The filter must match the suite and test
            // name of the child test below exactly; after a rename of only one of them the child
            // would run no test and write no events.
            execl("/proc/self/exe", "/proc/self/exe",
                  "--gtest_filter=ProcessExitChildProcess.PlaysTheRoleItWasStartedFor", nullptr);
            // Reached only when execl fails, since on success it does not return.
            throw std::runtime_error("exec failed");
        },
        60);
}

// A missing file reads as empty text, so a child that wrote nothing looks the same as one without
// events.
std::string ReadEvents(const std::string& data) {
    std::ifstream in(std::filesystem::path(data) / "events.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProcessExitChildProcess, PlaysTheRoleItWasStartedFor) {
    const char* role = std::getenv(kRoleVariable);
    const char* data = std::getenv(kDataVariable);
    // An ordinary run of the whole test program sets neither variable and skips this test.
    if (!role || !data) GTEST_SKIP() << "runs only as a child of the kill test";
    Testing::MemoryTelemetryTestScope scope;
    // Set before the runtime registers and the tracker starts, so that they work in the folder the
    // children share and not in the scope's own.
    Engine::Application::SetPersistentDataPath(data);
    Engine::Android::AndroidRuntime::Register();
    AndroidActivityManager::Internal::Reset();
    scope.UseRealSnapshots();
    scope.nowMs = LowMemorySessionTracker::NowUnixMs();
    if (std::string(role) == "kill") {
        LowMemorySessionTracker::Start();
        // If this fails, the test returns and the child exits normally, which the parent notices
        // because it expects a death by signal.
        ASSERT_TRUE(AdMemoryContext::ForShown(AdMemoryFormat::Interstitial, "FakeNetwork"));
        // SIGKILL cannot be caught and leaves no chance to flush, so whatever the next process is
        // to find must be written by now.
        Engine::Android::AndroidRuntime::WaitForPendingWrites();
        raise(SIGKILL);
    }
    LowMemorySessionTracker::Start();
    // Longer than the report delay of 5 seconds, so the routine has run before the events are
    // collected.
    scope.android.world().Advance(5.5f);
    // Append mode keeps the earlier child's lines in front, which lets the parent cut them off by
    // length.
    std::ofstream out(std::filesystem::path(data) / "events.txt", std::ios::app);
    for (const auto& e : scope.Named("android_process_exit")) {
        out << "event";
        for (const auto& [key, value] : e.payload) {
            out << ' ' << key << '=';
            std::visit(
                [&out](const auto& v) {
                    // A monostate has no stream operator, so it is skipped at compile time and
                    // leaves the key with nothing after the equals sign. A bool prints as 1 or 0.
                    if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                        out << v;
                },
                value);
        }
        // One line per event, so the parent can count events by counting newlines.
        out << '\n';
    }
    out.close();
    // The process ends the ordinary way.
    Engine::Application::quitting().InvokeGuarded();
    Engine::Android::AndroidRuntime::WaitForPendingWrites();
    // Puts the scope's own folder back before the scope is destroyed at the end of the test.
    Engine::Application::SetPersistentDataPath(scope.android.dataPath());
}

TEST(ProcessExitKillTest, AKillDuringAnInterstitialIsReportedByTheNextProcessOnce) {
    Engine::Testing::TempDir data;
    const auto killed = RunProcess("kill", data.path());
    // The first child has to die by the signal; a normal exit would mean it never reached the
    // kill.
    EXPECT_FALSE(killed.exited);
    EXPECT_EQ(killed.why, "the child died of signal 9");

    ASSERT_TRUE(RunProcess("report", data.path()).exited);
    const std::string second = ReadEvents(data.path());
    EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 1) << second;
    // The blanks around each field make the match exact: " last_fg_status=9 " does not match a
    // status of 90. The raised signal is reported as reason 2, not as a low-memory kill, hence
    // fg_lmk=0.
    for (const char* field : {" exits_total=1 ", " fg_lmk=0 ", " last_fg_reason=2 ",
                              " last_fg_status=9 ", " last_fg_importance=100 ", " last_fg_ad=1 ",
                              " last_fg_ad_type=fs ", " last_fg_ad_network=FakeNetwork "})
        EXPECT_NE(second.find(field), std::string::npos) << field << " in " << second;

    // The next process does not report the kill again: what it may report is only the
    // second process's own, ordinary end.
    ASSERT_TRUE(RunProcess("report", data.path()).exited);
    // The file only grows, so dropping the length of the earlier text leaves just what the third
    // process added.
    const std::string third = ReadEvents(data.path()).substr(second.size());
    EXPECT_EQ(third.find("last_fg_reason=2"), std::string::npos) << third;
    EXPECT_EQ(third.find("last_fg_ad=1"), std::string::npos) << third;
    // No event at all is accepted here, but if there is one it must cover a single exit.
    if (!third.empty()) {
        EXPECT_NE(third.find(" exits_total=1 "), std::string::npos) << third;
    }
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
