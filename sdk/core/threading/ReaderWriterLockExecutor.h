#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/sys/AsyncSemaphore.h"
#include "engine/sys/CancellationToken.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/Task.h"
#include "engine/sys/TaskCompletionSource.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/IDisposable.h"
#include "sdk/core/threading/ReentrantLockException.h"

namespace Zantry::Moxel::Core::Threading {

// Runs asynchronous read and write actions under one reader/writer lock: readers overlap,
// a writer runs alone, and a waiting writer holds new readers back. Shutdown refuses new
// operations, cancels the running ones' tokens and waits for them to drain.
//
// Reentrance detection: the language has no flow-local storage that follows an
// asynchronous call chain across threads. An operation counts as nested when it is
// started on a thread that is running an action of this executor, or when it is given the
// token that an action of this executor received (the usual way a nested call carries its
// chain along), so a nested call is caught after the action has moved to another thread
// as long as it passes its token on.
class ReaderWriterLockExecutor final : public IDisposable {
public:
    using Token = ::Engine::CancellationToken;
    using Millis = std::chrono::milliseconds;
    using ScopeFactory = std::function<std::shared_ptr<IDisposable>()>;
    template <class R>
    using Action = std::function<::Engine::Task<R>(Token)>;

    // An empty service name counts as missing.
    ReaderWriterLockExecutor(std::string serviceName, bool detectReentrance);
    ~ReaderWriterLockExecutor() override;
    ReaderWriterLockExecutor(const ReaderWriterLockExecutor&) = delete;
    ReaderWriterLockExecutor& operator=(const ReaderWriterLockExecutor&) = delete;

    template <class R>
    ::Engine::Task<R> ExecuteWriteAsync(Action<R> writeAction, ScopeFactory scopeFactory = {},
                                        bool offloadToThreadPool = false, Token token = {});
    template <class R>
    ::Engine::Task<R> ExecuteReadAsync(Action<R> readAction, bool offloadToThreadPool = false,
                                       Token token = {});

    ::Engine::Task<void> ShutdownAsync(std::optional<Millis> timeout = std::nullopt);
    ::Engine::Task<void> WaitForPendingOperationsAsync(
        std::optional<Millis> timeout = std::nullopt);
    void Dispose() override;

    int ActiveOperations() const { return activeOperationsCount_.load(); }
    const std::string& ServiceName() const { return serviceName_; }

private:
    // A cleanup step that runs once: explicitly, just before a coroutine publishes its
    // result, or from the destructor when a failure unwinds the coroutine. A coroutine
    // publishes at co_return before its locals are destroyed, so cleanup left to
    // destructors alone could still touch the executor after the caller, seeing the task
    // complete, has freed it. Unwinding, in contrast, runs before the failure is published.
    class Finally {
    public:
        explicit Finally(std::function<void()> step) : step_(std::move(step)) {}
        ~Finally() { Run(); }
        Finally(const Finally&) = delete;
        Finally& operator=(const Finally&) = delete;
        void Run() {
            if (!step_) return;
            auto step = std::move(step_);
            step_ = nullptr;
            step();
        }

    private:
        std::function<void()> step_;
    };
    // While an action runs: its token is known to the executor (TokenMark, for the whole
    // action) and its thread is marked (ThreadMark, while it runs synchronously).
    struct TokenMark {
        TokenMark(ReaderWriterLockExecutor& e, Token t);
        ~TokenMark();
        ReaderWriterLockExecutor& executor;
        Token token;
    };
    struct ThreadMark {
        explicit ThreadMark(const ReaderWriterLockExecutor* e);
        ~ThreadMark();
        const ReaderWriterLockExecutor* executor;
    };

    void CheckReentrance(const Token& token) const;
    bool TryEnterOperation();
    void ExitOperation();
    void EnterOrThrow();
    ::Engine::CancellationTokenSource Link(const Token& token) const;
    void EnterReader();
    void LeaveReader();
    ::Engine::Task<bool> PendingReaders() const;
    template <class R>
    ::Engine::Task<R> Run(const Action<R>& action, bool offload, Token token);
    template <class R>
    ::Engine::Task<R> RunScoped(Action<R> action, bool offload, Token token);

