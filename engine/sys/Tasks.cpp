/*
 * Builds delays and joins from shared task states that several callbacks may try to complete. The
 * first completion sticks and later TrySet calls change nothing, which settles a race between a
 * timer and a cancellation, or between several finished inputs. WhenAll has JoinAll count its
 * inputs down, while in WhenAny each input tries to store its own index.
 */
#include "engine/sys/Tasks.h"

#include <mutex>

#include "engine/sys/TimerQueue.h"

namespace Engine {

namespace {
// Shared by the timer and cancellation callbacks of one delay, whose captures keep it alive. The
// mutex guards timer and registration; a timer of 0 means that none is pending.
struct DelayOperation {
    std::shared_ptr<detail::TaskState<void>> state;
    std::mutex mutex;
    uint64_t timer = 0;
    CancellationRegistration registration;
};
}  // namespace

Task<void> Tasks::Delay(std::chrono::milliseconds delay, CancellationToken token) {
    if (token.IsCancellationRequested()) return FromCanceled();
    if (delay.count() == 0) return CompletedTask();
    // Continuations go to the pool: completion happens on the timer thread.
    auto op = std::make_shared<DelayOperation>();
    op->state = std::make_shared<detail::TaskState<void>>(true);
    Task<void> task(op->state);
    if (delay.count() > 0) {
        // Held across Schedule so that a timer firing at once cannot clear op->timer before the id
        // is stored, which would leave a stale id.
        std::lock_guard<std::mutex> lock(op->mutex);
        op->timer = TimerQueue::Shared().Schedule(
            TimerQueue::Clock::now() + delay,
            [op] {
                op->state->TrySetResult();
                // Declared outside the locked block so that the old registration is destroyed
                // after the mutex is released.
                CancellationRegistration registration;
                {
                    std::lock_guard<std::mutex> l(op->mutex);
                    op->timer = 0;
                    registration = std::move(op->registration);
                }
            },
            // The engine is shutting down: whoever waits on the delay must not wait for ever.
            [state = op->state] { state->TrySetCanceled(); });
    }
    if (token.CanBeCanceled()) {
        auto registration = token.Register([op] {
            uint64_t timer;
            {
                std::lock_guard<std::mutex> lock(op->mutex);
                timer = std::exchange(op->timer, 0);
            }
            TimerQueue::Shared().Cancel(timer);
            op->state->TrySetCanceled();
        });
        std::lock_guard<std::mutex> lock(op->mutex);
        // The timer callback completes the state before it takes the lock. Either this check sees
        // that, or the registration is stored in time for the callback to move it out.
        if (!op->state->IsCompleted()) op->registration = std::move(registration);
        // else: the registration is dropped as this scope ends, after the lock.
    }
    return task;
}

Task<void> Tasks::CompletedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetResult();
    return Task<void>(state);
}

void Tasks::JoinAll(const std::vector<TaskBase>& tasks, std::function<void()> onSuccess,
                    std::shared_ptr<detail::TaskStateBase> target) {
    // Searches the whole list for a failure before looking for a cancellation, so a cancelled task
    // followed by a faulted one gives a faulted target.
    auto finish = [tasks, onSuccess = std::move(onSuccess), target] {
        for (const auto& t : tasks)
            if (t.IsFaulted()) {
                target->TrySetException(t.Exception());
                return;
            }
        for (const auto& t : tasks)
            if (t.IsCanceled()) {
                target->TrySetCanceled();
                return;
            }
        try {
            onSuccess();
        } catch (...) {
            target->SetFromCurrentException();
        }
    };
    if (tasks.empty()) {
        finish();
        return;
    }
    auto remaining = std::make_shared<std::atomic<size_t>>(tasks.size());
    auto shared = std::make_shared<decltype(finish)>(std::move(finish));
    for (const auto& t : tasks)
        t.OnCompleted(
            [remaining, shared] {
                // fetch_sub returns the count before the subtraction: with two tasks the calls see
                // 2 and then 1, and the one that sees 1 finishes.
                if (remaining->fetch_sub(1, std::memory_order_acq_rel) == 1) (*shared)();
            },
            ContinueOn::Inline);
}

Task<void> Tasks::WhenAll(const std::vector<TaskBase>& tasks) {
    auto state = std::make_shared<detail::TaskState<void>>();
    JoinAll(
        tasks, [state] { state->TrySetResult(); }, state);
    return Task<void>(state);
}

Task<size_t> Tasks::WhenAny(const std::vector<TaskBase>& tasks) {
    if (tasks.empty()) throw ArgumentException("WhenAny needs at least one task.");
    auto state = std::make_shared<detail::TaskState<size_t>>();
    // A completed task runs its inline continuation during this loop, so with tasks 0 and 2
    // already done the result is 0.
    for (size_t i = 0; i < tasks.size(); ++i)
        tasks[i].OnCompleted([state, i] { state->TrySetResult(i); }, ContinueOn::Inline);
    return Task<size_t>(state);
}

}  // namespace Engine
