/*
 * Drives the task helpers through a test world whose time moves only by hand. Pump drains the
 * main-thread queue, world.Step runs frames, and a TaskCompletionSource settles a task at a chosen
 * moment, so the checks on either side of such a call pin down when an effect happens. The
 * fixture's env captures the log, which is where failures without a handler are looked for. The
 * last test adds a small component whose coroutines wait on tasks.
 */
#include "sdk/core/threading/AsyncExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/TaskCompletionSource.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/testing/TaskWaiting.h"
#include "sdk/core/threading/TaskYieldHelper.h"
#include "sdk/core/threading/WaitForTask.h"
#include "sdk/core/threading/WaitForTasks.h"

namespace Zantry::Moxel::Core::Threading {
namespace {

using ::Engine::CancellationTokenSource;
using ::Engine::Task;
using ::Engine::TaskCompletionSource;
using ::Engine::Tasks;
using Testing::WaitPumping;

class AsyncExtensionsTest : public ::testing::Test {
protected:
    // The body runs after world and env are built. LoadSceneAsync needs a registered name; the
    // empty callback leaves the scene without content.
    AsyncExtensionsTest() {
        ::Engine::SceneManager::RegisterScene("AsyncExtensionsTestScene", [] {});
    }
    void Pump() { ::Engine::MainThreadContext::Drain(); }

