/*
 * Checks the manager's arithmetic with a hand-moved wall clock, a fixed platform start and a
 * settable engine time, so each expected duration is exact. Every test builds a manager through
 * the fixture, moves the clock between starts and stops, and compares raw with real durations.
 */
#include "sdk/analytics/performance/LoadingTimerManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

using namespace Zantry::Moxel::Internal::Analytics;

// A wall clock the test moves by hand.
struct FakeWallClock {
    int64_t nowMs = 1'700'000'000'000;
    LoadingTimer::Clock Clock() {
        // The returned clock reads this object on each call, so the object must outlive the timers
        // that hold the clock and must not move.
        return [this] { return nowMs; };
    }
};

// Plays the platform's start clock with set answers; a start of -1 means the platform cannot tell.
struct FixedStart final : IElapsedTime {
    int64_t start;
    int64_t pause;
    FixedStart(int64_t s, int64_t p) : start(s), pause(p) {}
    int64_t GetStartTimestamp() override { return start; }
    int64_t GetTotalNativePauseTime() override { return pause; }
};

class Manager : public ::testing::Test {
protected:
    LoadingTimerManager Make(int64_t nativeStart, int64_t nativePause, double realtime = 0.0) {
        LoadingTimerManager::Sources s;
        s.now = clock.Clock();
        // Read from the fixture at call time, so a test could change the engine time after the
        // manager is made.
        s.realtimeSinceStartup = [this] { return realtimeSeconds; };
        s.startClock = std::make_shared<FixedStart>(nativeStart, nativePause);
        realtimeSeconds = realtime;
        return LoadingTimerManager(s);
    }
    FakeWallClock clock;
    double realtimeSeconds = 0.0;
};

TEST_F(Manager, GlobalTimeLeavesOutTheNativePauseAndPromptsInsideIt) {
    // The app started 4000 ms before the manager exists; with 1200 and 800 ms more, the raw global
    // time is 6000.
    const int64_t appStart = clock.nowMs - 4000;
    auto m = Make(appStart, 300);
    EXPECT_EQ(m.GetSessionId(), appStart);
    EXPECT_EQ(m.GetRealGlobalLoadingTimeDuration(), -1);  // still running

    m.StartPrivacyScreenDisplayingTimer();
    clock.nowMs += 1200;
    m.StopPrivacyScreenDisplayingTimer();
    m.StartAttDisplayingTimer();  // started, never stopped: not taken out
    clock.nowMs += 800;
    m.StopGlobalLoadingTimer();

    EXPECT_EQ(m.GetGlobalLoadingTimeDuration(), 6000);
    EXPECT_EQ(m.GetRealGlobalLoadingTimeDuration(), 6000 - 300 - 1200);
    EXPECT_TRUE(m.IsGlobalLoadingTimerStopped());
}

TEST_F(Manager, WithoutANativeStartTheGlobalTimeRunsFromCreationWithNoNativePause) {
    // The native pause of 5000 must be ignored here: subtracting it would turn 2500 into -2500.
    auto m = Make(-1, 5000);
    clock.nowMs += 2500;
    m.StopGlobalLoadingTimer();
    EXPECT_EQ(m.GetRealGlobalLoadingTimeDuration(), 2500);
}

TEST_F(Manager, APromptOutsideTheMeasuredSpanIsNotTakenOut) {
    auto m = Make(clock.nowMs, 0);
    m.StartPrivacyScreenDisplayingTimer();  // starts before the SDK timer
    clock.nowMs += 100;
    m.StartZantryMoxelSDKLoadingTimer();
    clock.nowMs += 400;
    // The prompt ran from 0 to 500 and the SDK timer runs from 100 to 1500, so they share 400 ms.
    // The prompt started first, so nothing is taken out and both durations are 1400.
    m.StopPrivacyScreenDisplayingTimer();
    clock.nowMs += 1000;
    m.StopZantryMoxelSDKLoadingTimer();
    EXPECT_EQ(m.GetZantryMoxelSDKLoadingTimeDuration(), 1400);
    EXPECT_EQ(m.GetZantryMoxelSDKRealLoadingTimeDuration(), 1400);

    // The privacy flow wraps the same screen: taken out there.
    auto flow = Make(clock.nowMs, 0);
    flow.StartPrivacyFlowTimer();
    clock.nowMs += 10;
    flow.StartPrivacyFlowTimer();  // a second start keeps the first moment
    flow.StartPrivacyScreenDisplayingTimer();
    clock.nowMs += 300;
    flow.StopPrivacyScreenDisplayingTimer();
    clock.nowMs += 90;
    flow.StopPrivacyFlowTimer();
    // The flow lasts 10 + 300 + 90 = 400 from its first start; had the second start counted, it
    // would be 390.
    EXPECT_EQ(flow.GetPrivacyFlowLoadingTime(), 400 - 300);
}

TEST_F(Manager, MissingTimersAnswerZeroAndMinusOneAndIgnoreStops) {
    auto m = Make(clock.nowMs, 0);
    m.StopPrivacyFlowTimer();
    m.StopZantryMoxelSDKLoadingTimer();
    m.StopAttDisplayingTimer();
    EXPECT_EQ(m.GetPrivacyFlowLoadingTimeStartTimestamp(), 0);
    EXPECT_EQ(m.GetPrivacyFlowLoadingTimeEndTimestamp(), 0);
    EXPECT_EQ(m.GetPrivacyFlowLoadingTime(), -1);
    EXPECT_EQ(m.GetZantryMoxelSDKRealLoadingTimeDuration(), -1);
    EXPECT_EQ(m.GetAttDisplayingTimeDuration(), -1);
    EXPECT_EQ(m.GetPrivacyScreenDisplayingTimeDuration(), -1);
}

TEST_F(Manager, PauseLeavesBackgroundTimeOutOfEveryTimerButTheEngines) {
    auto m = Make(clock.nowMs, 0, 1.5);
    m.StartZantryMoxelSDKLoadingTimer();
    clock.nowMs += 1000;
    m.Pause();
    clock.nowMs += 2000;
    m.Unpause();
    clock.nowMs += 1000;
    m.StopZantryMoxelSDKLoadingTimer();
    m.StopGlobalLoadingTimer();
    // Of the 4000 ms that passed, the 2000 between Pause and Unpause are left out.
    EXPECT_EQ(m.GetZantryMoxelSDKLoadingTimeDuration(), 2000);
    EXPECT_EQ(m.GetGlobalLoadingTimeDuration(), 2000);

    // The engine timer ends where the engine started: now less its real time since start-up.
    m.StopEngineLoadingTimer();
    EXPECT_EQ(m.GetEngineLoadingTimeEndTimestamp(), clock.nowMs - 1500);
    // The engine timer was not paused, so its span is the full 4000 ms less the 1500 since the
    // engine started.
    EXPECT_EQ(m.GetEngineLoadingTimeDuration(), 4000 - 1500);
}

}  // namespace
