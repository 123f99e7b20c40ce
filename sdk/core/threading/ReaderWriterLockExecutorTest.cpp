/*
 * Drives an executor that runs task-returning actions under a shared read or exclusive write lock,
 * from admission through cancellation to shutdown and disposal. The tests park actions on a Gate,
 * whose task stays open until the test completes it, so the lock can be inspected between steps.
 * Progress comes from pumping the main-thread queue while waiting. Refusals and failures are read
 * from the returned task and compared by message text.
 */
#include "sdk/core/threading/ReaderWriterLockExecutor.h"

#include <gtest/gtest.h>

#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/testing/TaskWaiting.h"

namespace Zantry::Moxel::Core::Threading {
namespace {

using ::Engine::CancellationToken;
using ::Engine::Task;
using ::Engine::TaskCompletionSource;
using Testing::WaitPumping;
using Executor = ReaderWriterLockExecutor;

// An action that reports when it starts and then holds until opened.
struct Gate {
    TaskCompletionSource<void> open;
    // Atomic because the action may run on another thread than the test that polls it.
    std::atomic<bool> started{false};
    CancellationToken token;
    // The action captures this, so the Gate must outlive the operation that runs it.
    Executor::Action<void> Action() {
        return [this](CancellationToken t) {
            // Stored before started is set, so a thread that sees started as true can also read
            // the token.
            token = t;
            started = true;
            return open.GetTask();
        };
    }
};

// Waits for a state that has no task of its own, such as a Gate having started. Returns false
// after about ten seconds instead of hanging the test run.
template <class Pred>
bool PumpUntil(Pred pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pred() && std::chrono::steady_clock::now() < end) {
        ::Engine::MainThreadContext::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, so a condition that came true during the last sleep still counts although
    // the deadline has passed.
    return pred();
}

// Turns a task's stored exception into its message; the empty text is returned when ThrowIfFailed
// does not throw.
std::string FailureText(const ::Engine::TaskBase& task) {
    try {
        task.ThrowIfFailed();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// The two awaits give the coroutine chances to resume on another thread before it nests a call.
// The token of the outer action is handed on to that call.
Task<std::string> HopThenNest(Executor& executor, CancellationToken token) {
    co_await ::Engine::Tasks::Run([] {});
    co_await ::Engine::Tasks::Delay(std::chrono::milliseconds(1));
    // The empty second argument leaves out the scope factory and false asks for no offload; both
    // are spelled out to reach the token parameter.
    const Task<void> nested = executor.ExecuteWriteAsync<void>(
        [](CancellationToken) { return ::Engine::Tasks::CompletedTask(); }, {}, false, token);
    // The caller below runs this under a read lock. A nested write that queued instead of being
    // refused would wait for that read to end, while the read waits here.
    nested.Wait();
    co_return FailureText(nested);
}

class ReaderWriterLockExecutorTest : public ::testing::Test {
protected:
    Testing::SdkCoreTestEnvironment env;
};

TEST_F(ReaderWriterLockExecutorTest, ReadersOverlapAndAWaitingWriterHoldsNewReadersBack) {
    Executor executor("Store", false);
    Gate read1, read2, write, read3;
    const auto r1 = executor.ExecuteReadAsync<void>(read1.Action());
    const auto r2 = executor.ExecuteReadAsync<void>(read2.Action());
    // Nothing is pumped before this check: with the lock free, each action is expected to have
    // started by the time its call returns.
    EXPECT_TRUE(read1.started && read2.started);

    // The order of these two calls matters. Only readers hold the lock, so read3 could share it;
    // it has to wait because the writer was queued first.
    const auto w = executor.ExecuteWriteAsync<void>(write.Action());
    const auto r3 = executor.ExecuteReadAsync<void>(read3.Action());
    read1.open.SetResult();
    ASSERT_TRUE(WaitPumping(r1));
    EXPECT_FALSE(write.started);  // read2 is still in
    read2.open.SetResult();
    ASSERT_TRUE(PumpUntil([&] { return write.started.load(); }));
    EXPECT_FALSE(read3.started);  // came after the writer
    write.open.SetResult();
    ASSERT_TRUE(PumpUntil([&] { return read3.started.load(); }));
    read3.open.SetResult();
    for (const auto& t : {r2, w, r3}) {
        ASSERT_TRUE(WaitPumping(t));
        EXPECT_TRUE(t.IsCompletedSuccessfully());
    }
    EXPECT_EQ(executor.ActiveOperations(), 0);
}

TEST_F(ReaderWriterLockExecutorTest, ResultsAndFailuresReachTheCallerAndTheExecutorGoesOn) {
    Executor executor("Store", false);
    int disposedScopes = 0;
    // Counts through a reference, so the number outlives the scope object.
    struct Scope final : IDisposable {
        explicit Scope(int& n) : count(n) {}
        void Dispose() override { ++count; }
        int& count;
    };
    // The action throws before it returns a task, and on a pool thread; the exception must still
    // arrive through the task handed to the caller.
    const auto failed = executor.ExecuteWriteAsync<void>(
        [](CancellationToken) -> Task<void> { throw std::runtime_error("write failed"); },
        [&] { return std::make_shared<Scope>(disposedScopes); }, /*offloadToThreadPool=*/true);
    ASSERT_TRUE(WaitPumping(failed));
    EXPECT_EQ(FailureText(failed), "write failed");
    EXPECT_EQ(disposedScopes, 1);

    // Completes only if the failed write released its lock.
    const auto read = executor.ExecuteReadAsync<int>(
        [](CancellationToken) { return ::Engine::Tasks::FromResult(41 + 1); }, true);
    ASSERT_TRUE(WaitPumping(read));
    EXPECT_EQ(read.Result(), 42);
}

TEST_F(ReaderWriterLockExecutorTest, NestedCallsAreRejectedEvenAfterTheActionMovedThreads) {
    Executor executor("Store", true);
    const std::string text =
        "Reentrant call detected on 'Store'. Nested Execute calls within a lock operation are "
        "not supported.";
    Task<void> nestedAtOnce;
    const auto outer = executor.ExecuteWriteAsync<void>([&](CancellationToken) {
        nestedAtOnce = executor.ExecuteReadAsync<void>(
            [](CancellationToken) { return ::Engine::Tasks::CompletedTask(); });
        return ::Engine::Tasks::CompletedTask();
    });
    ASSERT_TRUE(WaitPumping(outer));
    // The nested call itself is never awaited: it is expected to hand back a faulted task, which
    // leaves the outer action free to complete.
    EXPECT_TRUE(nestedAtOnce.IsFaulted());
    EXPECT_EQ(FailureText(nestedAtOnce), text);

    // A coroutine action that hops threads and then starts a nested call with its token.
    auto hopping = [&executor](CancellationToken token) { return HopThenNest(executor, token); };
    const auto viaPool =
        ::Engine::Tasks::Run([&] { return executor.ExecuteReadAsync<std::string>(hopping, true); });
    ASSERT_TRUE(WaitPumping(viaPool));
    // The outer read succeeds and its value is the nested write's failure message.
    EXPECT_EQ(viaPool.Result(), text);
    EXPECT_EQ(executor.ActiveOperations(), 0);
}

TEST_F(ReaderWriterLockExecutorTest, ShutdownRefusesNewWorkAndASecondShutdownJoinsTheFirst) {
    Executor executor("Store", false);
    const auto first = executor.ShutdownAsync();
    const auto second = executor.ShutdownAsync();
    ASSERT_TRUE(WaitPumping(first) && WaitPumping(second));
    EXPECT_TRUE(first.IsCompletedSuccessfully() && second.IsCompletedSuccessfully());
    // One line for each call: the second finds the shutdown under way and only joins the wait.
    EXPECT_EQ(
        env.engineLog->Count("CoreLogger.Core: Shutdown initiated. Signaling cancellation..."), 1u);
    EXPECT_EQ(
        env.engineLog->Count("CoreLogger.Core: Shutdown already in progress. Joining wait..."), 1u);
    const auto refused = executor.ExecuteReadAsync<void>(
        [](CancellationToken) { return ::Engine::Tasks::CompletedTask(); });
    ASSERT_TRUE(refused.IsFaulted());
    EXPECT_EQ(FailureText(refused), "Store is shutting down. All further tasks are rejected.");
}

TEST_F(ReaderWriterLockExecutorTest, AShutdownWaitTimesOutWhileAnOperationHolds) {
    Executor executor("Store", false);
    Gate held;
    const auto op = executor.ExecuteWriteAsync<void>(held.Action());
    // The token checked further down is stored by the action, so the action must have run first.
    ASSERT_TRUE(held.started);
    const auto shutdown = executor.ShutdownAsync(std::chrono::milliseconds(20));
    ASSERT_TRUE(WaitPumping(shutdown));
    EXPECT_EQ(FailureText(shutdown), "Store shutdown timed out. Pending operations: 1");
    EXPECT_TRUE(held.token.IsCancellationRequested());  // the action was told

    held.open.SetResult();
    ASSERT_TRUE(WaitPumping(op));
    // The time-out ended only the wait, not the operation. Once the gate opens and the operation
    // ends, a fresh wait succeeds.
    const auto drained = executor.WaitForPendingOperationsAsync();
    ASSERT_TRUE(WaitPumping(drained));
    EXPECT_TRUE(drained.IsCompletedSuccessfully());
}

TEST_F(ReaderWriterLockExecutorTest, DisposeRefusesLaterWorkAndAMissingNameIsRejected) {
    auto executor = std::make_unique<Executor>("Store", false);
    executor->Dispose();
    // Repeating Dispose must do no harm.
    executor->Dispose();
    const auto refused = executor->ExecuteWriteAsync<void>(
        [](CancellationToken) { return ::Engine::Tasks::CompletedTask(); });
    EXPECT_EQ(FailureText(refused), "Store is shutting down. All further tasks are rejected.");
    EXPECT_THROW(Executor("", false), ::Engine::ArgumentNullException);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Threading
