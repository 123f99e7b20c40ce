/*
 * Feeds scripted frame times to the frame counters and the three tracking managers and checks the
 * samples that come out, then checks the device figures and the thermal state. Frames arrive in
 * two ways: stepping the virtual world runs the per-frame routine, while calling Tick on the
 * service hands over one duration directly. The fixture connects process-wide bindings and sinks
 * to its own members and disconnects them at the end, so one test's samples and warnings do not
 * reach another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/android/AndroidTestScope.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "sdk/analytics/performance/FixedPointMetrics.h"
#include "sdk/analytics/performance/FrameCounter.h"
#include "sdk/analytics/performance/FrameCounterService.h"
#include "sdk/analytics/performance/MemoryTelemetryLog.h"
#include "sdk/analytics/performance/PerformanceTrackingManager.h"
#include "sdk/analytics/performance/ThermalStateService.h"
#include "vendor/android-plugins/AndroidPlugins.h"
#include "vendor/android-plugins/ThermalStatePlugin.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Vendor::AndroidPlugins::ThermalStatePlugin;

// A new process for the performance samples: a host for the per-frame routine on the
// world's virtual clock, a pause event, fixed device figures and every sample and warning
// recorded.
class PerformanceTrackingTest : public ::testing::Test {
protected:
    // The bindings are filled before the service is created, so anything it asks of them from then
    // on reaches this fixture's host and pause event.
    PerformanceTrackingTest() {
        Vendor::RegisterAndroidPlugins();
        ThermalStatePlugin::Reset();
        auto& frames = FrameCounterService::Bindings();
        frames.invokeCoroutine = [this](Engine::Routine r) {
            return host->StartCoroutine(std::move(r));
        };
        frames.killCoroutine = [this](const std::shared_ptr<Engine::Coroutine>& c) {
            host->StopCoroutine(c);
        };
        frames.applicationPauseEvent = [this]() -> Engine::Event<bool>& { return pause; };
        auto& device = FixedPointMetrics::Bindings();
        device.batteryLevel = [] { return 0.5f; };
        device.volume = [] { return 70; };
        // Reads the member at each call, so a test can change the total midway.
        device.systemMemorySizeMb = [this] { return totalMb; };
        device.allocatedHeapBytes = [] { return int64_t{256} * 1048576; };
        device.systemMemoryBytes = [] { return int64_t{512} * 1048576; };
        PerformanceTrackingManager::SetSampleSink(
            [this](const PerformanceSample& s) { samples.push_back(s); });
        MemoryTelemetryLog::SetWarningSink(
            [this](const std::string&, const std::string& m) { warnings.push_back(m); });
        service = std::make_shared<FrameCounterService>();
    }
    // The service goes first, while the binding that stops its routine still works. The bindings
    // and sinks are cleared afterwards because their lambdas hold this and would outlive the
    // fixture.
    ~PerformanceTrackingTest() override {
        service->Dispose();
        FrameCounterService::Bindings() = {};
        FixedPointMetrics::Bindings() = {};
        FixedPointMetrics::Internal::RemoveThermalState();
        PerformanceTrackingManager::SetSampleSink(nullptr);
        MemoryTelemetryLog::SetWarningSink(nullptr);
        ThermalStatePlugin::Reset();
    }

    // Declared first, so the Android world exists before the next initializer creates the host
    // object, and is destroyed after the other members.
    Engine::Android::AndroidTestScope android;
    Engine::Component* host = Engine::GameObject::Create("host")->AddComponent<Engine::Component>();
    Engine::Event<bool> pause;
    std::shared_ptr<FrameCounterService> service;
    int32_t totalMb = 2048;
    std::vector<PerformanceSample> samples;
    std::vector<std::string> warnings;
};

TEST_F(PerformanceTrackingTest, FrameTimelineOnTheVirtualClock) {
    // Each row: frames of one duration, then what the 1-second interval has sent so far.
    IntervalBasedPerformanceTrackingManager interval(service, 1.0f);
    EXPECT_EQ(interval.EventContext(), "1 seconds");
    auto& world = android.world();
    // The routine's first step only waits: the first frame counted is the next one.
    struct Row {
        int frames;
        float dt;
        size_t samplesAfter;
    };
    // 0.05 s frames are not bad, 0.06 s are bad but not terrible, 0.2 s and more are both.
    const Row rows[] = {{10, 0.05f, 0}, {5, 0.06f, 0}, {1, 0.25f, 1}, {4, 0.2f, 1}, {1, 0.3f, 2}};
    // The first interval grows to 0.5, 0.8 and then 1.05 s, which passes 1 s and sends. The second
    // reaches 0.8 and then 1.1 s. The 0.05 s overshoot is not carried over, or the second duration
    // would be 1.15.
    for (const auto& row : rows) {
        world.Step(row.frames, row.dt);
        EXPECT_EQ(samples.size(), row.samplesAfter) << row.frames << " x " << row.dt;
    }
    ASSERT_EQ(samples.size(), 2u);
    const PerformanceSample& first = samples[0];
    EXPECT_EQ(first.type, PerformanceTrackingMeasurementType::IntervalBased);
    EXPECT_EQ(first.context, "1 seconds");
    EXPECT_NEAR(first.continuous.Duration, 1.05f, 1e-3);
    // The five 0.06 s frames and the 0.25 s frame are bad; the last of these alone is terrible.
    EXPECT_EQ(first.continuous.BadFrames, 6);
    EXPECT_EQ(first.continuous.TerribleFrames, 1);
    EXPECT_NEAR(first.continuous.MaxFps, 20.0f, 0.05f);
    EXPECT_NEAR(first.continuous.MinFps, 4.0f, 0.05f);
    // The average is frames over time, 16 / 1.05 = 15.24, and not the mean of the per-frame rates,
    // which is 17.96.
    EXPECT_NEAR(first.continuous.AvgFps, 16.0f / 1.05f, 0.05f);
    // Variance is taken over the per-frame rates as the mean of squares minus the squared mean,
    // here about 337.8 - 322.5 = 15.3.
    const double mean = (10 * 20.0 + 5 * (1 / 0.06) + 4.0) / 16;
    const double meanSquare = (10 * 400.0 + 5 * (1 / 0.06) * (1 / 0.06) + 16.0) / 16;
    EXPECT_NEAR(first.continuous.VarFps, meanSquare - mean * mean, 0.1);
    EXPECT_EQ(first.fixed.BatteryLevel, 0.5f);
    // The next interval started from zero.
    EXPECT_EQ(samples[1].continuous.BadFrames, 5);
    EXPECT_EQ(samples[1].continuous.TerribleFrames, 5);
    EXPECT_NEAR(samples[1].continuous.Duration, 1.1f, 1e-3);

    // After a resume the long frame that spans the pause is not counted.
    pause.Invoke(true);
    pause.Invoke(false);
    // If this frame counted, 0.9 + 4 x 0.03 = 1.02 s would already have sent a third sample.
    world.Step(1, 0.9f);
    world.Step(4, 0.03f);
    EXPECT_EQ(samples.size(), 2u);
    // Together with the four frames before, 34 x 0.03 = 1.02 s. After 33 frames the total is 0.99
    // s, so the sample comes with the last step.
    world.Step(30, 0.03f);
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[2].continuous.BadFrames, 0);
    EXPECT_NEAR(samples[2].continuous.Duration, 1.02f, 1e-3);
    interval.Dispose();
    // Disposing of the one registered counter also ends the service's routine.
    EXPECT_FALSE(service->IsRoutineRunning());
}

TEST_F(PerformanceTrackingTest, CounterWithoutFramesReportsZeroRatesAndSkipsEmptyFrames) {
    FrameCounter counter(service);
    counter.Start();
    // None of these durations has a usable rate: zero would divide by zero, and a single NaN or
    // infinity would spoil the sums for good. Snapshots must also avoid dividing by a frame count
    // or duration of zero.
    for (float dt : {0.0f, -0.01f, NAN, INFINITY}) service->Tick(dt);
    const ContinuousMetrics none = counter.GetContinuousMetricsSnapshot();
    for (float figure : {none.Duration, none.MinFps, none.MaxFps, none.AvgFps, none.VarFps})
        EXPECT_EQ(figure, 0.0f);
    service->Tick(0.01f);
    const ContinuousMetrics one = counter.GetContinuousMetricsSnapshot();
    EXPECT_NEAR(one.MinFps, 100.0f, 0.01f);
    EXPECT_NEAR(one.MaxFps, 100.0f, 0.01f);
    // With one frame, the mean of squares equals the squared mean.
    EXPECT_EQ(one.VarFps, 0.0f);
    // Figures stay readable after Stop and are not fed any more.
    counter.Stop();
    service->Tick(0.01f);
    // The tick after Stop would have made this 0.02.
    EXPECT_NEAR(counter.GetContinuousMetricsSnapshot().Duration, 0.01f, 1e-6);
}

// Of the four notifications, one comes before Start and one after Stop, which leaves two.
TEST_F(PerformanceTrackingTest, LowMemoryNotificationsCountOnlyWhileRunning) {
    FrameCounter counter(service);
    Engine::Application::lowMemory().Invoke();
    counter.Start();
    Engine::Application::lowMemory().Invoke();
    Engine::Application::lowMemory().Invoke();
    counter.Stop();
    Engine::Application::lowMemory().Invoke();
    EXPECT_EQ(counter.GetContinuousMetricsSnapshot().LowMemoryWarnings, 2);
}

// The repeated start must not replace the counter: both ticks count, 0.02 + 0.02 = 0.04 s, where a
// fresh counter would show 0.02. The second stop finds the key already erased, so it warns like a
// key that was never opened and sends no sample.
TEST_F(PerformanceTrackingTest, CustomKeysWarnOnDuplicatesAndUnknownKeys) {
    CustomPerformanceTrackingManager custom(service);
    custom.StartTracking("shop");
    service->Tick(0.02f);
    custom.StartTracking("shop");  // keeps the first counter
    service->Tick(0.02f);
    custom.StopTracking("shop");
    custom.StopTracking("shop");
    custom.StopTracking("never");
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"Custom performance key 'shop' already being tracked.",
                                        "Tried to close untracked key: shop",
                                        "Tried to close untracked key: never"}));
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].type, PerformanceTrackingMeasurementType::Custom);
    EXPECT_EQ(samples[0].context, "shop");
    EXPECT_NEAR(samples[0].continuous.Duration, 0.04f, 1e-6);
    // Closing the key also takes its counter off the service.
    EXPECT_EQ(service->RegisteredCount(), 0u);
}

TEST_F(PerformanceTrackingTest, SceneSwitchSendsThePreviousSceneAndKeepsCounting) {
    SceneBasedPerformanceTrackingManager scenes(service);
    scenes.StopSceneTracking();  // never ran: the initial figures
    scenes.StartSceneTracking("Menu");
    service->Tick(0.02f);
    scenes.StartSceneTracking("Match");
    // The switch reuses the running counter and does not register a second one.
    EXPECT_EQ(service->RegisteredCount(), 1u);
    service->Tick(0.04f);
    service->Tick(0.04f);
    scenes.StopSceneTracking();
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].context, "");
    EXPECT_EQ(samples[0].continuous.MinFps, 0.0f);
    EXPECT_EQ(samples[1].context, "Menu");
    EXPECT_NEAR(samples[1].continuous.Duration, 0.02f, 1e-6);
    EXPECT_EQ(samples[2].context, "Match");
    EXPECT_NEAR(samples[2].continuous.Duration, 0.08f, 1e-6);
    EXPECT_EQ(samples[2].type, PerformanceTrackingMeasurementType::SceneBased);
}

// Despite their names, the percent fields hold fractions: 256 of 2048 MB is 0.125 and 512 of 2048
// MB is 0.25.
TEST_F(PerformanceTrackingTest, DeviceFiguresAreFractionsOfTotalMemory) {
    FixedPointMetrics m = FixedPointMetrics::GetSnapshot();
    EXPECT_FLOAT_EQ(m.MemoryUsagePercent, 0.125f);
    EXPECT_FLOAT_EQ(m.SystemMemoryUsagePercent, 0.25f);
    EXPECT_EQ(m.MemoryUsage, int64_t{256} * 1048576);
    EXPECT_EQ(m.SystemMemoryUsage, uint64_t{512} * 1048576);
    EXPECT_EQ(m.BatteryLevel, 0.5f);
    EXPECT_EQ(m.VolumeLevel, 70);
    EXPECT_EQ(m.ThermalState, FixedPointMetrics::ThermalStateDisabled);
    // A total of zero must give 0 and not a division by zero.
    totalMb = 0;  // no total: no percentages
    m = FixedPointMetrics::GetSnapshot();
    EXPECT_EQ(m.MemoryUsagePercent, 0.0f);
    EXPECT_EQ(m.SystemMemoryUsagePercent, 0.0f);
}

TEST_F(PerformanceTrackingTest, ThermalStateDisabledUnsupportedAndScripted) {
    // Switched off, the state reads -3 and the plug-in is not called at all.
    FixedPointMetrics::InitThermalState(false);
    EXPECT_EQ(FixedPointMetrics::GetSnapshot().ThermalState, -3);
    EXPECT_EQ(ThermalStatePlugin::CallCount(), 0);

    ThermalStatePlugin::Script(4);
    FixedPointMetrics::InitThermalState(true);
    EXPECT_EQ(FixedPointMetrics::GetSnapshot().ThermalState, 4);
    EXPECT_EQ(FixedPointMetrics::ThermalService()->GetThermalStateWithDescription().second,
              "CRITICAL");

    // After the first -2 the platform is not asked again.
    ThermalStatePlugin::Script(-2);
    EXPECT_EQ(FixedPointMetrics::GetSnapshot().ThermalState, -2);
    // The platform could now answer 1, but the earlier -2 is kept for as long as this service
    // lives.
    ThermalStatePlugin::Script(1);
    EXPECT_EQ(FixedPointMetrics::GetSnapshot().ThermalState, -2);
    EXPECT_EQ(FixedPointMetrics::GetSnapshot().ThermalState, -2);
    // The count fits the snapshot that saw 4, the description query and the snapshot that got -2;
    // the last two snapshots add no call.
    EXPECT_EQ(ThermalStatePlugin::CallCount(), 3);
}

// The provider remembers the failed construction. Registering the class again does not help this
// instance, which goes on returning -2 without reaching the plug-in, so the call count stays at 0.
TEST_F(PerformanceTrackingTest, AFailingSupportClassCountsAsUnsupported) {
    // Without the plug-in class the bridge fails the construction.
    Engine::Android::JavaRuntime::UnregisterClass(ThermalStatePlugin::ClassName);
    AndroidThermalStateProvider provider;
    EXPECT_EQ(provider.GetThermalState(), -2);
    Vendor::RegisterAndroidPlugins();
    EXPECT_EQ(provider.GetThermalState(), -2);
    EXPECT_EQ(ThermalStatePlugin::CallCount(), 0);
    // Checks that the failure was reported, without fixing the wording.
    ASSERT_FALSE(warnings.empty());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
