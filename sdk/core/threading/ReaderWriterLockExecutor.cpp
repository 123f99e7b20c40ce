#include "sdk/core/threading/ReaderWriterLockExecutor.h"

#include <algorithm>
#include <thread>

#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/core/diagnostics/CoreLogger.h"

namespace Zantry::Moxel::Core::Threading {

namespace {
using Diagnostics::CoreLogger;

// The executors whose actions are running synchronously on this thread.
thread_local std::vector<const ReaderWriterLockExecutor*> runningHere;
}  // namespace

ReaderWriterLockExecutor::TokenMark::TokenMark(ReaderWriterLockExecutor& e, Token t)
    : executor(e), token(std::move(t)) {
    std::lock_guard<std::mutex> lock(executor.actionsMutex_);
    executor.actionTokens_.push_back(token);
}

ReaderWriterLockExecutor::TokenMark::~TokenMark() {
    std::lock_guard<std::mutex> lock(executor.actionsMutex_);
    auto& tokens = executor.actionTokens_;
    if (auto it = std::find(tokens.begin(), tokens.end(), token); it != tokens.end())
        tokens.erase(it);
}

ReaderWriterLockExecutor::ThreadMark::ThreadMark(const ReaderWriterLockExecutor* e) : executor(e) {
    if (executor) runningHere.push_back(executor);
}

ReaderWriterLockExecutor::ThreadMark::~ThreadMark() {
    if (!executor) return;
    if (auto it = std::find(runningHere.rbegin(), runningHere.rend(), executor);
        it != runningHere.rend())
        runningHere.erase(std::next(it).base());
}

ReaderWriterLockExecutor::ReaderWriterLockExecutor(std::string serviceName, bool detectReentrance)
    : serviceName_(std::move(serviceName)), detectReentrance_(detectReentrance) {
    if (serviceName_.empty())
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'serviceName')");
}

ReaderWriterLockExecutor::~ReaderWriterLockExecutor() {
    Dispose();
}

void ReaderWriterLockExecutor::CheckReentrance(const Token& token) const {
    if (!detectReentrance_) return;
    bool nested = std::find(runningHere.begin(), runningHere.end(), this) != runningHere.end();
    if (!nested && token.CanBeCanceled()) {
        std::lock_guard<std::mutex> lock(actionsMutex_);
        nested =
            std::find(actionTokens_.begin(), actionTokens_.end(), token) != actionTokens_.end();
    }
    if (nested)
        throw ReentrantLockException("Reentrant call detected on '" + serviceName_ +
                                     "'. Nested Execute calls within a lock operation are not "
                                     "supported.");
}

bool ReaderWriterLockExecutor::TryEnterOperation() {
    if (disposed_.load(std::memory_order_acquire)) return false;
    activeOperationsCount_.fetch_add(1, std::memory_order_acq_rel);
    if (shutdownFlag_.load(std::memory_order_acquire) != 0 ||
        shutdownCts_.IsCancellationRequested()) {
        ExitOperation();
        return false;
    }
    return true;
}

void ReaderWriterLockExecutor::ExitOperation() {
    if (activeOperationsCount_.fetch_sub(1, std::memory_order_acq_rel) == 1 &&
        shutdownFlag_.load(std::memory_order_acquire) != 0)
        drainingTcs_.TrySetResult(true);
}

void ReaderWriterLockExecutor::EnterOrThrow() {
    if (!TryEnterOperation())
        throw ::Engine::InvalidOperationException(serviceName_ +
                                                  " is shutting down. All further tasks are "
                                                  "rejected.");
}

::Engine::CancellationTokenSource ReaderWriterLockExecutor::Link(const Token& token) const {
    return ::Engine::CancellationTokenSource::CreateLinkedTokenSource(
        {token, shutdownCts_.Token()});
}

void ReaderWriterLockExecutor::EnterReader() {
    if (readersCount_++ != 0) return;
    // The first reader of a group: writers now wait until the group has left.
    std::lock_guard<std::mutex> lock(signalMutex_);
    if (!signalSource_ || signalSource_->GetTask().IsCompleted()) signalSource_.emplace();
}

void ReaderWriterLockExecutor::LeaveReader() {
    if (--readersCount_ != 0) return;
    std::lock_guard<std::mutex> lock(signalMutex_);
    if (signalSource_) signalSource_->TrySetResult(true);
}

::Engine::Task<bool> ReaderWriterLockExecutor::PendingReaders() const {
    std::lock_guard<std::mutex> lock(signalMutex_);
    if (signalSource_) return signalSource_->GetTask();
    return ::Engine::Tasks::FromResult(true);
}

::Engine::Task<void> ReaderWriterLockExecutor::ShutdownAsync(std::optional<Millis> timeout) {
    int expected = 0;
    if (shutdownFlag_.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) {
        CoreLogger::Core().Info("Shutdown initiated. Signaling cancellation...");
        shutdownCts_.TryCancel();
        if (activeOperationsCount_.load(std::memory_order_acquire) == 0)
            drainingTcs_.TrySetResult(true);
    } else {
        CoreLogger::Core().Info("Shutdown already in progress. Joining wait...");
    }
    co_await WaitForPendingOperationsAsync(timeout);
}

::Engine::Task<void> ReaderWriterLockExecutor::WaitForPendingOperationsAsync(
    std::optional<Millis> timeout) {
    const ::Engine::Task<bool> drained = drainingTcs_.GetTask();
    if (!timeout) {
        co_await drained;
        co_return;
    }
    ::Engine::CancellationTokenSource stopTimer;
    const ::Engine::Task<void> timer = ::Engine::Tasks::Delay(*timeout, stopTimer.Token());
    // Built outside the co_await: an initializer list inside one trips the compiler.
    const std::vector<::Engine::TaskBase> both{drained, timer};
    const size_t first = co_await ::Engine::Tasks::WhenAny(both);
    stopTimer.TryCancel();
    if (first != 0)
        throw ::Engine::TimeoutException(
            Diagnostics::CompositeFormat::Format("{0} shutdown timed out. Pending operations: {1}",
                                                 {serviceName_, activeOperationsCount_.load()}));
}

void ReaderWriterLockExecutor::Dispose() {
    if (disposed_.exchange(true, std::memory_order_acq_rel)) return;
    shutdownFlag_.store(1, std::memory_order_release);
    shutdownCts_.TryCancel();
    // Running operations get a short moment to see the cancellation and leave.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    while (activeOperationsCount_.load(std::memory_order_acquire) != 0 &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    shutdownCts_.Dispose();
}

}  // namespace Zantry::Moxel::Core::Threading
