/*
 * Implements cancellation around one shared state, which sources and tokens hold by shared_ptr and
 * registrations, links and timers only by weak_ptr. Register stores a callback under an id, and
 * Cancel sets the flag once and then runs the stored callbacks on the calling thread. Two mutexes
 * split the work: the private one guards the callbacks, while ownerMutex guards the links, the
 * timer id and the disposed mark. User callbacks run with neither of them held by this code, so
 * they may call back into the token or its source.
 */
#include "engine/sys/CancellationToken.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/sys/CancellationState.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/ThreadPool.h"
#include "engine/sys/TimerQueue.h"

namespace Engine {

namespace detail {

CancellationState::~CancellationState() {
    if (timerId) TimerQueue::Shared().Cancel(timerId);
}

// The flag is tested under the same mutex that Cancel holds when setting it. A callback is
// therefore either stored in time for Cancel to find it or run here, never lost and never run
// twice.
uint64_t CancellationState::Register(std::function<void()> callback) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!cancelled_.load(std::memory_order_relaxed)) {
            const uint64_t id = nextId_++;
            callbacks_.emplace(id, std::move(callback));
            return id;
        }
    }
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("A cancellation callback ended with an unknown exception");
    }
    return 0;
}

void CancellationState::Unregister(uint64_t id) {
    // Keeps the callback alive until the mutex is released, because destroying its captures can
    // run code that enters this state again.
    std::function<void()> dropped;
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = callbacks_.find(id);
    if (it != callbacks_.end()) {
        dropped = std::move(it->second);
        callbacks_.erase(it);
        lock.unlock();
        return;
    }
    // Running right now on another thread: wait for it so that its captures may go away.
    if (running_ == id && runningThread_ != std::this_thread::get_id())
        done_.wait(lock, [&] { return running_ != id; });
}

// A second call returns at once, even if the first is still running callbacks on another thread.
void CancellationState::Cancel() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (cancelled_.load(std::memory_order_relaxed)) return;
    cancelled_.store(true, std::memory_order_release);
    // Latest registration first, one at a time, none under the lock.
    while (!callbacks_.empty()) {
        // Ids only grow, so the last map entry is the newest. It is looked up afresh each round
        // because callbacks may be added to or removed from the map's earlier life only under the
        // lock, and a running callback may unregister others.
        auto last = std::prev(callbacks_.end());
        const uint64_t id = last->first;
        std::function<void()> callback = std::move(last->second);
        callbacks_.erase(last);
        running_ = id;
        runningThread_ = std::this_thread::get_id();
        lock.unlock();
        try {
            callback();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogError("A cancellation callback ended with an unknown exception");
        }
        // The captures must be gone before running_ is cleared, since a waiting Unregister
        // promises its caller that they are no longer in use.
        callback = nullptr;
        lock.lock();
        running_ = 0;
        done_.notify_all();
    }
}

}  // namespace detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(
    CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // The registration held so far is removed first, which can wait for its callback to
        // finish.
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    if (id_ == 0) return;
    // Clearing the id before the call makes a repeated or nested Dispose do nothing.
    const uint64_t id = std::exchange(id_, 0);
    if (auto state = state_.lock()) state->Unregister(id);
    state_.reset();
}

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException("The operation was canceled.");
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    const uint64_t id = state_->Register(std::move(callback));
    // Id 0 means that the callback has already run, so there is nothing to remove later.
    if (id == 0) return {};
    return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(std::chrono::milliseconds delay)
    : CancellationTokenSource() {
    CancelAfter(delay);
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    // A weak reference keeps the parents' callbacks from prolonging the life of the linked state.
    std::weak_ptr<detail::CancellationState> weak = linked.state_;
    for (const auto& token : tokens) {
        if (!token.CanBeCanceled()) continue;
        auto registration = token.Register([weak] {
            if (auto s = weak.lock()) s->Cancel();
        });
        std::lock_guard<std::mutex> lock(linked.state_->ownerMutex);
        linked.state_->links.push_back(std::move(registration));
    }
    return linked;
}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(state_);
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->IsCancellationRequested();
}

bool CancellationTokenSource::IsDisposed() const {
    std::lock_guard<std::mutex> lock(state_->ownerMutex);
    return state_->disposed;
}

void CancellationTokenSource::Cancel() {
    if (IsDisposed())
        throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    state_->Cancel();
}

bool CancellationTokenSource::TryCancel() {
    if (IsDisposed()) return false;
    state_->Cancel();
    return true;
}

void CancellationTokenSource::CancelAfter(std::chrono::milliseconds delay) {
    uint64_t previous;
    {
        std::lock_guard<std::mutex> lock(state_->ownerMutex);
        if (state_->disposed)
            throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
        // The id is taken out under the lock, so two concurrent calls cannot both claim the same
        // timer.
        previous = std::exchange(state_->timerId, 0);
    }
    TimerQueue::Shared().Cancel(previous);
    if (delay.count() < 0 || state_->IsCancellationRequested()) return;
    std::weak_ptr<detail::CancellationState> weak = state_;
    const uint64_t id = TimerQueue::Shared().Schedule(TimerQueue::Clock::now() + delay, [weak] {
        // Callbacks of the token run user code: not on the timer thread.
        ThreadPool::Shared().Post([weak] {
            if (auto s = weak.lock()) s->Cancel();
        });
    });
    // The lock was free while the timer was being scheduled. Dispose may have run meanwhile, in
    // which case the new timer is withdrawn, or another CancelAfter may have stored its own id,
    // which is then replaced and cancelled.
    std::lock_guard<std::mutex> lock(state_->ownerMutex);
    if (state_->disposed) {
        TimerQueue::Shared().Cancel(id);
        return;
    }
    TimerQueue::Shared().Cancel(std::exchange(state_->timerId, id));
}

void CancellationTokenSource::Dispose() {
    std::vector<CancellationRegistration> links;
    uint64_t timer;
    {
        std::lock_guard<std::mutex> lock(state_->ownerMutex);
        if (state_->disposed) return;
        state_->disposed = true;
        // The links are moved out and cleared after the lock is released. Clearing can wait for a
        // parent's callback that is cancelling this state, and the user code it runs may itself
        // need ownerMutex.
        links.swap(state_->links);
        timer = std::exchange(state_->timerId, 0);
    }
    TimerQueue::Shared().Cancel(timer);
    links.clear();
}

}  // namespace Engine
