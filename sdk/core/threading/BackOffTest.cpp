/*
 * Checks the bounds of the random delays, the count of retries and the ways a delay can end. Since
 * the lengths are random, the tests compare them with ranges and not with exact values. Only the
 * last test waits for delays; the others look at the chosen numbers and at the state left behind.
 */
#include "sdk/core/threading/BackOff.h"

#include <gtest/gtest.h>

#include "sdk/core/testing/TaskWaiting.h"

#include "engine/core/Exceptions.h"
#include "engine/sys/CancellationTokenSource.h"

namespace Zantry::Moxel::Core::Threading {
namespace {

using ::Engine::CancellationTokenSource;
using ::Engine::Task;

TEST(BackOffTest, DelaysLieInTheirRanges) {
    struct Row {
        int maxRetries, base, cap;
        std::vector<std::pair<int, int>> ranges;  // per retry, both ends included
    };
    // The last row shows the cap at work: the minimum is 300 / 2 = 150, and the upper ends 300,
    // 600, 1200 and 2400 become 300, 600, 1000 and 1000.
    const Row rows[] = {
        {2, 200, 2000, {{100, 200}, {100, 400}}},
        {3, 0, 100, {{1, 2}, {1, 4}, {1, 8}}},  // the base is raised to 2 ms
        {3, 1, 3, {{1, 2}, {1, 3}, {1, 3}}},    // ... and capped at 3
        {2, 100, 50, {{50, 100}, {50, 100}}},   // a cap below the base becomes the base
        {4, 300, 1000, {{150, 300}, {150, 600}, {150, 1000}, {150, 1000}}},
    };
    CancellationTokenSource cancel;  // ends the started delays
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.maxRetries << ", " << row.base << ", " << row.cap);
        // Repeated with a new instance each time, as a single draw could land in its range by
        // luck.
        for (int sample = 0; sample < 40; ++sample) {
            BackOff backOff(row.maxRetries, row.base, row.cap);
            for (const auto& [low, high] : row.ranges) {
                Task<void> task;
                int delay = 0;
                ASSERT_TRUE(backOff.TryDelay(task, delay, cancel.Token()));
                EXPECT_TRUE(task.IsValid());
                EXPECT_GE(delay, low);
                EXPECT_LE(delay, high);
                EXPECT_EQ(backOff.LastDelayMs(), delay);
            }
            // Each row lists as many ranges as it has retries, so the loop above has used them
            // all.
            EXPECT_TRUE(backOff.IsExhausted());
            EXPECT_EQ(backOff.RetryCount(), row.maxRetries);
        }
    }
    cancel.Cancel();
}

TEST(BackOffTest, NoRetriesIsExhaustedAtOnce) {
    BackOff backOff(0, 200, 2000);
    EXPECT_TRUE(backOff.IsExhausted());
    EXPECT_EQ(backOff.LastDelayMs(), -1);
    Task<void> task;
    int delay = 0;
    EXPECT_FALSE(backOff.TryDelay(task, delay));
    EXPECT_EQ(delay, -1);
    EXPECT_FALSE(task.IsValid());
    const Task<bool> again = backOff.TryDelayAsync();
    // No pumping is needed: the exhausted path returns before the coroutine reaches its first
    // await.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result());
}

TEST(BackOffTest, NegativeRetriesAreRejected) {
    try {
        BackOff backOff(-1, 200, 2000);
        FAIL() << "accepted";
    } catch (const ::Engine::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "maxRetries must be >= 0.");
    }
}

TEST(BackOffTest, TryDelayAsyncWaitsOrSurfacesTheCancellation) {
    // Base and cap of 2 ms give a delay of 1 or 2 ms, short enough to wait for.
    BackOff quick(1, 2, 2);
    const Task<bool> waited = quick.TryDelayAsync();
    ASSERT_TRUE(Testing::WaitPumping(waited));
    EXPECT_TRUE(waited.Result());

    // The shortest possible draw is 30,000 ms, so the delay is still running when the token fires.
    BackOff slow(1, 60'000, 60'000);
    CancellationTokenSource cancel;
    const Task<bool> cancelled = slow.TryDelayAsync(cancel.Token());
    cancel.Cancel();
    ASSERT_TRUE(Testing::WaitPumping(cancelled));
    // The cancellation comes out of the awaited delay, so the caller sees a cancelled task and not
    // a false result.
    EXPECT_TRUE(cancelled.IsCanceled());
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Threading
