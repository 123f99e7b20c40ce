#include "sdk/analytics/performance/LoadingTimer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace Zantry::Moxel::Internal::Analytics;

// A wall clock the test moves by hand.
struct FakeWallClock {
    int64_t nowMs = 1'700'000'000'000;
    LoadingTimer::Clock Clock() {
        return [this] { return nowMs; };
    }
};

TEST(LoadingTimer, PausesAreLeftOutAndAStopWhilePausedEndsAtThePause) {
    FakeWallClock c;
    LoadingTimer t(c.Clock());
    EXPECT_EQ(t.GetDuration(), -1);
    EXPECT_EQ(t.GetEndTimestamp(), 0);
    c.nowMs += 1000;
    t.Pause();
    c.nowMs += 2000;
    t.Pause();  // a second pause keeps the first start
    t.Unpause();
    c.nowMs += 500;
    EXPECT_EQ(t.Stop(), 1500);

    LoadingTimer paused(c.Clock());
    c.nowMs += 700;
    paused.Pause();
    c.nowMs += 5000;
    EXPECT_EQ(paused.Stop(), 700);
    c.nowMs += 100;
    EXPECT_EQ(paused.Stop(), 700);  // the first end is kept
    paused.Unpause();               // nothing once stopped
    EXPECT_EQ(paused.GetDuration(), 700);
}

}  // namespace
