/*
 * Implements the part of a task that does not depend on its result type: one completion, and any
 * number of waiters and continuations. A completer claims the state, stores its value or error,
 * then Publish sets the status, wakes the waiters and dispatches the continuations. The mutex
 * guards the claim, the continuation list and the status change, while readers may check the
 * status without it.
 */
#include "engine/sys/Task.h"

#include "engine/core/Debug.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/ThreadPool.h"

namespace Engine {

namespace detail {

bool OnMainThread() {
    return MainThreadContext::IsMainThread();
}

bool TaskStateBase::Wait(std::chrono::milliseconds timeout) const {
    if (IsCompleted()) return true;
    std::unique_lock<std::mutex> lock(mutex_);
    // Testing the status on each wake-up keeps a spurious one from ending the wait.
    auto done = [this] { return status_.load(std::memory_order_acquire) != TaskStatus::Pending; };
    if (timeout.count() < 0) {
        completed_.wait(lock, done);
        return true;
    }
    return completed_.wait_for(lock, timeout, done);
}

void TaskStateBase::AddContinuation(std::function<void()> fn, ContinueOn where) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Publish changes the status and takes the list under this same mutex, so fn is either in
        // that list or dispatched below, never both or neither.
        if (status_.load(std::memory_order_relaxed) == TaskStatus::Pending) {
            continuations_.emplace_back(std::move(fn), where);
            return;
        }
    }
    Dispatch(std::move(fn), where);
}

bool TaskStateBase::TryClaim() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (claimed_) return false;
    claimed_ = true;
    return true;
}

void TaskStateBase::Publish(TaskStatus status) {
    std::vector<std::pair<std::function<void()>, ContinueOn>> continuations;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        status_.store(status, std::memory_order_release);
        continuations.swap(continuations_);
        completed_.notify_all();
    }
    // Run unlocked, because an inline continuation may add another to this same state, which would
    // otherwise deadlock.
    for (auto& [fn, where] : continuations) Dispatch(std::move(fn), where);
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    // Of several completers only the first passes; the status is still Pending while error_ is
    // written, so Exception does not read it half set.
    if (!TryClaim()) return false;
    error_ = std::move(error);
    Publish(TaskStatus::Faulted);
    return true;
}

bool TaskStateBase::TrySetCanceled() {
    if (!TryClaim()) return false;
    Publish(TaskStatus::Canceled);
    return true;
}

void TaskStateBase::SetFromCurrentException() {
    try {
        // Rethrows the exception being handled, so this must be called while a catch block is
        // active; elsewhere it ends in std::terminate.
        throw;
    } catch (const OperationCanceledException&) {
        TrySetCanceled();
    } catch (...) {
        TrySetException(std::current_exception());
    }
}

void TaskStateBase::Dispatch(std::function<void()> fn, ContinueOn where) const {
    if (where == ContinueOn::Inline && asyncContinuations_) where = ContinueOn::Pool;
    switch (where) {
        case ContinueOn::Inline:
            // An escaping exception would skip the remaining continuations and reach the code that
            // completed the task.
            try {
                fn();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            } catch (...) {
                Debug::LogError("A task continuation ended with an unknown exception");
            }
            break;
        case ContinueOn::Pool:
            ThreadPool::Shared().Post(std::move(fn));
            break;
        case ContinueOn::MainThread:
            MainThreadContext::Post(std::move(fn));
            break;
    }
}

}  // namespace detail

detail::TaskStateBase& TaskBase::state() const {
    if (!state_) throw InvalidOperationException("The task has no state.");
    return *state_;
}

void TaskBase::ThrowIfFailed() const {
    switch (Status()) {
        case TaskStatus::Faulted:
            std::rethrow_exception(state_->Exception());
        case TaskStatus::Canceled:
            throw OperationCanceledException("A task was canceled.");
        default:
            break;
    }
}

}  // namespace Engine
