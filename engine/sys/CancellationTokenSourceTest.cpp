/*
 * Checks the cancellation classes through their public interface: callback order, linked sources,
 * timed cancel, disposal and races between threads. Most callbacks capture locals by reference, so
 * those locals must outlive the registrations or the cancelling call. The threaded tests join
 * their threads before the captured variables go out of scope.
 */
#include "engine/sys/CancellationTokenSource.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/sys/TaskCompletionSource.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;

TEST(Cancellation, CallbacksRunOnceLatestFirstAndLateOnesAtOnce) {
    CancellationTokenSource cts;
    auto token = cts.Token();
    std::vector<int> order;
    auto r1 = token.Register([&] { order.push_back(1); });
    auto r2 = token.Register([&] { order.push_back(2); });
    auto r3 = token.Register([&] { order.push_back(3); });
    // Removes the middle callback, so the expected order is 3, 1. The second Cancel below must add
    // nothing to it.
    r2.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());
    cts.Cancel();
    cts.Cancel();
    EXPECT_EQ(order, (std::vector<int>{3, 1}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    bool late = false;
    // The token is already cancelled, so the callback has run by the time Register returns.
    auto r4 = token.Register([&] { late = true; });
    EXPECT_TRUE(late);
}

TEST(Cancellation, AThrowingCallbackDoesNotStopTheOthers) {
    CancellationTokenSource cts;
    bool second = false;
    // Registered first and so run last: it is reached only if the exception from the later
    // registration is contained.
    auto a = cts.Token().Register([&] { second = true; });
    auto b = cts.Token().Register([] { throw std::runtime_error("callback"); });
    EXPECT_NO_THROW(cts.Cancel());
    EXPECT_TRUE(second);
}

TEST(Cancellation, DefaultTokenNeverCancels) {
    CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    bool ran = false;
    auto r = none.Register([&] { ran = true; });
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(ran);
}

TEST(Cancellation, LinkedSourceFollowsAnyParentButNotTheOtherWay) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    // Cancelling the child must leave its parents alone. The parents can then be used again for
    // linked2.
    linked.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());

    auto linked2 = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    b.Cancel();
    EXPECT_TRUE(linked2.IsCancellationRequested());

    // Linked to an already cancelled token: cancelled at creation.
    auto linked3 = CancellationTokenSource::CreateLinkedTokenSource({b.Token()});
    EXPECT_TRUE(linked3.IsCancellationRequested());

    // A disposed linked source no longer listens to its parents.
    CancellationTokenSource c;
    auto linked4 = CancellationTokenSource::CreateLinkedTokenSource({c.Token()});
    // Disposal drops the registration on c, so cancelling c no longer reaches linked4.
    linked4.Dispose();
    c.Cancel();
    EXPECT_FALSE(linked4.IsCancellationRequested());
    EXPECT_THROW(linked4.Cancel(), ObjectDisposedException);
    EXPECT_FALSE(linked4.TryCancel());
}

TEST(Cancellation, CancelAfterFiresOnAPoolThreadAndCanBeReplaced) {
    CancellationTokenSource cts;
    TaskCompletionSource<void> fired;
    auto r = cts.Token().Register([&] { fired.TrySetResult(); });
    cts.CancelAfter(60s);
    cts.CancelAfter(1ms);  // replaces the long one
    // The wait is shorter than the first delay of 60 s, so it succeeds only if the 1 ms timer took
    // effect.
    ASSERT_TRUE(fired.GetTask().Wait(10s));
    EXPECT_TRUE(cts.IsCancellationRequested());

    CancellationTokenSource stopped(60s);
    // A negative delay removes the timer that the constructor started.
    stopped.CancelAfter(-1ms);
    EXPECT_FALSE(stopped.IsCancellationRequested());
}

TEST(Cancellation, DisposedRegistrationWaitsForARunningCallback) {
    // Disposing must not return while the callback still runs on the cancelling thread, so
    // whatever the callback uses may be freed right after.
    CancellationTokenSource cts;
    // The sleep between the two flags keeps the callback busy. The main thread disposes once
    // entered is set, and a Dispose that did not wait would most likely see finished still false.
    std::atomic<bool> entered{false}, finished{false};
    auto reg = std::make_unique<CancellationRegistration>(cts.Token().Register([&] {
        entered = true;
        std::this_thread::sleep_for(20ms);
        finished = true;
    }));
    std::thread canceller([&] { cts.Cancel(); });
    while (!entered) std::this_thread::yield();
    reg->Dispose();
    EXPECT_TRUE(finished.load());
    canceller.join();
}

TEST(Cancellation, RegistrationMayDisposeItselfInsideItsCallback) {
    CancellationTokenSource cts;
    // Declared before the callback is registered so that the lambda can refer to it; it is
    // assigned before Cancel runs.
    CancellationRegistration reg;
    bool ran = false;
    reg = cts.Token().Register([&] {
        ran = true;
        reg.Dispose();  // same thread: must not wait for itself
    });
    cts.Cancel();
    EXPECT_TRUE(ran);
}

TEST(Cancellation, ConcurrentRegisterAndCancelRunEveryCallbackOnce) {
    for (int round = 0; round < 20; ++round) {
        CancellationTokenSource cts;
        std::atomic<int> calls{0};
        // Sized in advance, so the registrar only assigns into existing elements.
        std::vector<CancellationRegistration> regs(64);
        std::thread registrar([&] {
            for (auto& r : regs) r = cts.Token().Register([&] { ++calls; });
        });
        std::thread canceller([&] { cts.Cancel(); });
        registrar.join();
        canceller.join();
        // Both threads have ended, so each callback has run, either from the map or directly in
        // Register. Any split, such as 40 and 24, must add up to 64.
        EXPECT_EQ(calls.load(), 64);
    }
}

}  // namespace
