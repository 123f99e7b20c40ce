#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"

namespace Engine {

enum class TaskStatus { Pending, RanToCompletion, Faulted, Canceled };

// Where a continuation runs: on the thread that completes the task (or at once when it is
// already complete), on the shared pool, or on the main thread at the next drain.
enum class ContinueOn { Inline, Pool, MainThread };

template <class T>
class Task;

namespace detail {

// What a task and its completion source share. The completer claims the state, writes
// the value or the error, then publishes; readers see the value after an acquire load of
// the status.
class TaskStateBase {
public:
    explicit TaskStateBase(bool asyncContinuations = false)
        : asyncContinuations_(asyncContinuations) {}
    virtual ~TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const { return status_.load(std::memory_order_acquire); }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    std::exception_ptr Exception() const { return IsCompleted() ? error_ : nullptr; }

    // A negative time-out waits for ever. True once complete.
    bool Wait(std::chrono::milliseconds timeout) const;
    void AddContinuation(std::function<void()> fn, ContinueOn where);

    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();
    // Canceled for OperationCanceledException, faulted for anything else.
    void SetFromCurrentException();

protected:
    bool TryClaim();
    void Publish(TaskStatus status);

private:
    void Dispatch(std::function<void()> fn, ContinueOn where) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable completed_;
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    bool claimed_ = false;
    std::exception_ptr error_;
    std::vector<std::pair<std::function<void()>, ContinueOn>> continuations_;
    const bool asyncContinuations_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    using TaskStateBase::TaskStateBase;
    template <class U>
    bool TrySetResult(U&& value) {
        if (!TryClaim()) return false;
        value_.emplace(std::forward<U>(value));
        Publish(TaskStatus::RanToCompletion);
        return true;
    }
    const T& Value() const { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    using TaskStateBase::TaskStateBase;
    bool TrySetResult() {
        if (!TryClaim()) return false;
        Publish(TaskStatus::RanToCompletion);
        return true;
    }
};

template <class T>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<Task<T>> : std::true_type {};

// Strips one level of Task: a function returning Task<U> makes a Task<U>, not Task<Task<U>>.
template <class R>
struct Unwrapped {
    using type = R;
};
template <class U>
struct Unwrapped<Task<U>> {
    using type = U;
};

template <class R, class F, class... A>
void CompleteFrom(const std::shared_ptr<TaskState<typename Unwrapped<R>::type>>& state, F& fn,
                  A&&... args);

bool OnMainThread();

}  // namespace detail

// Any task, whatever its result type. Copies share one state.
class TaskBase {
public:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<detail::TaskStateBase> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    TaskStatus Status() const { return state().Status(); }
    bool IsCompleted() const { return state().IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return state().Exception(); }

    // True when the task completed within the time-out (in any state); never throws for
    // the task's own failure.
    bool Wait(std::chrono::milliseconds timeout) const { return state().Wait(timeout); }
    void Wait() const { state().Wait(std::chrono::milliseconds(-1)); }

    // For Engine::Routine: `co_await task;` resumes the routine on the main thread at the
    // first frame after the task completed. An invalid task does not hold a routine.
    bool KeepWaiting() const { return state_ && !state_->IsCompleted(); }

    // Rethrows the task's exception; a cancelled task throws OperationCanceledException.
    void ThrowIfFailed() const;

    // Runs fn once the task completed, in any state.
    void OnCompleted(std::function<void()> fn, ContinueOn where = ContinueOn::Pool) const {
        state().AddContinuation(std::move(fn), where);
    }

    bool operator==(const TaskBase& other) const { return state_ == other.state_; }

protected:
    detail::TaskStateBase& state() const;
    std::shared_ptr<detail::TaskStateBase> state_;
};

namespace detail {

template <class T>
struct TaskAwaiter {
    Task<T> task;
    ContinueOn where;
    bool await_ready() const { return task.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) const {
        task.OnCompleted([handle] { handle.resume(); }, where);
    }
    decltype(auto) await_resume() const {
        if constexpr (std::is_void_v<T>)
            task.ThrowIfFailed();
        else
            return T(task.Result());
    }
};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->SetFromCurrentException(); }
};

}  // namespace detail

