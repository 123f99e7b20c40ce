#include "sdk/analytics/hub/AnalyticsEventTimer.h"

#include <gtest/gtest.h>

#include <memory>

#include "sdk/analytics/hub/testing/FakeAnalyticsClock.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;
using Testing::FakeAnalyticsClock;

class EventTimer : public ::testing::Test {
protected:
    void SetUp() override { AnalyticsClock::Set(clock); }
    void TearDown() override { AnalyticsClock::Set(nullptr); }
    std::shared_ptr<FakeAnalyticsClock> clock = std::make_shared<FakeAnalyticsClock>();
    AnalyticsEventTimer timer;
};

TEST_F(EventTimer, MeasuresWholeMillisecondsLessThePauses) {
    EXPECT_EQ(timer.GetDuration(), 0);  // before any stop
    timer.Start();
    clock->Advance(1.5);
    EXPECT_EQ(timer.GetDuration(), 0);  // still before the stop
    timer.Stop();
    EXPECT_EQ(timer.GetDuration(), 1500);

    timer.Start();
    clock->Advance(1.0);
    timer.Pause();
    clock->Advance(2.0);
    timer.Pause();  // a second pause keeps the first pause time
    clock->Advance(3.0);
    timer.Resume();
    timer.Resume();  // resuming while running changes nothing
    clock->Advance(0.25);
    timer.Stop();
    EXPECT_EQ(timer.GetDuration(), 1250);
}

TEST_F(EventTimer, StopWithoutStartIsZeroAndStopWhilePausedCountsTheOpenPause) {
    timer.Stop();
    EXPECT_EQ(timer.GetDuration(), 0);

    timer.Start();
    clock->Advance(1.0);
    timer.Pause();
    clock->Advance(4.0);
    timer.Stop();
    EXPECT_EQ(timer.GetDuration(), 5000);
    EXPECT_EQ(timer.Status(), AnalyticsEventTimer::TimerStatus::Stopped);

    // A restart forgets the earlier measure.
    timer.Start();
    clock->Advance(0.0019);
    timer.Stop();
    EXPECT_EQ(timer.GetDuration(), 1);  // truncated, not rounded
}

TEST_F(EventTimer, AWallClockChangeDuringTheMeasureDoesNotMoveTheDuration) {
    timer.Start();
    clock->Advance(10.0);
    // The device clock goes back an hour (a daylight-saving change or the user).
    clock->SetWallClock(clock->UtcNow().AddHours(-1));
    clock->Advance(5.0);
    timer.Stop();
    EXPECT_EQ(timer.GetDuration(), 15000);

    timer.Start();
    clock->SetWallClock(clock->UtcNow().AddHours(1));
    clock->Advance(2.0);
    timer.Stop();
    EXPECT_EQ(timer.GetDuration(), 2000);
}

}  // namespace
