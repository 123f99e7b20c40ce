#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "engine/sys/ThreadPool.h"

namespace Engine {

// Ways to make and combine tasks.
class Tasks {
public:
    // Runs fn on the shared pool. A function that returns a task is followed to its end.
    template <class F>
    static auto Run(F fn, CancellationToken token = {}) {
        using R = std::invoke_result_t<F&>;
        using V = typename detail::Unwrapped<R>::type;
        auto state = std::make_shared<detail::TaskState<V>>();
        if (token.IsCancellationRequested()) {
            state->TrySetCanceled();
            return Task<V>(state);
        }
        ThreadPool::Shared().Post([state, token, fn = std::move(fn)]() mutable {
            if (token.IsCancellationRequested()) {
                state->TrySetCanceled();
                return;
            }
            detail::CompleteFrom<R>(state, fn);
        });
        return Task<V>(state);
    }

    // Completes after the delay; cancelled when the token fires first. A negative delay
    // waits for the token alone.
    static Task<void> Delay(std::chrono::milliseconds delay, CancellationToken token = {});

    template <class T>
    static Task<std::decay_t<T>> FromResult(T&& value) {
        auto state = std::make_shared<detail::TaskState<std::decay_t<T>>>();
        state->TrySetResult(std::forward<T>(value));
        return Task<std::decay_t<T>>(state);
    }
    static Task<void> CompletedTask();
    template <class T = void>
    static Task<T> FromCanceled() {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetCanceled();
        return Task<T>(state);
    }
    template <class T = void>
    static Task<T> FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetException(std::move(error));
        return Task<T>(state);
    }

    // Completes when every task completed: faulted with the first failure in list order,
    // else cancelled when one was, else with the results in list order.
    template <class T>
    static Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
        auto state = std::make_shared<detail::TaskState<std::vector<T>>>();
        JoinAll(
            std::vector<TaskBase>(tasks.begin(), tasks.end()),
            [state, tasks] {
                std::vector<T> results;
                results.reserve(tasks.size());
                for (const auto& t : tasks) results.push_back(t.Result());
                state->TrySetResult(std::move(results));
            },
            state);
        return Task<std::vector<T>>(state);
    }
    static Task<void> WhenAll(const std::vector<TaskBase>& tasks);

    // Completes with the index of the first task to complete, whatever its state.
    static Task<size_t> WhenAny(const std::vector<TaskBase>& tasks);

private:
    static void JoinAll(const std::vector<TaskBase>& tasks, std::function<void()> onSuccess,
                        std::shared_ptr<detail::TaskStateBase> target);
};

}  // namespace Engine
