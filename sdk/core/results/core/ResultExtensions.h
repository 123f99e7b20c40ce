#pragma once

#include <utility>

#include "engine/sys/Task.h"
#include "sdk/core/results/core/Result.h"

namespace Zantry::Moxel::Core::Results {

// The operations of Result on tasks of results: each runs once the task completed, on the
// thread that completed it, and gives a task of what the operation gives. A failed task
// stays failed.
class ResultExtensions {
public:
    template <class R, class F>
    static auto OnSuccessAsync(const ::Engine::Task<R>& task, F action) {
        return task.Then(
            [action](const ::Engine::Task<R>& t) mutable {
                R result = t.Result();
                result.OnSuccess(action);
                return result;
            },
            ::Engine::ContinueOn::Inline);
    }
    template <class R, class F>
    static auto OnFailureAsync(const ::Engine::Task<R>& task, F action) {
        return task.Then(
            [action](const ::Engine::Task<R>& t) mutable {
                R result = t.Result();
                result.OnFailure(action);
                return result;
            },
            ::Engine::ContinueOn::Inline);
    }
    template <class R, class F>
    static auto MapAsync(const ::Engine::Task<R>& task, F map) {
        return task.Then([map](const ::Engine::Task<R>& t) mutable { return t.Result().Map(map); },
                         ::Engine::ContinueOn::Inline);
    }
    template <class R, class F>
    static auto BindAsync(const ::Engine::Task<R>& task, F bind) {
        return task.Then(
            [bind](const ::Engine::Task<R>& t) mutable { return t.Result().Bind(bind); },
            ::Engine::ContinueOn::Inline);
    }
    template <class R, class P, class E>
    static auto EnsureAsync(const ::Engine::Task<R>& task, P predicate, E error) {
        return task.Then(
            [predicate, error](const ::Engine::Task<R>& t) {
                return t.Result().Ensure(predicate, error);
            },
            ::Engine::ContinueOn::Inline);
    }
    template <class R, class D>
    static auto GetValueOrDefaultAsync(const ::Engine::Task<R>& task, D fallback) {
        return task.Then(
            [fallback](const ::Engine::Task<R>& t) {
                return t.Result().GetValueOrDefault(fallback);
            },
            ::Engine::ContinueOn::Inline);
    }
    template <class R, class S, class F>
    static auto MatchAsync(const ::Engine::Task<R>& task, S onSuccess, F onFailure) {
        return task.Then(
            [onSuccess, onFailure](const ::Engine::Task<R>& t) mutable {
                return t.Result().Match(onSuccess, onFailure);
            },
            ::Engine::ContinueOn::Inline);
    }
};

}  // namespace Zantry::Moxel::Core::Results
