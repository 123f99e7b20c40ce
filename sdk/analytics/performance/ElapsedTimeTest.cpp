/*
 * Checks both sources of the app's start moment: the clock-based fallback and the bridge to the
 * Java support class. The fallback runs on local variables that the test moves by hand. The bridge
 * runs in a test scope, first with the class unregistered and then with a fake one, while a
 * reporter collects the message of each failed call.
 */
#include "sdk/analytics/performance/ElapsedTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/android/AndroidTestScope.h"
#include "engine/android/JavaClassDefinition.h"
#include "engine/android/JavaRuntime.h"
#include "sdk/analytics/performance/ElapsedTimeFallback.h"
#include "sdk/analytics/performance/LoadingTimerManager.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;

TEST(ElapsedTimeFallbackClock, StartsAtTheEnginesStartAndKeepsIt) {
    int64_t now = 10'000;
    double realtime = 2.5;
    ElapsedTimeFallback f([&] { return now; }, [&] { return realtime; });
    // 10000 ms less 2.5 s is 7500; moving both clocks afterwards must not change it.
    EXPECT_EQ(f.GetStartTimestamp(), 7'500);
    now += 1000;
    realtime = 99;
    EXPECT_EQ(f.GetStartTimestamp(), 7'500);
    EXPECT_EQ(f.GetTotalNativePauseTime(), 0);

    ElapsedTimeFallback negative([&] { return now; }, [] { return -3.0; });
    EXPECT_EQ(negative.GetStartTimestamp(), now);
}

TEST(ElapsedTimeBridge, ReadsTheSupportClassAndReportsFailedCalls) {
    using namespace Engine::Android;
    AndroidTestScope scope;
    std::vector<std::string> reported;
    auto report = [&](const std::exception& e) { reported.push_back(e.what()); };

    // Not packaged: the platform clock falls back, and a direct call reports and answers -1.
    EXPECT_FALSE(ElapsedTime::IsAvailable());
    LoadingTimerManager::Sources sources;
    sources.now = [] { return int64_t{50'000}; };
    sources.realtimeSinceStartup = [] { return 1.0; };
    // 50000 ms less 1.0 s: with the class unregistered, the chosen clock must be the fallback.
    EXPECT_EQ(LoadingTimerManager::CreatePlatformStartClock(sources)->GetStartTimestamp(), 49'000);
    ElapsedTime missing(report);
    EXPECT_EQ(missing.GetTotalNativePauseTime(), -1);
    EXPECT_EQ(reported.size(), 1u);

    // Captured by reference below, so assigning it later changes what the registered class
    // answers.
    int64_t activityStart = -1;
    JavaRuntime::RegisterClass(
        JavaClassDefinition(ElapsedTime::ClassName)
            .WithStaticMethod("getActivityStartTimestamp",
                              [&](const JavaArgs&) { return JavaValue(activityStart); })
            .WithStaticMethod("getStartTimestamp",
                              [](const JavaArgs&) { return JavaValue(int64_t{1234}); })
            .WithStaticMethod("getTotalNativePauseTime", [](const JavaArgs&) -> JavaValue {
                throw std::runtime_error("no pause record");
            }));
    EXPECT_TRUE(ElapsedTime::IsAvailable());
    ElapsedTime bridge(report);
    EXPECT_EQ(bridge.GetStartTimestamp(), 1234);  // no activity start: the application's
    activityStart = 999;
    EXPECT_EQ(bridge.GetStartTimestamp(), 999);
    EXPECT_EQ(bridge.GetTotalNativePauseTime(), -1);
    // One report from the unregistered class and one from the throwing pause method; the -1
    // activity start is an ordinary return value and adds none.
    EXPECT_EQ(reported.size(), 2u);
    JavaRuntime::UnregisterClass(ElapsedTime::ClassName);
}

}  // namespace