// The eventual result of work on another thread, or of a coroutine:
//   Task<int> Answer() { co_await Tasks::Delay(10ms); co_return 42; }
// A coroutine task starts at once. Inside a coroutine task, `co_await other` resumes on the
// main thread when it suspended there, otherwise on the pool; the result is returned and a
// failure rethrown. Inside an Engine::Routine, `co_await task;` waits frame by frame.
template <class T>
class Task : public TaskBase {
public:
    using ValueType = T;

    struct promise_type : detail::PromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& value) {
            this->state->TrySetResult(std::forward<U>(value));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : TaskBase(std::move(state)) {}

    // Waits for completion; rethrows a failure (OperationCanceledException when cancelled).
    const T& Result() const {
        Wait();
        ThrowIfFailed();
        return static_cast<const detail::TaskState<T>&>(state()).Value();
    }

    // fn receives this task once it completed; its result (or failure) becomes the new task.
    template <class F>
    auto Then(F fn, ContinueOn where = ContinueOn::Pool) const {
        using R = std::invoke_result_t<F&, const Task<T>&>;
        using V = typename detail::Unwrapped<R>::type;
        auto next = std::make_shared<detail::TaskState<V>>();
        Task<T> self = *this;
        OnCompleted(
            [next, self, fn = std::move(fn)]() mutable { detail::CompleteFrom<R>(next, fn, self); },
            where);
        return Task<V>(next);
    }

    auto operator co_await() const {
        return detail::TaskAwaiter<T>{
            *this, detail::OnMainThread() ? ContinueOn::MainThread : ContinueOn::Pool};
    }
};

template <>
class Task<void> : public TaskBase {
public:
    using ValueType = void;

    struct promise_type : detail::PromiseBase<void> {
        Task get_return_object() { return Task(this->state); }
        void return_void() { this->state->TrySetResult(); }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<void>> state) : TaskBase(std::move(state)) {}
    // Any task viewed as a task without result.
    explicit Task(const TaskBase& any) : TaskBase(any) {}

    void Result() const {
        Wait();
        ThrowIfFailed();
    }

    template <class F>
    auto Then(F fn, ContinueOn where = ContinueOn::Pool) const {
        using R = std::invoke_result_t<F&, const Task<void>&>;
        using V = typename detail::Unwrapped<R>::type;
        auto next = std::make_shared<detail::TaskState<V>>();
        Task<void> self = *this;
        OnCompleted(
            [next, self, fn = std::move(fn)]() mutable { detail::CompleteFrom<R>(next, fn, self); },
            where);
        return Task<V>(next);
    }

    auto operator co_await() const {
        return detail::TaskAwaiter<void>{
            *this, detail::OnMainThread() ? ContinueOn::MainThread : ContinueOn::Pool};
    }
};

namespace detail {

// Runs fn(args...) and completes state with what it returns or throws. A returned task is
// followed: the state completes as that task does.
template <class R, class F, class... A>
void CompleteFrom(const std::shared_ptr<TaskState<typename Unwrapped<R>::type>>& state, F& fn,
                  A&&... args) {
    using V = typename Unwrapped<R>::type;
    try {
        if constexpr (IsTask<R>::value) {
            R inner = fn(std::forward<A>(args)...);
            if (!inner.IsValid()) throw InvalidOperationException("The returned task is invalid.");
            inner.OnCompleted(
                [state, inner] {
                    try {
                        if constexpr (std::is_void_v<V>) {
                            inner.Result();
                            state->TrySetResult();
                        } else {
                            state->TrySetResult(inner.Result());
                        }
                    } catch (...) {
                        state->SetFromCurrentException();
                    }
                },
                ContinueOn::Inline);
        } else if constexpr (std::is_void_v<R>) {
            fn(std::forward<A>(args)...);
            state->TrySetResult();
        } else {
            state->TrySetResult(fn(std::forward<A>(args)...));
        }
    } catch (...) {
        state->SetFromCurrentException();
    }
}

}  // namespace detail

}  // namespace Engine