    const std::string serviceName_;
    const bool detectReentrance_;
    ::Engine::AsyncSemaphore writeLock_{1, 1};
    ::Engine::AsyncSemaphore readersCounterLock_{1, 1};
    int readersCount_ = 0;  // under readersCounterLock_
    mutable std::mutex signalMutex_;
    std::optional<::Engine::TaskCompletionSource<bool>> signalSource_;
    ::Engine::CancellationTokenSource shutdownCts_;
    std::atomic<int> activeOperationsCount_{0};
    std::atomic<int> shutdownFlag_{0};
    ::Engine::TaskCompletionSource<bool> drainingTcs_{true};
    std::atomic<bool> disposed_{false};
    mutable std::mutex actionsMutex_;
    std::vector<Token> actionTokens_;
};

template <class R>
::Engine::Task<R> ReaderWriterLockExecutor::Run(const Action<R>& action, bool offload,
                                                Token token) {
    const ReaderWriterLockExecutor* marked = detectReentrance_ ? this : nullptr;
    if (offload) {
        // `action` lives in the caller's coroutine frame until the returned task is done, so
        // a coroutine lambda's captures outlive the pool item that starts it.
        return ::Engine::Tasks::Run([marked, &action, token] {
            ThreadMark mark(marked);
            return action(token);
        });
    }
    ThreadMark mark(marked);
    return action(token);
}

template <class R>
::Engine::Task<R> ReaderWriterLockExecutor::RunScoped(Action<R> action, bool offload, Token token) {
    std::optional<TokenMark> mark;
    if (detectReentrance_) mark.emplace(*this, token);
    if constexpr (std::is_void_v<R>) {
        co_await Run(action, offload, token);
        mark.reset();
    } else {
        R result = co_await Run(action, offload, token);
        mark.reset();
        co_return result;
    }
}

template <class R>
::Engine::Task<R> ReaderWriterLockExecutor::ExecuteWriteAsync(Action<R> writeAction,
                                                              ScopeFactory scopeFactory,
                                                              bool offloadToThreadPool,
                                                              Token token) {
    CheckReentrance(token);
    EnterOrThrow();
    Finally exitOperation([this] { ExitOperation(); });
    ::Engine::CancellationTokenSource linked = Link(token);
    Finally disposeLinked([&linked] { linked.Dispose(); });

    co_await writeLock_.WaitAsync(linked.Token());
    Finally releaseWrite([this] { writeLock_.Release(); });
    co_await PendingReaders();
    const std::shared_ptr<IDisposable> scope = scopeFactory ? scopeFactory() : nullptr;
    Finally disposeScope([&scope] {
        if (scope) scope->Dispose();
    });
    auto done = [&] {
        disposeScope.Run();
        releaseWrite.Run();
        disposeLinked.Run();
        exitOperation.Run();
    };
    if constexpr (std::is_void_v<R>) {
        co_await RunScoped<R>(std::move(writeAction), offloadToThreadPool, linked.Token());
        done();
    } else {
        R result =
            co_await RunScoped<R>(std::move(writeAction), offloadToThreadPool, linked.Token());
        done();
        co_return result;
    }
}

template <class R>
::Engine::Task<R> ReaderWriterLockExecutor::ExecuteReadAsync(Action<R> readAction,
                                                             bool offloadToThreadPool,
                                                             Token token) {
    CheckReentrance(token);
    EnterOrThrow();
    Finally exitOperation([this] { ExitOperation(); });
    ::Engine::CancellationTokenSource linked = Link(token);
    Finally disposeLinked([&linked] { linked.Dispose(); });

    co_await writeLock_.WaitAsync(linked.Token());
    {
        Finally releaseWrite([this] { writeLock_.Release(); });
        co_await readersCounterLock_.WaitAsync();
        Finally releaseCounter([this] { readersCounterLock_.Release(); });
        EnterReader();
    }

    std::exception_ptr failure;
    std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> result{};
    try {
        if constexpr (std::is_void_v<R>)
            co_await RunScoped<R>(std::move(readAction), offloadToThreadPool, linked.Token());
        else
            result =
                co_await RunScoped<R>(std::move(readAction), offloadToThreadPool, linked.Token());
    } catch (...) {
        failure = std::current_exception();
    }
    co_await readersCounterLock_.WaitAsync();
    LeaveReader();
    readersCounterLock_.Release();
    disposeLinked.Run();
    exitOperation.Run();
    if (failure) std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<R>) co_return std::move(*result);
}

}  // namespace Zantry::Moxel::Core::Threading
