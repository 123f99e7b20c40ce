#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/sys/Task.h"

namespace Engine {

// The producing side of a Task. With runContinuationsAsynchronously, continuations that
// asked to run inline go to the pool instead, so completing never runs foreign code on the
// completing thread.
template <class T>
class TaskCompletionSource {
public:
    explicit TaskCompletionSource(bool runContinuationsAsynchronously = false)
        : state_(std::make_shared<detail::TaskState<T>>(runContinuationsAsynchronously)) {}

    Task<T> GetTask() const { return Task<T>(state_); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return state_->TrySetResult(std::move(value));
    }
    bool TrySetResult() requires std::is_void_v<T> { return state_->TrySetResult(); }
    bool TrySetException(std::exception_ptr error) {
        return state_->TrySetException(std::move(error));
    }
    bool TrySetCanceled() { return state_->TrySetCanceled(); }

    // The Set forms throw InvalidOperationException when the task is already complete.
    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) {
        if (!TrySetResult(std::move(value))) ThrowCompleted();
    }
    void SetResult() requires std::is_void_v<T> {
        if (!TrySetResult()) ThrowCompleted();
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) ThrowCompleted();
    }
    void SetCanceled() {
        if (!TrySetCanceled()) ThrowCompleted();
    }

private:
    [[noreturn]] static void ThrowCompleted() {
        throw InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had already "
            "completed.");
    }
    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace Engine
