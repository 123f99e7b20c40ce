/*
 * Checks when the callers' cancellations reach the shared work under each policy, and what
 * disposal and completion change. Most tests use work that only a token can end, so a cancelled
 * task shows that the request's own source fired. The last one uses work completed by hand
 * instead.
 */
#include "sdk/core/threading/CancellationConsentRequest.h"

#include <gtest/gtest.h>

#include "sdk/core/testing/TaskWaiting.h"

#include "engine/sys/TaskCompletionSource.h"
#include "engine/sys/Tasks.h"

namespace Zantry::Moxel::Core::Threading {
namespace {

using ::Engine::CancellationToken;
using ::Engine::CancellationTokenSource;
using ::Engine::Task;

// Work that runs until its token fires.
Task<int> UntilCancelled(CancellationToken token) {
    // The delay does not run out by itself, so cancellation ends the coroutine at this await and
    // the value below is not returned.
    co_await ::Engine::Tasks::Delay(std::chrono::milliseconds(-1), token);
    co_return 1;
}

bool EndsCancelled(const Task<int>& task) {
    return Testing::WaitPumping(task) && task.IsCanceled();
}

TEST(CancellationConsentRequestTest, CancelWhenAllNeedsEveryCancellableCaller) {
    CancellationConsentRequest<int> request(&UntilCancelled, CancellationPolicy::CancelWhenAll);
    CancellationTokenSource first, second;
    ASSERT_TRUE(request.TryRegisterCaller(first.Token()));
    ASSERT_TRUE(request.TryRegisterCaller(second.Token()));
    // The count of active callers drops from 2 to 1, which is not enough; the second cancellation
    // takes it to 0 and cancels the work.
    first.Cancel();
    EXPECT_FALSE(request.Task().IsCompleted());
    second.Cancel();
    EXPECT_TRUE(EndsCancelled(request.Task()));
    // Refused because the shared source is already cancelled, whatever the state of the new
    // caller's token.
    EXPECT_FALSE(request.TryRegisterCaller(CancellationTokenSource().Token()));
}

TEST(CancellationConsentRequestTest, ACallerThatCannotCancelKeepsTheWorkAlive) {
    CancellationConsentRequest<int> request(&UntilCancelled, CancellationPolicy::CancelWhenAll);
    CancellationTokenSource cancellable;
    // This caller is counted but has no registration that could count it out, so the cancellation
    // below stops at 1.
    ASSERT_TRUE(request.TryRegisterCaller(CancellationToken::None()));
    ASSERT_TRUE(request.TryRegisterCaller(cancellable.Token()));
    cancellable.Cancel();
    EXPECT_FALSE(request.Task().IsCompleted());
    request.Dispose();  // only disposal ends it now
    EXPECT_TRUE(EndsCancelled(request.Task()));
}

TEST(CancellationConsentRequestTest, CancelWhenAnyLetsOneCallerCancelForAll) {
    CancellationConsentRequest<int> request(&UntilCancelled, CancellationPolicy::CancelWhenAny);
    CancellationTokenSource first, second;
    ASSERT_TRUE(request.TryRegisterCaller(first.Token()));
    ASSERT_TRUE(request.TryRegisterCaller(second.Token()));
    // The first caller never cancels; under this policy there is no count to bring down.
    second.Cancel();
    EXPECT_TRUE(EndsCancelled(request.Task()));
}

TEST(CancellationConsentRequestTest, DisposedRequestsRefuseCallers) {
    CancellationConsentRequest<int> request(&UntilCancelled, CancellationPolicy::CancelWhenAny);
    request.Dispose();
    // The second call returns at the disposed flag and does not touch the source again.
    request.Dispose();
    EXPECT_FALSE(request.TryRegisterCaller(CancellationTokenSource().Token()));
    EXPECT_TRUE(EndsCancelled(request.Task()));
}

TEST(CancellationConsentRequestTest, CancellingAfterTheWorkEndedChangesNothing) {
    ::Engine::TaskCompletionSource<int> work;
    // This work ignores its token, so a cancelled source would not show in the task. That is why
    // the test ends by registering another caller, which a cancelled source would refuse.
    CancellationConsentRequest<int> request([&](CancellationToken) { return work.GetTask(); },
                                            CancellationPolicy::CancelWhenAny);
    CancellationTokenSource caller;
    ASSERT_TRUE(request.TryRegisterCaller(caller.Token()));
    // Completion runs inline and drops the caller's registration, so the Cancel on the next line
    // no longer has a callback to run.
    work.SetResult(5);
    caller.Cancel();
    EXPECT_EQ(request.Task().Result(), 5);
    // The shared source was not cancelled: a new caller still joins.
    EXPECT_TRUE(request.TryRegisterCaller(CancellationTokenSource().Token()));
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Threading