    ::Engine::Testing::TestWorld world;
    // Declared after world, so it is set up later and torn down first.
    Testing::SdkCoreTestEnvironment env;
};

TEST_F(AsyncExtensionsTest, ForgetLogsAFailureAndNothingElse) {
    AsyncExtensions::Forget(Tasks::CompletedTask());
    AsyncExtensions::Forget(
        Tasks::FromException(std::make_exception_ptr(std::runtime_error("lost work"))));
    // Comparing the whole list also proves that the completed task logged nothing.
    EXPECT_EQ(env.engineLog->Texts(), std::vector<std::string>{"std.runtime_error: lost work"});
}

TEST_F(AsyncExtensionsTest, ThenCallsSuccessOrErrorOnTheMainThread) {
    TaskCompletionSource<int> value;
    std::vector<std::string> calls;
    AsyncExtensions::Then(value.GetTask(),
                          [&](const int& v) { calls.push_back("value " + std::to_string(v)); });
    AsyncExtensions::Then(
        Tasks::FromException(std::make_exception_ptr(std::runtime_error("broke"))),
        [&] { calls.push_back("wrong"); },
        [&](const std::exception& e) { calls.push_back(std::string("error ") + e.what()); });
    // Without an error handler the cancellation goes to the log, which the count at the end
    // checks.
    AsyncExtensions::Then(Tasks::FromCanceled(), [&] { calls.push_back("wrong"); });
    // The join guarantees the result is set before the next check, so an empty list means the
    // callback was queued and not run on this worker thread.
    std::thread([&] { value.SetResult(3); }).join();
    EXPECT_TRUE(calls.empty());  // not yet: they run on the main thread
    Pump();
    // The failed task was already over when its handlers were attached, while the value came
    // later, hence the error first.
    EXPECT_EQ(calls, (std::vector<std::string>{"error broke", "value 3"}));
    EXPECT_EQ(env.engineLog->Count("Engine.OperationCanceledException"), 1u);
}

TEST_F(AsyncExtensionsTest, AsyncOperationsBecomeTasksThatTokensMayCancel) {
    struct Row {
        bool cancel;
        bool immediately;
        bool cancelledBeforeTheLoadEnds;
        bool cancelledAtTheEnd;
    };
    // Row 2 cancels without cancelImmediately: the task stays pending after Cancel and turns
    // cancelled only once the load is done. Row 3 is cancelled by the Cancel call itself.
    const Row rows[] = {
        {false, false, false, false},
        {true, false, false, true},
        {true, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.cancel << row.immediately);
        auto op = ::Engine::SceneManager::LoadSceneAsync("AsyncExtensionsTestScene");
        CancellationTokenSource cts;
        // Takes no token, so it must finish with the operation in each row, even when its sibling
        // is cancelled.
        const auto awaited = AsyncExtensions::GetAwaiter(op);
        const auto task = AsyncExtensions::WithCancellation(op, cts.Token(), row.immediately);
        if (row.cancel) cts.Cancel();
        // No frame has run since the load began, so a cancelled state here can come only from the
        // token.
        EXPECT_EQ(task.IsCanceled(), row.cancelledBeforeTheLoadEnds);
        world.Step(2);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.IsCanceled(), row.cancelledAtTheEnd);
        if (!row.cancelledAtTheEnd) {
            EXPECT_EQ(task.Result(), op);
        }
        ASSERT_TRUE(awaited.IsCompleted());
        EXPECT_EQ(awaited.Result(), op);
    }
}

TEST_F(AsyncExtensionsTest, TheDestroyTokenFiresWhenItsObjectGoes) {
    auto* object = ::Engine::GameObject::Create("Holder");
    auto* component = object->AddComponent<AsyncOnDestroyListener>();
    // A listener that is already there is returned; no second one is added.
    EXPECT_EQ(AsyncExtensions::GetAsyncDestroyTrigger(object), component);
    auto* other = ::Engine::GameObject::Create("Other");
    // Goes through the Component overload; the check below by GameObject must find the same
    // listener.
    auto* added = AsyncExtensions::GetAsyncDestroyTrigger(other->transform());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(AsyncExtensions::GetAsyncDestroyTrigger(other), added);

    // The token is requested before the object goes, because the listener makes its source on
    // request and OnDestroy has nothing to cancel without one.
    const auto token = AsyncExtensions::GetCancellationTokenOnDestroy(object);
    EXPECT_TRUE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());
    ::Engine::Destroy(object);
    world.Step(1);
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(AsyncExtensionsTest, InvokeAllAwaitsEveryMemberAndSurfacesTheFirstFailure) {
    TaskCompletionSource<void> slow;
    std::vector<std::string> ran;
    using Member = std::function<Task<void>(int)>;
    // Three kinds of member: one still pending, one that throws during the call, and one already
    // done. The throw is turned into a failed task, so it does not keep the third from running.
    const std::vector<Member> members = {
        [&](int v) {
            ran.push_back("a" + std::to_string(v));
            return slow.GetTask();
        },
        [&](int v) -> Task<void> {
            ran.push_back("b" + std::to_string(v));
            throw std::runtime_error("member broke");
        },
        [&](int v) {
            ran.push_back("c" + std::to_string(v));
            return Tasks::CompletedTask();
        },
    };
    const auto all = AsyncExtensions::InvokeAllAsync(members, 7);
    // All three have started although the first is unfinished: members are invoked in list order
    // without waiting for one another.
    EXPECT_EQ(ran, (std::vector<std::string>{"a7", "b7", "c7"}));
    // The second member has already failed, yet the joint task holds out for the slow one.
    EXPECT_FALSE(all.IsCompleted());
    slow.SetResult();
    ASSERT_TRUE(WaitPumping(all));
    EXPECT_TRUE(all.IsFaulted());

    const std::vector<std::function<void()>> none;
    EXPECT_TRUE(AsyncExtensions::InvokeAllAsync(none).IsCompletedSuccessfully());
    int plain = 0;
    // Members returning void are done when they return, so both increments have happened before
    // the joint task is handed back.
    const std::vector<std::function<void()>> voids = {[&] { ++plain; }, [&] { ++plain; }};
    EXPECT_TRUE(AsyncExtensions::InvokeAllAsync(voids).IsCompletedSuccessfully());
    EXPECT_EQ(plain, 2);
}

// done is set only after the wait has passed, so a routine ended by a failure leaves it false.
class Waiter final : public ::Engine::Component {
public:
    ::Engine::Routine WaitOne(::Engine::TaskBase task) {
        co_await WaitForTask(task);
        done = true;
    }
    ::Engine::Routine WaitAll(std::vector<::Engine::TaskBase> tasks) {
        co_await WaitForTasks(tasks);
        done = true;
    }
    bool done = false;
};

TEST_F(AsyncExtensionsTest, RoutinesWaitForTasksAndAFailureEndsThem) {
    TaskCompletionSource<void> ok, failing, second;
    EXPECT_TRUE(TaskYieldHelper::KeepWaiting(ok.GetTask()));
    auto* a = ::Engine::GameObject::Create("A")->AddComponent<Waiter>();
    auto* b = ::Engine::GameObject::Create("B")->AddComponent<Waiter>();
    auto* c = ::Engine::GameObject::Create("C")->AddComponent<Waiter>();
    a->StartCoroutine(a->WaitOne(ok.GetTask()));
    b->StartCoroutine(b->WaitOne(failing.GetTask()));
    // Shares ok with the first routine but also needs second, which is settled last.
    c->StartCoroutine(c->WaitAll({ok.GetTask(), second.GetTask()}));
    world.Step(3);
    EXPECT_FALSE(a->done || b->done || c->done);

    ok.SetResult();
    failing.SetException(std::make_exception_ptr(std::runtime_error("task failed")));
    EXPECT_FALSE(TaskYieldHelper::KeepWaiting(ok.GetTask()));
    // For a failed task KeepWaiting throws the task's exception instead of answering false.
    EXPECT_THROW(TaskYieldHelper::KeepWaiting(failing.GetTask()), std::runtime_error);
    world.Step(2);
    EXPECT_TRUE(a->done);
    EXPECT_FALSE(b->done);
    // Exactly one entry, although the same failure was also thrown to the test above.
    EXPECT_EQ(env.engineLog->Count("task failed"), 1u);
    // One of its two tasks is still pending.
    EXPECT_FALSE(c->done);
    second.SetResult();
    world.Step(2);
    EXPECT_TRUE(c->done);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Threading
