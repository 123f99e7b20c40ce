/*
 * Hands out a limited number of slots to callers that block or await. WaitAsync takes a free slot
 * or queues a waiter, which Release, a cancel callback or the destructor later removes under the
 * mutex; whoever removes it completes its task, after unlocking. The state sits in a shared block
 * so that a late cancel callback can detect that the semaphore is gone.
 */
#include "engine/sys/AsyncSemaphore.h"

#include <algorithm>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/Tasks.h"

namespace Engine {

struct AsyncSemaphore::Waiter {
    std::shared_ptr<detail::TaskState<void>> state =
        std::make_shared<detail::TaskState<void>>(true);
    CancellationRegistration registration;
};

// A count above zero means that nobody is queued: WaitAsync queues only at zero, and Release
// serves waiters before it raises the count.
struct AsyncSemaphore::Shared {
    mutable std::mutex mutex;
    int count = 0;
    int max = INT_MAX;
    std::deque<std::shared_ptr<Waiter>> waiters;
};

AsyncSemaphore::AsyncSemaphore(int initialCount, int maxCount)
    : shared_(std::make_shared<Shared>()) {
    if (maxCount <= 0) throw ArgumentOutOfRangeException("maxCount must be positive.");
    if (initialCount < 0 || initialCount > maxCount)
        throw ArgumentOutOfRangeException("initialCount must lie in 0..maxCount.");
    shared_->count = initialCount;
    shared_->max = maxCount;
}

AsyncSemaphore::~AsyncSemaphore() {
    // Waiters left behind never get a slot: cancel them rather than leave them pending.
    std::deque<std::shared_ptr<Waiter>> waiters;
    // Moved out under the lock but disposed after it, because disposing may wait for a cancel
    // callback that needs the same mutex.
    std::vector<CancellationRegistration> registrations;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        waiters.swap(shared_->waiters);
        for (auto& w : waiters) registrations.push_back(std::move(w->registration));
    }
    registrations.clear();
    for (auto& w : waiters) w->state->TrySetCanceled();
}

int AsyncSemaphore::CurrentCount() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->count;
}

Task<void> AsyncSemaphore::WaitAsync(CancellationToken token) {
    // A token that has already fired wins even when a slot is free.
    if (token.IsCancellationRequested()) return Tasks::FromCanceled();
    auto waiter = std::make_shared<Waiter>();
    Task<void> task(waiter->state);
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        if (shared_->count > 0) {
            --shared_->count;
            // Nobody else holds the task yet, so completing it under the lock runs no foreign
            // code.
            waiter->state->TrySetResult();
            return task;
        }
        // Queued before the token is registered: a callback that fires at once must find the
        // waiter in order to cancel it.
        shared_->waiters.push_back(waiter);
    }
    if (token.CanBeCanceled()) {
        std::weak_ptr<Shared> weakShared = shared_;
        std::weak_ptr<Waiter> weakWaiter = waiter;
        auto registration = token.Register([weakShared, weakWaiter] {
            auto s = weakShared.lock();
            auto w = weakWaiter.lock();
            if (!s || !w) return;
            {
                std::lock_guard<std::mutex> lock(s->mutex);
                auto it = std::find(s->waiters.begin(), s->waiters.end(), w);
                if (it == s->waiters.end()) return;  // already served
                s->waiters.erase(it);
            }
            w->state->TrySetCanceled();
        });
        // Declared after the registration, so it unlocks before an unused registration is
        // destroyed.
        std::lock_guard<std::mutex> lock(shared_->mutex);
        auto& ws = shared_->waiters;
        // A waiter already served or cancelled drops the registration (after the lock).
        if (std::find(ws.begin(), ws.end(), waiter) != ws.end())
            std::swap(waiter->registration, registration);
    }
    return task;
}

bool AsyncSemaphore::Wait(std::chrono::milliseconds timeout) {
    CancellationTokenSource cts;
    Task<void> task = WaitAsync(cts.Token());
    if (task.Wait(timeout)) return task.IsCompletedSuccessfully();
    // Release may serve the waiter just before this cancel. Waiting for the final state and
    // returning true in that case keeps the slot from being lost.
    cts.Cancel();
    task.Wait();
    return task.IsCompletedSuccessfully();
}

int AsyncSemaphore::Release(int releaseCount) {
    if (releaseCount < 1) throw ArgumentOutOfRangeException("releaseCount must be positive.");
    std::vector<std::shared_ptr<Waiter>> served;
    std::vector<CancellationRegistration> registrations;
    int previous;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        previous = shared_->count;
        // Written as a subtraction so that the sum cannot overflow. With max 3 and count 2,
        // releasing 2 throws because only 1 fits.
        if (releaseCount > shared_->max - shared_->count)
            throw InvalidOperationException(
                "Adding the count would exceed the semaphore's maximum.");
        // With count 0 and two waiters, releasing 3 serves both, leaves the count at 1 and returns
        // 0.
        int slots = releaseCount;
        while (slots > 0 && !shared_->waiters.empty()) {
            served.push_back(std::move(shared_->waiters.front()));
            shared_->waiters.pop_front();
            registrations.push_back(std::move(served.back()->registration));
            --slots;
        }
        shared_->count += slots;
    }
    // Outside the lock: disposing a registration may wait for a cancel callback that needs it.
    registrations.clear();
    for (auto& w : served) w->state->TrySetResult();
    return previous;
}

}  // namespace Engine
