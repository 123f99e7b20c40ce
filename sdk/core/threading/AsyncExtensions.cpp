/*
 * Connects tasks and engine async operations to callbacks, cancellation and object lifetime.
 * Forget and Then attach completion callbacks to a task and route failures through WithFailure, to
 * the log unless the caller gave a handler. GetAwaiter and WithCancellation go the other way:
 * WhenDone watches an operation and settles a completion source whose task the caller awaits. The
 * destroy helpers find or add a listener component and take a cancellation token from it.
 */
#include "sdk/core/threading/AsyncExtensions.h"

#include "engine/sys/MainThreadContext.h"
#include "engine/sys/TaskCompletionSource.h"
#include "sdk/core/diagnostics/CoreLogger.h"

namespace Zantry::Moxel::Core::Threading {

namespace {
using Diagnostics::CoreLogger;

// Runs `with` on the task's exception (a cancellation reads as OperationCanceledException).
void WithFailure(const ::Engine::TaskBase& task,
                 const std::function<void(const std::exception&)>& with) {
    // Rethrowing is how the stored failure is read. Anything not derived from std::exception is
    // wrapped, so the callback can rely on that type; a task that did not fail triggers no
    // callback.
    try {
        task.ThrowIfFailed();
    } catch (const std::exception& e) {
        with(e);
    } catch (...) {
        with(::Engine::Exception("unknown exception"));
    }
}

void LogFailure(const std::exception& e) {
    CoreLogger::Core().Exception(e);
}
}  // namespace

void AsyncExtensions::Forget(const ::Engine::TaskBase& task) {
    if (!task.IsValid()) return;
    // The callback holds its own copy of the task, so the outcome can still be read after the
    // caller has dropped its handle.
    task.OnCompleted(
        [task] {
            if (!task.IsCompletedSuccessfully()) WithFailure(task, &LogFailure);
        },
        ::Engine::ContinueOn::Inline);
}

void AsyncExtensions::Then(const ::Engine::Task<void>& task, std::function<void()> success,
                           std::function<void(const std::exception&)> error) {
    if (!task.IsValid()) return;
    // Decided by the thread that calls Then, not by the one that finishes the task: a call from
    // the main thread gets its callbacks there, any other call gets them on the pool.
    const auto where = ::Engine::MainThreadContext::IsMainThread()
                           ? ::Engine::ContinueOn::MainThread
                           : ::Engine::ContinueOn::Pool;
    task.OnCompleted(
        [task, success = std::move(success), error = std::move(error)] {
            // The success callback runs outside WithFailure, so an exception it throws is not
            // passed to the error callback.
            if (task.IsCompletedSuccessfully()) {
                if (success) success();
                return;
            }
            WithFailure(task,
                        error ? error : std::function<void(const std::exception&)>(&LogFailure));
        },
        where);
}

namespace {
using OperationHandler = ::Engine::Delegate<void(::Engine::AsyncOperation*)>;

// Runs `onDone` once the operation is done: at once when it already is, else from its
// completion event. The handler takes itself off the event when it runs, so the operation
// does not keep what the handler holds (the task that holds the operation) alive.
void WhenDone(const std::shared_ptr<::Engine::AsyncOperation>& operation,
              std::function<void()> onDone) {
    // In this case onDone runs on the caller's stack, before WhenDone returns.
    if (operation->isDone()) {
        onDone();
        return;
    }
    // The address of this allocation identifies the subscription; its value is not used. Two waits
    // on one operation get different owners, so each removes only its own handler.
    auto key = std::make_shared<char>(0);
    const void* owner = key.get();
    // The operation stores the handler, so a shared pointer captured in it would form a cycle.
    std::weak_ptr<::Engine::AsyncOperation> weak = operation;
    operation->completed.Add(OperationHandler::Keyed(
        owner, [key, owner, weak, onDone = std::move(onDone)](::Engine::AsyncOperation*) {
            (void)key;  // keeps the owner address unique while subscribed
            if (auto op = weak.lock())
                op->completed.Remove(
                    OperationHandler::Keyed(owner, [](::Engine::AsyncOperation*) {}));
            onDone();
        }));
}
}  // namespace

::Engine::Task<AsyncExtensions::AsyncOperationPtr> AsyncExtensions::GetAwaiter(
    const AsyncOperationPtr& asyncOperation) {
    ::Engine::TaskCompletionSource<AsyncOperationPtr> source;
    // The handler must not own the operation that stores it. If the operation has already gone
    // when the handler runs, lock() gives null and the task completes with a null pointer.
    std::weak_ptr<::Engine::AsyncOperation> weak = asyncOperation;
    WhenDone(asyncOperation, [source, weak]() mutable { source.TrySetResult(weak.lock()); });
    return source.GetTask();
}

::Engine::Task<AsyncExtensions::AsyncOperationPtr> AsyncExtensions::WithCancellation(
    const AsyncOperationPtr& asyncOperation, ::Engine::CancellationToken cancellationToken,
    bool cancelImmediately) {
    struct Shared {
        ::Engine::TaskCompletionSource<AsyncOperationPtr> source;
        ::Engine::CancellationRegistration registration;
    };
    // Held by the completion handler and watched weakly by the cancellation callback. Either may
    // settle the source first; the Try calls let the later one do nothing.
    auto shared = std::make_shared<Shared>();
    const auto task = shared->source.GetTask();
    // Without cancelImmediately a cancel request does not end the wait early; it is noticed only
    // when the operation completes. In neither mode is the operation itself stopped.
    if (cancelImmediately && cancellationToken.CanBeCanceled()) {
        // Shared owns the registration, so a strong pointer in its callback could keep both alive
        // through each other.
        std::weak_ptr<Shared> weakShared = shared;
        shared->registration = cancellationToken.Register([weakShared] {
            if (auto s = weakShared.lock()) s->source.TrySetCanceled();
        });
    }
    std::weak_ptr<::Engine::AsyncOperation> weakOperation = asyncOperation;
    WhenDone(asyncOperation, [shared, weakOperation, cancellationToken] {
        shared->registration.Dispose();
        // A requested cancel wins over a finished operation: cancelled at frame 3 and done at
        // frame 10, with cancelImmediately false, the task ends as cancelled at frame 10.
        if (cancellationToken.IsCancellationRequested())
            shared->source.TrySetCanceled();
        else
            shared->source.TrySetResult(weakOperation.lock());
    });
    return task;
}

AsyncOnDestroyListener* AsyncExtensions::GetAsyncDestroyTrigger(::Engine::GameObject* gameObject) {
    if (!gameObject) return nullptr;
    // An existing listener is reused, so repeated calls for one object do not pile up components.
    if (auto* listener = gameObject->GetComponent<AsyncOnDestroyListener>()) return listener;
    return gameObject->AddComponent<AsyncOnDestroyListener>();
}

AsyncOnDestroyListener* AsyncExtensions::GetAsyncDestroyTrigger(::Engine::Component* component) {
    return component ? GetAsyncDestroyTrigger(component->gameObject()) : nullptr;
}

::Engine::CancellationToken AsyncExtensions::GetCancellationTokenOnDestroy(
    ::Engine::GameObject* gameObject) {
    // A null object yields a default token rather than an error.
    auto* listener = GetAsyncDestroyTrigger(gameObject);
    return listener ? listener->Token() : ::Engine::CancellationToken();
}

}  // namespace Zantry::Moxel::Core::Threading
