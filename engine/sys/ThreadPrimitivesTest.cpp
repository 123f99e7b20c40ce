/*
 * Tests the pool, the blocking queue and the asynchronous semaphore under real threads. Most
 * checks compare a total with its closed form, so a lost or repeated item shows up as a wrong
 * number. Threads are joined, or their items counted through a queue, before the totals are read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <numeric>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/sys/AsyncSemaphore.h"
#include "engine/sys/BlockingQueue.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/TaskCompletionSource.h"
#include "engine/sys/Tasks.h"
#include "engine/sys/ThreadPool.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;

TEST(ThreadPool, RunsEveryItemAndSurvivesThrowingOnes) {
    std::atomic<int> sum{0};
    BlockingQueue<int> done;
    ThreadPool pool(4);  // declared last: its workers are joined before the rest goes
    EXPECT_EQ(pool.threadCount(), 4u);
    for (int i = 1; i <= 100; ++i)
        pool.Post([i, &sum, &done] {
            // Every tenth item throws, but reports to done first, so the loop below can still
            // count all 100.
            if (i % 10 == 0) {
                done.Add(i);
                throw std::runtime_error("work item");
            }
            // Added before reporting, so once 100 reports are taken the sum is final.
            sum += i;
            done.Add(i);
        });
    for (int i = 0; i < 100; ++i) {
        int v;
        ASSERT_TRUE(done.TryTake(v, 10s));
    }
    // 1 to 100 add up to 5050; the throwing items 10, 20 to 100 make up 550 of that, leaving 4500.
    EXPECT_EQ(sum.load(), 5050 - 550);
    EXPECT_GE(ThreadPool::Shared().threadCount(), 2u);
}

TEST(BlockingQueue, FifoAcrossThreadsAndCompleteAdding) {
    BlockingQueue<int> q;
    std::vector<int> got;
    std::thread consumer([&] {
        int v;
        while (q.TryTake(v, -1ms)) got.push_back(v);
    });
    for (int i = 0; i < 1000; ++i) q.Add(i);
    // Ends the consumer's loop: its wait of -1ms has no time limit, and TryTake returns false only
    // once adding is complete and the queue is empty.
    q.CompleteAdding();
    consumer.join();
    std::vector<int> expected(1000);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(q.IsCompleted());
    EXPECT_FALSE(q.TryAdd(1));
    EXPECT_THROW(q.Add(1), InvalidOperationException);
    EXPECT_THROW(q.Take(), InvalidOperationException);

    BlockingQueue<int> empty;
    int v;
    EXPECT_FALSE(empty.TryTake(v, 5ms));
}

TEST(BlockingQueue, ManyProducersAndConsumersLoseNothing) {
    BlockingQueue<int> q;
    std::atomic<long> total{0};
    std::vector<std::thread> consumers, producers;
    for (int c = 0; c < 3; ++c)
        consumers.emplace_back([&] {
            int v;
            while (q.TryTake(v, -1ms)) total += v;
        });
    for (int p = 0; p < 4; ++p)
        producers.emplace_back([&] {
            for (int i = 1; i <= 500; ++i) q.Add(i);
        });
    // Producers must finish before CompleteAdding, because a later Add would throw.
    for (auto& t : producers) t.join();
    q.CompleteAdding();
    for (auto& t : consumers) t.join();
    // Each producer adds 500 * 501 / 2 = 125250, so four of them give 501000.
    EXPECT_EQ(total.load(), 4L * 500 * 501 / 2);
}

TEST(AsyncSemaphore, ServesWaitersInOrderAndHonoursTheMaximum) {
    // Starts with one free slot and a maximum of two. The first wait takes the slot and the next
    // two queue up.
    AsyncSemaphore sem(1, 2);
    auto first = sem.WaitAsync();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    auto second = sem.WaitAsync();
    auto third = sem.WaitAsync();
    EXPECT_FALSE(second.IsCompleted());
    // Release returns the count before the call. The slot goes straight to second, so the count
    // stays 0.
    EXPECT_EQ(sem.Release(), 0);
    ASSERT_TRUE(second.Wait(10s));
    EXPECT_FALSE(third.IsCompleted());
    sem.Release();
    ASSERT_TRUE(third.Wait(10s));
    EXPECT_EQ(sem.CurrentCount(), 0);
    // Nobody is waiting now, so the count rises to its maximum of 2; one more release throws and
    // leaves it there.
    sem.Release(2);
    EXPECT_THROW(sem.Release(), InvalidOperationException);
    EXPECT_EQ(sem.CurrentCount(), 2);
}

TEST(AsyncSemaphore, CancelledWaiterTakesNoSlot) {
    AsyncSemaphore sem(0);
    CancellationTokenSource cts;
    auto cancelled = sem.WaitAsync(cts.Token());
    auto next = sem.WaitAsync();
    cts.Cancel();
    ASSERT_TRUE(cancelled.Wait(10s));
    EXPECT_TRUE(cancelled.IsCanceled());
    // The cancelled waiter was first in line, yet this single slot must reach next and leave the
    // count at 0.
    sem.Release();
    ASSERT_TRUE(next.Wait(10s));
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_EQ(sem.CurrentCount(), 0);
    EXPECT_FALSE(sem.Wait(5ms));
}

TEST(AsyncSemaphore, GuardsACriticalSectionUnderContention) {
    AsyncSemaphore sem(1, 1);
    int counter = 0;  // plain int: only safe if the semaphore excludes
    std::atomic<int> inside{0}, maxInside{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                ASSERT_TRUE(sem.Wait());
                const int now = ++inside;
                int seen = maxInside.load();
                // Raises the maximum without a lock: a failed exchange reloads seen, and the loop
                // ends once now is stored or is no longer larger.
                while (now > seen && !maxInside.compare_exchange_weak(seen, now)) {
                }
                ++counter;
                // Lowered before the release; otherwise the next holder could enter first and
                // count two threads inside.
                --inside;
                sem.Release();
            }
        });
    // Async waiters mixed in from the pool.
    std::vector<Task<void>> asyncWork;
    // Each continuation owns the slot its wait obtained and must release it, or the remaining
    // waiters would never get in.
    for (int i = 0; i < 50; ++i)
        asyncWork.push_back(sem.WaitAsync().Then([&](const Task<void>&) {
            ++counter;
            sem.Release();
        }));
    for (auto& t : threads) t.join();
    ASSERT_TRUE(
        Tasks::WhenAll(std::vector<TaskBase>(asyncWork.begin(), asyncWork.end())).Wait(10s));
    // 1200 increments from the threads and 50 from the pool make 1250; a lost update to the plain
    // int would give less.
    EXPECT_EQ(counter, 6 * 200 + 50);
    EXPECT_EQ(maxInside.load(), 1);
}

}  // namespace
