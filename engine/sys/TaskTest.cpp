/*
 * Exercises tasks from completion to consumption: sources and pool work settle them, while waits,
 * continuations, combinators, delays and coroutines observe the outcome. Much of the work crosses
 * threads, so a test waits or joins before it reads plain variables that another thread wrote.
 * Waits that should succeed are bounded by kLong, and those that should time out last only
 * milliseconds. The later tests use a fixture that steps a world, because continuations bound for
 * the main thread run when a frame drains them.
 */
#include "engine/sys/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/SysHooks.h"
#include "engine/sys/TaskCompletionSource.h"
#include "engine/sys/Tasks.h"
#include "engine/sys/ThreadPool.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;

constexpr auto kLong = 10s;  // generous bound for waits that should end at once

TEST(Task, CompletionSourceStates) {
    TaskCompletionSource<int> ok;
    TaskCompletionSource<int> failed;
    TaskCompletionSource<int> cancelled;
    EXPECT_EQ(ok.GetTask().Status(), TaskStatus::Pending);
    // A zero timeout polls: it reports the pending state without blocking.
    EXPECT_FALSE(ok.GetTask().Wait(0ms));

    // The first completion sticks. The Try form reports the refused 8 by returning false, the Set
    // form refuses 9 by throwing, and the result stays 7.
    EXPECT_TRUE(ok.TrySetResult(7));
    EXPECT_FALSE(ok.TrySetResult(8));
    EXPECT_THROW(ok.SetResult(9), InvalidOperationException);
    EXPECT_EQ(ok.GetTask().Result(), 7);

    // Result rethrows the stored exception with its own type, so callers can catch the specific
    // error.
    failed.SetException(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_TRUE(failed.GetTask().IsFaulted());
    EXPECT_THROW(failed.GetTask().Result(), std::runtime_error);

    cancelled.SetCanceled();
    EXPECT_TRUE(cancelled.GetTask().IsCanceled());
    EXPECT_THROW(cancelled.GetTask().Result(), OperationCanceledException);
}

TEST(Task, CompletingFromManyThreadsHasOneWinner) {
    TaskCompletionSource<int> tcs;
    std::atomic<int> winners{0};
    std::vector<std::thread> threads;
    // Each thread copies its own i, because the loop goes on changing the variable while the
    // threads run.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            if (tcs.TrySetResult(i)) ++winners;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(winners.load(), 1);
    EXPECT_TRUE(tcs.GetTask().IsCompletedSuccessfully());
}

TEST(Task, RunCarriesResultsAndFailures) {
    auto value = Tasks::Run([] { return std::string("pool"); });
    // The return type is spelled out because a lambda that only throws would deduce void, and the
    // task would then carry no int.
    auto thrown = Tasks::Run([]() -> int { throw std::logic_error("bad"); });
    // This exception type ends the task as cancelled, where the logic_error above makes it
    // faulted.
    auto cancelled = Tasks::Run([] { throw OperationCanceledException("stop"); });
    ASSERT_TRUE(value.Wait(kLong));
    EXPECT_EQ(value.Result(), "pool");
    ASSERT_TRUE(thrown.Wait(kLong));
    EXPECT_TRUE(thrown.IsFaulted());
    EXPECT_THROW(thrown.Result(), std::logic_error);
    ASSERT_TRUE(cancelled.Wait(kLong));
    EXPECT_TRUE(cancelled.IsCanceled());

    CancellationTokenSource cts;
    cts.Cancel();
    bool ran = false;
    // Run checks the token before posting, so the lambda never reaches the pool and ran can be
    // read without waiting.
    auto skipped = Tasks::Run([&ran] { ran = true; }, cts.Token());
    EXPECT_TRUE(skipped.IsCanceled());
    EXPECT_FALSE(ran);
}

TEST(Task, RunFollowsAReturnedTask) {
    TaskCompletionSource<int> inner;
    // The pool function returns at once, yet outer stays pending because it follows the inner
    // task. Its result is the inner int, not a task.
    auto outer = Tasks::Run([t = inner.GetTask()] { return t; });
    EXPECT_FALSE(outer.Wait(20ms));
    inner.SetResult(5);
    ASSERT_TRUE(outer.Wait(kLong));
    EXPECT_EQ(outer.Result(), 5);
}

TEST(Task, ContinuationsRunWhereAsked) {
    TaskCompletionSource<int> tcs;
    std::thread::id inlineThread, poolThread;
    bool poolFlag = false;
    auto inlineNext = tcs.GetTask().Then(
        [&](const Task<int>& t) {
            inlineThread = std::this_thread::get_id();
            return t.Result() + 1;
        },
        ContinueOn::Inline);
    auto poolNext = tcs.GetTask().Then(
        [&](const Task<int>& t) {
            poolThread = std::this_thread::get_id();
            poolFlag = ThreadPool::IsPoolThread();
            return std::to_string(t.Result());
        },
        ContinueOn::Pool);
    std::thread completer([&] { tcs.SetResult(41); });
    // Read before the join, since a joined std::thread reports the empty id.
    const auto completerId = completer.get_id();
    completer.join();
    // Both waits are needed before the checks below: joining the completer says nothing about the
    // continuation still running on the pool.
    ASSERT_TRUE(inlineNext.Wait(kLong));
    ASSERT_TRUE(poolNext.Wait(kLong));
    EXPECT_EQ(inlineNext.Result(), 42);
    EXPECT_EQ(poolNext.Result(), "41");
    EXPECT_EQ(inlineThread, completerId);
    EXPECT_TRUE(poolFlag);

    // A continuation added after completion runs at once when inline.
    bool late = false;
    // No wait follows, so the check passes only if the callback ran inside this call.
    tcs.GetTask().OnCompleted([&] { late = true; }, ContinueOn::Inline);
    EXPECT_TRUE(late);
}

TEST(Task, AsynchronousCompletionSourceNeverRunsContinuationsInline) {
    // The true argument overrides the Inline request made below, so the continuation must find
    // itself on a pool thread even though SetResult is called from this one.
    TaskCompletionSource<void> tcs(true);
    std::atomic<bool> onPool{false};
    auto next = tcs.GetTask().Then([&](const Task<void>&) { onPool = ThreadPool::IsPoolThread(); },
                                   ContinueOn::Inline);
    tcs.SetResult();  // on this (non-pool) thread
    ASSERT_TRUE(next.Wait(kLong));
    EXPECT_TRUE(onPool.load());
}

TEST(Task, ThenPassesFailuresAlong) {
    auto failed = Tasks::FromException<int>(std::make_exception_ptr(std::runtime_error("x")));
    // Result rethrows inside the continuation, and that exception becomes the outcome of next. The
    // second continuation tests IsFaulted first, so it can turn the same failure into -1.
    auto next = failed.Then([](const Task<int>& t) { return t.Result() * 2; });
    ASSERT_TRUE(next.Wait(kLong));
    EXPECT_TRUE(next.IsFaulted());
    auto recovered =
        failed.Then([](const Task<int>& t) { return t.IsFaulted() ? -1 : t.Result(); });
    ASSERT_TRUE(recovered.Wait(kLong));
    EXPECT_EQ(recovered.Result(), -1);
}

TEST(Task, WaitTimesOutWithoutCompleting) {
    TaskCompletionSource<int> tcs;
    // A timed-out wait leaves the task pending. Had it completed the task, SetResult on the other
    // thread would throw.
    EXPECT_FALSE(tcs.GetTask().Wait(10ms));
    std::thread later([&] {
        std::this_thread::sleep_for(10ms);
        tcs.SetResult(1);
    });
    EXPECT_TRUE(tcs.GetTask().Wait(kLong));
    later.join();
}

TEST(Task, WhenAllAndWhenAny) {
    TaskCompletionSource<int> a, b;
    auto all = Tasks::WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
    auto any = Tasks::WhenAny({a.GetTask(), b.GetTask()});
    b.SetResult(2);
    ASSERT_TRUE(any.Wait(kLong));
    // WhenAny gives a position in the list, not a value: b is at index 1. WhenAll still waits for
    // a.
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_FALSE(all.IsCompleted());
    a.SetResult(1);
    ASSERT_TRUE(all.Wait(kLong));
    // Results follow the list, not the order of completion: b finished first but its 2 comes
    // second.
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

    // Failure beats cancellation, whatever the order of completion.
    TaskCompletionSource<void> c, d;
    auto mixed = Tasks::WhenAll({c.GetTask(), d.GetTask()});
    // The cancellation comes first on purpose, so a join that kept the earliest outcome would end
    // cancelled here.
    c.SetCanceled();
    d.SetException(std::make_exception_ptr(std::runtime_error("d")));
    ASSERT_TRUE(mixed.Wait(kLong));
    EXPECT_TRUE(mixed.IsFaulted());

    // An empty list has no task whose completion could finish the join, so it must succeed on the
    // spot.
    EXPECT_TRUE(Tasks::WhenAll(std::vector<TaskBase>{}).IsCompletedSuccessfully());
}

TEST(Task, DelayCompletesAndCancels) {
    auto d = Tasks::Delay(5ms);
    ASSERT_TRUE(d.Wait(kLong));
    EXPECT_TRUE(d.IsCompletedSuccessfully());

    CancellationTokenSource cts;
    auto forever = Tasks::Delay(-1ms, cts.Token());
    // Longer than kLong, so the wait below can succeed only through the cancellation and not by
    // the timer running out.
    auto longWait = Tasks::Delay(60s, cts.Token());
    EXPECT_FALSE(forever.Wait(5ms));
    cts.Cancel();
    ASSERT_TRUE(forever.Wait(kLong));
    ASSERT_TRUE(longWait.Wait(kLong));
    EXPECT_TRUE(forever.IsCanceled());
    EXPECT_TRUE(longWait.IsCanceled());
    EXPECT_TRUE(Tasks::Delay(10ms, cts.Token()).IsCanceled());  // already cancelled
}

// Coroutine tasks: the awaited result comes back, failures propagate, and work resumed
// off the main thread goes to the pool.
Task<int> AddLater(Task<int> a, int b) {
    const int value = co_await a;
    co_return value + b;
}
// The exception is thrown after the await, so it must be carried by the returned task instead of
// reaching the caller.
Task<void> FailAfter(Task<int> a) {
    co_await a;
    throw std::runtime_error("after");
}
// Awaiting the cancelled task leaves the coroutine before co_return, so the task ends cancelled
// and never holds 1.
Task<int> AwaitCancelled() {
    co_await Tasks::FromCanceled<void>();
    co_return 1;
}

TEST(Task, CoroutineTasks) {
    // Which thread is main must be settled before a worker asks (the engine marks it at
    // boot; a test process alone has not).
    Application::MarkMainThread();
    TaskCompletionSource<int> tcs;
    std::thread worker;
    Task<int> sum;
    // Started off the main thread: its continuation runs on the pool.
    worker = std::thread([&] { sum = AddLater(tcs.GetTask(), 2); });
    // After the join, sum has been assigned and the coroutine is suspended at its co_await,
    // waiting for tcs.
    worker.join();
    EXPECT_FALSE(sum.IsCompleted());
    tcs.SetResult(40);
    // This blocks the main thread, so the sum can arrive only because the coroutine resumes
    // elsewhere: 40 + 2 gives 42.
    ASSERT_TRUE(sum.Wait(kLong));
    EXPECT_EQ(sum.Result(), 42);

    auto fail = FailAfter(Tasks::FromResult(1));
    EXPECT_TRUE(fail.IsFaulted());  // ran synchronously: the awaited task was complete
    EXPECT_TRUE(AwaitCancelled().IsCanceled());
}

// Adds nothing to Component; the tests need an instance on which to start routines.
class Host : public Component {};

// Gives each test a fresh world to step and clears the main-thread context before and after, so
// that queued work does not pass between tests. The members are built before the constructor body,
// so the world and the host exist when the hooks are registered.
class MainThreadTasks : public ::testing::Test {
protected:
    MainThreadTasks() {
        RegisterSysHooks();
        MainThreadContext::Clear();
    }
    ~MainThreadTasks() override { MainThreadContext::Clear(); }

    // Steps frames until pred holds, giving other threads real time between frames.
    template <class Pred>
    bool StepUntil(Pred pred) {
        const auto end = std::chrono::steady_clock::now() + kLong;
        while (!pred() && std::chrono::steady_clock::now() < end) {
            world.Step();
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more because the last step may have met the condition just as the time ran
        // out; false means a real timeout.
        return pred();
    }

    Testing::TestWorld world;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(MainThreadTasks, RoutineAwaitingATaskResumesOnTheMainThread) {
    TaskCompletionSource<int> tcs;
    Task<int> task = tcs.GetTask();
    bool resumedOnMain = false;
    int value = 0;
    // The state comes in as parameters, not captures: the coroutine frame keeps its own t, and the
    // references point at locals of the test, which steps the routine to its end.
    auto routine = [](Task<int> t, bool& onMain, int& out) -> Routine {
        co_await t;
        onMain = MainThreadContext::IsMainThread();
        out = t.Result();
    };
    auto c = host->StartCoroutine(routine(task, resumedOnMain, value));
    // Several frames pass with the task pending, to show that the routine stays suspended.
    world.Step(3);
    EXPECT_TRUE(c->IsRunning());
    // Joined at once, so the task is complete before the next frame and the routine has to come
    // back from another thread's completion.
    std::thread([&] { tcs.SetResult(9); }).join();
    ASSERT_TRUE(StepUntil([&] { return c->IsFinished(); }));
    EXPECT_TRUE(resumedOnMain);
    EXPECT_EQ(value, 9);
}

TEST_F(MainThreadTasks, MainThreadContinuationsRunAtTheFrameDrain) {
    TaskCompletionSource<int> tcs;
    bool onMain = false;
    auto next = tcs.GetTask().Then(
        [&](const Task<int>& t) {
            onMain = MainThreadContext::IsMainThread();
            return t.Result();
        },
        ContinueOn::MainThread);
    // The task is already complete after this join; only the drain stands between the continuation
    // and its run, and a single step is enough.
    std::thread([&] { tcs.SetResult(3); }).join();
    EXPECT_FALSE(next.IsCompleted());  // nothing runs before the frame drains the context
    world.Step();
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_TRUE(onMain);
}

// Reports the thread on which it resumes. The flag is atomic because a resumption on the wrong
// thread would write it while the test runs.
Task<int> ResumeWhere(Task<int> t, std::atomic<bool>& onMain) {
    const int v = co_await t;
    onMain = MainThreadContext::IsMainThread();
    co_return v;
}

TEST_F(MainThreadTasks, CoroutineStartedOnTheMainThreadResumesThere) {
    TaskCompletionSource<int> tcs;
    std::atomic<bool> onMain{false};
    // Runs up to its co_await on the main thread, which settles where it resumes; the completing
    // thread must not run the rest itself.
    auto task = ResumeWhere(tcs.GetTask(), onMain);
    std::thread([&] { tcs.SetResult(1); }).join();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(onMain.load());
}

}  // namespace
