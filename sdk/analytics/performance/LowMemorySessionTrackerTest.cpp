/*
 * Drives the tracker through a test scope that supplies its configuration, memory readings and
 * time, and records the keys and events it sends. Tests set a resident size, raise the engine's
 * notification, move time on and then check the flag. The cases cover the switch, the limits on
 * settings, the periodic refresh, recovery against expiry, unreadable sizes and repeated captures.
 * The last one runs the engine's own memory monitor in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/LowMemoryMonitor.h"
#include "sdk/analytics/performance/testing/MemoryTelemetryTestScope.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

class LowMemorySessionTrackerTest : public ::testing::Test {
protected:
    // The settings go in before Start, which is the only place the tracker reads them.
    void StartWith(float interval, float ratio, int64_t windowMs) {
        scope.config.crashKeyRefreshIntervalSeconds = interval;
        scope.config.recoveryDropRatio = ratio;
        scope.config.maxStickyWindowMs = windowMs;
        LowMemorySessionTracker::Start();
    }
    // Changes only what the next reading returns; the tracker notices at its next refresh, capture
    // or notification.
    void Resident(int32_t mbyte) { scope.snapshot.ResidentMbyte = mbyte; }
    // A refresh measures memory and applies the expiry rules straight away, so the flag can be
    // checked without waiting for the interval.
    bool LowAfterRefresh() {
        LowMemorySessionTracker::RefreshCrashKeys();
        return LowMemorySessionTracker::Internal::IsLowMemory();
    }
    Testing::MemoryTelemetryTestScope scope;
};

TEST_F(LowMemorySessionTrackerTest, WithTrackingOffNothingRunsForTheProcess) {
    scope.config.enabled = false;
    LowMemorySessionTracker::Start();
    EXPECT_FALSE(LowMemorySessionTracker::IsEnabled());
    LowMemorySessionTracker::RefreshCrashKeys();
    LowMemorySessionTracker::Capture("fs_trigger");
    Engine::Application::NotifyLowMemory();
    // Time moves on so that a refresh routine or exit report started by mistake would show up in
    // the checks below.
    scope.android.world().Advance(10);
    EXPECT_TRUE(scope.keys.empty());
    EXPECT_TRUE(scope.sent.empty());
    EXPECT_FALSE(ProcessExitReporter::Internal::IsWaiting());
    // A second start in the process does not read the configuration again.
    scope.config.enabled = true;
    // The first start stays in force although tracking was off, so the changed setting has no
    // effect until a Stop or Reset.
    LowMemorySessionTracker::Start();
    EXPECT_FALSE(LowMemorySessionTracker::IsEnabled());
}

TEST_F(LowMemorySessionTrackerTest, ConfiguredValuesOutOfRangeFallBack) {
    struct Case {
        float interval, ratio;
        int64_t window;
        float appliedInterval, appliedRatio;
        int64_t appliedWindow;
    };
    const Case cases[] = {
        {5.0f, 0.1f, 300000, 5.0f, 0.1f, 300000},
        {2.5f, 2.0f, 1000, 2.5f, 1.0f, 1000},
        {0.0f, 0.0f, 0, 5.0f, 0.1f, 300000},
        {-1.0f, -0.5f, -7, 5.0f, 0.1f, 300000},
    };
    for (const Case& c : cases) {
        // Without the reset, the start in the next line would return early and every case would
        // see the first case's settings.
        LowMemorySessionTracker::Internal::Reset();
        StartWith(c.interval, c.ratio, c.window);
        EXPECT_EQ(LowMemorySessionTracker::Internal::AppliedInterval(), c.appliedInterval);
        EXPECT_EQ(LowMemorySessionTracker::Internal::AppliedRatio(), c.appliedRatio);
        EXPECT_EQ(LowMemorySessionTracker::Internal::AppliedWindowMs(), c.appliedWindow);
    }
}

TEST_F(LowMemorySessionTrackerTest, StartSetsTheKeysAndRefreshesThemEveryIntervalOfRealTime) {
    Resident(455);
    StartWith(2.0f, 0.1f, 300000);
    EXPECT_EQ(scope.Key("sys_mem_usage_mbyte"), "455");
    EXPECT_EQ(scope.Key("low_memory"), "false");
    EXPECT_EQ(scope.Key("low_memory_ts"), "0");
    // The scope's list grows with every key written, repeats included, so its size counts
    // refreshes: three entries each.
    const size_t once = scope.keys.size();
    EXPECT_EQ(once, 3u);
    // Real time runs on while the game is paused by a time scale of 0.
    Engine::Time::SetTimeScale(0.0f);
    // Just past the 2 s interval, so exactly one periodic refresh has run and the list holds 6
    // entries.
    scope.android.world().Advance(2.05f);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(scope.keys.size(), 2 * once);
    Resident(-1);
    scope.android.world().Advance(2.0f);
    EXPECT_EQ(scope.Key("sys_mem_usage_mbyte"), "0") << "an unreadable size counts as 0 MB";

    LowMemorySessionTracker::Stop();
    scope.android.world().Advance(6.0f);
    // Start and two periodic refreshes make nine entries; the 6 s after Stop, three intervals
    // long, add none.
    EXPECT_EQ(scope.keys.size(), 3 * once) << "stopped: no more refreshes";
    EXPECT_FALSE(LowMemorySessionTracker::IsEnabled());
}

TEST_F(LowMemorySessionTrackerTest, TheNotificationRaisesTheFlagAndSendsAWarningEvent) {
    Resident(1000);
    StartWith(5.0f, 0.1f, 300000);
    Engine::Application::NotifyLowMemory();
    EXPECT_TRUE(LowMemorySessionTracker::Internal::IsLowMemory());
    const auto warnings = scope.Named("low_memory_warning");
    ASSERT_EQ(warnings.size(), 1u);
    // The payload already carries the raised flag and the notification's time, because both are
    // set before the event is built.
    EXPECT_EQ(warnings[0].payload, (EventContextProperties{{"sys_mem_usage_mbyte", 1000},
                                                           {"low_memory", true},
                                                           {"low_memory_ts", scope.nowMs}}));
    EXPECT_EQ(scope.Key("low_memory"), "true");
    EXPECT_EQ(scope.Key("low_memory_ts"), std::to_string(scope.nowMs));

    // Stopped, the tracker no longer listens.
    LowMemorySessionTracker::Stop();
    // The count below stays at one, so this notification did not reach the tracker.
    Engine::Application::NotifyLowMemory();
    EXPECT_EQ(scope.Named("low_memory_warning").size(), 1u);
}

TEST_F(LowMemorySessionTrackerTest, TheFlagDropsOnceUseFellByTheRatioOrTheWindowPassed) {
    StartWith(5.0f, 0.1f, 300000);
    Resident(1000);
    Engine::Application::NotifyLowMemory();
    const int64_t raisedAt = scope.nowMs;

    struct Step {
        int64_t afterMs;
        int32_t resident;
        bool low;
    };
    // The footprint is 1000 and the ratio 0.1, so the limit is 900. 901 MB is still above it, and
    // 900 shows that reaching the limit exactly is enough.
    const Step steps[] = {
        {1000, 950, true},  // 5 % below the footprint: not yet
        {2000, 901, true},
        {3000, 900, false},  // 10 % below: recovered
    };
    for (const Step& s : steps) {
        scope.nowMs = raisedAt + s.afterMs;
        Resident(s.resident);
        EXPECT_EQ(LowAfterRefresh(), s.low) << s.resident;
    }
    // Dropping the flag leaves the time of the notification in place.
    EXPECT_EQ(LowMemorySessionTracker::Internal::LowMemoryTimestamp(), raisedAt) << "kept";

    // Without recovery the window drops it.
    Resident(1000);
    Engine::Application::NotifyLowMemory();
    const int64_t again = scope.nowMs;
    // Use above the footprint rules out recovery, which leaves the window as the only way to drop
    // the flag.
    Resident(1200);
    // One millisecond short of the window keeps the flag; at exactly 300000 it drops.
    scope.nowMs = again + 299999;
    EXPECT_TRUE(LowAfterRefresh());
    scope.nowMs = again + 300000;
    EXPECT_FALSE(LowAfterRefresh());

    // A ratio of 2 is applied as 1: only 0 MB recovers.
    LowMemorySessionTracker::Internal::Reset();
    StartWith(5.0f, 2.0f, 300000);
    Resident(1000);
    Engine::Application::NotifyLowMemory();
    // With the ratio capped at 1 the limit is (1 - 1) * 1000 = 0 MB, so even 1 MB is too much.
    Resident(1);
    EXPECT_TRUE(LowAfterRefresh());
    // A size of 0 that could be read counts as recovered, unlike the -1 of an unreadable one.
    Resident(0);
    EXPECT_FALSE(LowAfterRefresh());
}

TEST_F(LowMemorySessionTrackerTest, AnUnreadableSizeNeverCountsAsRecoveredOnlyTheWindowDropsIt) {
    StartWith(5.0f, 0.1f, 300000);
    Resident(1000);
    Engine::Application::NotifyLowMemory();
    const int64_t raisedAt = scope.nowMs;
    Resident(-1);
    scope.nowMs = raisedAt + 1000;
    // The key shows 0 MB, far below the limit of 900, yet the flag stays because that 0 is not a
    // real reading.
    EXPECT_TRUE(LowAfterRefresh());
    EXPECT_EQ(scope.Key("sys_mem_usage_mbyte"), "0");
    // The size is still unreadable, so here it is the elapsed window that drops the flag.
    scope.nowMs = raisedAt + 300000;
    EXPECT_FALSE(LowAfterRefresh());
}

TEST_F(LowMemorySessionTrackerTest, AnUnreadableSizeAtTheNotificationWaitsForTheNextReadableOne) {
    StartWith(5.0f, 0.1f, 300000);
    Resident(-1);
    Engine::Application::NotifyLowMemory();
    // No footprint exists yet, so there is nothing to recover from and the flag stays up.
    EXPECT_TRUE(LowAfterRefresh());
    Resident(1000);  // becomes the baseline
    EXPECT_TRUE(LowAfterRefresh());
    // Ten percent below the late baseline of 1000, which proves that the baseline was taken from
    // that reading and not from the notification.
    Resident(900);
    EXPECT_FALSE(LowAfterRefresh());
}

TEST_F(LowMemorySessionTrackerTest, CaptureSendsOneStatusPerSourceAndFrame) {
    StartWith(5.0f, 0.1f, 300000);
    auto& world = scope.android.world();
    LowMemorySessionTracker::Capture("fs_trigger");
    LowMemorySessionTracker::Capture("fs_trigger");
    LowMemorySessionTracker::Capture("fs_load");
    // Moves to a new frame, where a source that was already reported may be reported again.
    world.Step();
    LowMemorySessionTracker::Capture("fs_trigger");
    const auto statuses = scope.Named("memory_status");
    // Four captures give three events: the second one repeats both source and frame.
    ASSERT_EQ(statuses.size(), 3u);
    std::vector<std::string> sources;
    for (const auto& s : statuses) {
        const ContextValue* source = s.payload.Find("source");
        ASSERT_TRUE(source);
        sources.push_back(std::get<std::string>(*source));
        // Three memory values plus the source.
        EXPECT_EQ(s.payload.size(), 4u);
        EXPECT_EQ(*s.payload.Find("sys_mem_usage_mbyte"), ContextValue(455));
        EXPECT_EQ(*s.payload.Find("low_memory"), ContextValue(false));
        EXPECT_EQ(*s.payload.Find("low_memory_ts"), ContextValue(int64_t{0}));
    }
    EXPECT_EQ(sources, (std::vector<std::string>{"fs_trigger", "fs_load", "fs_trigger"}));
}

TEST_F(LowMemorySessionTrackerTest, StopBeforeStartAndASecondStartDoNothing) {
    // Nothing has been started, so this returns at once and must not keep the start below from
    // working.
    LowMemorySessionTracker::Stop();
    LowMemorySessionTracker::Start();
    const size_t keys = scope.keys.size();
    LowMemorySessionTracker::Start();
    // A start that ran again would have written the keys again and made the list longer.
    EXPECT_EQ(scope.keys.size(), keys);
    // Start also schedules the exit report, and Stop cancels it.
    EXPECT_TRUE(ProcessExitReporter::Internal::IsWaiting());
    LowMemorySessionTracker::Stop();
    EXPECT_FALSE(ProcessExitReporter::Internal::IsWaiting());
}

TEST_F(LowMemorySessionTrackerTest, TheEnginesMonitorDeliversTheNotificationOnTheMainThread) {
    // 100 kB of 4 GB is available, about 0.002 percent.
    scope.android.WriteSystemFile("/proc/meminfo", "MemTotal: 4194304 kB\nMemAvailable: 100 kB\n");
    StartWith(5.0f, 0.1f, 300000);
    Engine::LowMemoryMonitor::Settings settings;
    settings.meminfoPath =
        (std::filesystem::path(scope.android.systemRoot()) / "proc/meminfo").string();
    settings.interval = std::chrono::milliseconds(5);
    Engine::LowMemoryMonitor::Start(settings);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The monitor works in real time, so the loop steps the world until the warning arrives and
    // gives up after five seconds instead of hanging.
    while (scope.Named("low_memory_warning").empty() && std::chrono::steady_clock::now() < end) {
        scope.android.world().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A further notification delivered during these 30 steps would raise the count checked below
    // to two.
    scope.android.world().Step(30);
    Engine::LowMemoryMonitor::Stop();
    EXPECT_EQ(scope.Named("low_memory_warning").size(), 1u) << "raised once while it stays low";
    // Once stopped, the monitor leaves no system behind in the player loop.
    EXPECT_FALSE(Engine::PlayerLoop::HasSystem("Engine.LowMemory"));
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
