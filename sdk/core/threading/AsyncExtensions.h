#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/threading/AsyncOnDestroyListener.h"

namespace Zantry::Moxel::Core::Threading {

// Running and chaining tasks without awaiting them, engine async operations as tasks, and
// tokens tied to a scene object's life.
class AsyncExtensions {
public:
    using AsyncOperationPtr = std::shared_ptr<::Engine::AsyncOperation>;

    // Lets the task run on; a failure is logged on CoreLogger.Core and goes no further.
    static void Forget(const ::Engine::TaskBase& task);

    // On success calls `success` (when given), on failure `error` (when given, else the
    // failure is logged). They run where an await would resume: on the main thread when
    // called there, else on the pool.
    static void Then(const ::Engine::Task<void>& task, std::function<void()> success,
                     std::function<void(const std::exception&)> error = {});
    template <class T>
    static void Then(const ::Engine::Task<T>& task,
                     std::type_identity_t<std::function<void(const T&)>> success,
                     std::function<void(const std::exception&)> error = {}) {
        Then(::Engine::Task<void>(task),
             success ? std::function<void()>([task, success] { success(task.Result()); })
                     : std::function<void()>(),
             std::move(error));
    }

    // A task that completes, with the operation, when the operation raises its completion
    // event (at once when it is already done). Main thread only, like the operation.
    static ::Engine::Task<AsyncOperationPtr> GetAwaiter(const AsyncOperationPtr& asyncOperation);

    // As GetAwaiter, but cancelled when the token was cancelled by the time the operation
    // finished; with cancelImmediately, cancelled as soon as the token fires.
    static ::Engine::Task<AsyncOperationPtr> WithCancellation(
        const AsyncOperationPtr& asyncOperation, ::Engine::CancellationToken cancellationToken,
        bool cancelImmediately = false);

    // The object's destroy listener, added when missing.
    static AsyncOnDestroyListener* GetAsyncDestroyTrigger(::Engine::GameObject* gameObject);
    static AsyncOnDestroyListener* GetAsyncDestroyTrigger(::Engine::Component* component);
    // A token cancelled when the object is destroyed.
    static ::Engine::CancellationToken GetCancellationTokenOnDestroy(
        ::Engine::GameObject* gameObject);

    // Invokes a member; a returned task is awaited, a void result counts as done, and what
    // the member throws becomes the task's failure.
    template <class F, class... Args>
    static ::Engine::Task<void> InvokeDelegateAsync(const F& member, Args&&... args) {
        try {
            using R = std::invoke_result_t<const F&, Args...>;
            if constexpr (std::is_base_of_v<::Engine::TaskBase, R>) {
                return ::Engine::Task<void>(
                    static_cast<const ::Engine::TaskBase&>(member(std::forward<Args>(args)...)));
            } else {
                member(std::forward<Args>(args)...);
                return ::Engine::Tasks::CompletedTask();
            }
        } catch (...) {
            return ::Engine::Tasks::FromException(std::current_exception());
        }
    }

    // Invokes every member of an invocation list and completes when all have; the first
    // failure in list order surfaces from the joint task. Nothing to do for an empty list.
    template <class F, class... Args>
    static ::Engine::Task<void> InvokeAllAsync(const std::vector<F>& invocationList,
                                               const Args&... args) {
        if (invocationList.empty()) return ::Engine::Tasks::CompletedTask();
        std::vector<::Engine::TaskBase> tasks;
        tasks.reserve(invocationList.size());
        for (const auto& member : invocationList)
            if (member) tasks.push_back(InvokeDelegateAsync(member, args...));
        return ::Engine::Tasks::WhenAll(tasks);
    }
};

}  // namespace Zantry::Moxel::Core::Threading
