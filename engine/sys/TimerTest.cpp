/*
 * These tests run real timers on the shared queue and pool and watch them through atomics and
 * completion sources. Waits for something that must happen allow up to 10s, so a slow machine does
 * not fail them, while checks that nothing happens use short sleeps.
 */
#include "engine/sys/Timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/sys/TaskCompletionSource.h"
#include "engine/sys/ThreadPool.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;

TEST(Timer, TicksPeriodicallyOnThePoolUntilDisposed) {
    std::atomic<int> ticks{0};
    std::atomic<bool> onPool{true};
    TaskCompletionSource<void> three;
    Timer timer(
        [&] {
            if (!ThreadPool::IsPoolThread()) onPool = false;
            // Only the third tick completes the source; the timer goes on ticking until Dispose,
            // so the total is read after that.
            if (++ticks == 3) three.TrySetResult();
        },
        0ms, 2ms);
    ASSERT_TRUE(three.GetTask().Wait(10s));
    timer.Dispose();
    const int afterDispose = ticks.load();
    // Ten periods of 2ms, long enough for a tick that wrongly survived to show up.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ticks.load(), afterDispose);  // nothing starts after Dispose returned
    EXPECT_TRUE(onPool.load());
    EXPECT_FALSE(timer.Change(0ms, 1ms));
}

TEST(Timer, OneShotAndChange) {
    std::atomic<int> ticks{0};
    TaskCompletionSource<void> first;
    Timer timer(
        [&] {
            ++ticks;
            first.TrySetResult();
        },
        Timer::Infinite, Timer::Infinite);
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ticks.load(), 0);           // an infinite due time never fires
    ASSERT_TRUE(timer.Change(1ms, 0ms));  // once
    ASSERT_TRUE(first.GetTask().Wait(10s));
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ticks.load(), 1);

    // Stopping with an infinite due time before the first tick: it never comes.
    ASSERT_TRUE(timer.Change(30ms, 0ms));
    // Replaces the 30ms deadline before it is due; the 50ms sleep that follows would outlast it.
    ASSERT_TRUE(timer.Change(Timer::Infinite, Timer::Infinite));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(ticks.load(), 1);
}

TEST(Timer, DisposeWaitsForARunningTickButNotFromInsideOne) {
    std::atomic<bool> entered{false}, finished{false};
    auto timer = std::make_unique<Timer>(
        [&] {
            entered = true;
            std::this_thread::sleep_for(20ms);
            finished = true;
        },
        0ms, Timer::Infinite);
    while (!entered) std::this_thread::yield();
    // The tick has entered but sleeps for 20ms, so finished can be true right after this call only
    // if Dispose waited.
    timer->Dispose();
    EXPECT_TRUE(finished.load());

    TaskCompletionSource<void> done;
    std::unique_ptr<Timer> self;
    // The first tick is due at once and may run before self is assigned; the callback spins on
    // this flag so as not to use an empty pointer.
    std::atomic<bool> armed{false};
    self = std::make_unique<Timer>(
        [&] {
            while (!armed) std::this_thread::yield();
            self->Dispose();  // must not deadlock
            done.TrySetResult();
        },
        0ms, Timer::Infinite);
    armed = true;
    ASSERT_TRUE(done.GetTask().Wait(10s));
}

}  // namespace
