/*
 * Checks who gets through the barrier and the keyed lock, and when. Tasks that should be blocked
 * are inspected without waiting, while those that should finish are given time through
 * WaitPumping.
 */
#include <gtest/gtest.h>

#include "sdk/core/testing/TaskWaiting.h"

#include "engine/sys/CancellationTokenSource.h"
#include "sdk/core/threading/AsyncBarrier.h"
#include "sdk/core/threading/AsyncKeyedLock.h"

namespace Zantry::Moxel::Core::Threading {
namespace {

using ::Engine::Task;

TEST(AsyncBarrierTest, TheLastArrivalReleasesAllAndTheBarrierServesOnce) {
    AsyncBarrier barrier(3);
    const Task<void> first = barrier.SignalAndWait();
    const Task<void> second = barrier.SignalAndWait();
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    const Task<void> third = barrier.SignalAndWait();
    EXPECT_TRUE(Testing::WaitPumping(first) && first.IsCompletedSuccessfully());
    EXPECT_TRUE(Testing::WaitPumping(second) && second.IsCompletedSuccessfully());
    EXPECT_TRUE(Testing::WaitPumping(third) && third.IsCompletedSuccessfully());

    ::Engine::CancellationTokenSource giveUp;
    // The three arrivals have used the barrier up, so a further one stays blocked and needs its
    // token to end.
    const Task<void> fourth = barrier.SignalAndWait(giveUp.Token());
    EXPECT_FALSE(fourth.IsCompleted());
    giveUp.Cancel();
    EXPECT_TRUE(Testing::WaitPumping(fourth) && fourth.IsCanceled());
}

TEST(AsyncKeyedLockTest, OneHolderPerKeyAndTheEntryGoesWithTheLastRelease) {
    AsyncKeyedLock locks;
    const auto a1 = locks.LockAsync("a");
    ASSERT_TRUE(Testing::WaitPumping(a1));
    const auto b = locks.LockAsync("b");  // another key is free
    ASSERT_TRUE(Testing::WaitPumping(b));
    const auto a2 = locks.LockAsync("a");
    EXPECT_FALSE(a2.IsCompleted());
    // Two entries for three calls: a1 and the waiting a2 share the one for "a".
    EXPECT_EQ(locks.EntryCount(), 2u);

    a1.Result().Dispose();
    ASSERT_TRUE(Testing::WaitPumping(a2));
    EXPECT_EQ(locks.EntryCount(), 2u);  // "a" is held by its waiter now
    // If it counted again, it would give up a2's hold and erase the entry for "a", leaving 1
    // instead of 2.
    a1.Result().Dispose();              // a second dispose of the same hold does nothing
    EXPECT_EQ(locks.EntryCount(), 2u);
    a2.Result().Dispose();
    b.Result().Dispose();
    EXPECT_EQ(locks.EntryCount(), 0u);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Threading
