/*
 * Every timer keeps its state in a shared block that the queue and the pool reach only through
 * weak pointers, so neither keeps a timer alive. When a deadline comes, Fire runs on the queue's
 * thread, arms the next period and posts Tick, and the pool runs the callback. Change and Dispose
 * work under the state's mutex to retire a pending deadline.
 */
#include "engine/sys/Timer.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/sys/ThreadPool.h"
#include "engine/sys/TimerQueue.h"

namespace Engine {

struct Timer::State : std::enable_shared_from_this<Timer::State> {
    std::function<void()> callback;
    std::mutex mutex;
    std::condition_variable idle;
    // Raised by each successful Change. Cancel cannot recall a deadline the queue has already
    // taken out, so Fire compares the number it was armed with and drops a stale one.
    uint64_t generation = 0;
    uint64_t queued = 0;  // id of the pending deadline in the timer queue
    std::chrono::milliseconds period{0};
    bool disposed = false;
    int running = 0;

    // Called with the mutex held.
    void Arm(std::chrono::milliseconds due) {
        if (due.count() < 0) return;
        std::weak_ptr<State> weak = weak_from_this();
        const uint64_t gen = generation;
        queued = TimerQueue::Shared().Schedule(TimerQueue::Clock::now() + due,
                                               [weak, gen] { Fire(weak, gen); });
    }

    static void Fire(const std::weak_ptr<State>& weak, uint64_t gen) {
        auto s = weak.lock();
        if (!s) return;
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            if (s->disposed || s->generation != gen) return;
            s->queued = 0;
            // The next deadline counts from now, not from the last one: with a 10ms period, a tick
            // due at 10 that fires at 13 is followed by one at 23.
            if (s->period.count() > 0) s->Arm(s->period);
        }
        ThreadPool::Shared().Post([weak] { Tick(weak); });
    }

    static void Tick(const std::weak_ptr<State>& weak);
};

namespace {
thread_local Timer::State* currentTick = nullptr;
}

void Timer::State::Tick(const std::weak_ptr<State>& weak) {
    // This strong reference keeps the state and its callback alive to the end of the tick, even if
    // the callback destroys its own timer.
    auto s = weak.lock();
    if (!s) return;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        if (s->disposed) return;
        ++s->running;
    }
    // The outer value is put back afterwards, so a tick run inside another on the same thread
    // leaves the mark right for both.
    State* outer = std::exchange(currentTick, s.get());
    try {
        s->callback();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("A timer tick ended with an unknown exception");
    }
    currentTick = outer;
    std::lock_guard<std::mutex> lock(s->mutex);
    if (--s->running == 0) s->idle.notify_all();
}

Timer::Timer(std::function<void()> callback, std::chrono::milliseconds dueTime,
             std::chrono::milliseconds period)
    : state_(std::make_shared<State>()) {
    state_->callback = std::move(callback);
    Change(dueTime, period);
}

Timer::~Timer() {
    Dispose();
}

bool Timer::Change(std::chrono::milliseconds dueTime, std::chrono::milliseconds period) {
    uint64_t previous;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->disposed) return false;
        ++state_->generation;
        previous = std::exchange(state_->queued, 0);
        state_->period = period;
        state_->Arm(dueTime);
    }
    TimerQueue::Shared().Cancel(previous);
    return true;
}

// A repeated call skips the cancelling but still waits for running ticks.
void Timer::Dispose() {
    std::unique_lock<std::mutex> lock(state_->mutex);
    if (!state_->disposed) {
        state_->disposed = true;
        TimerQueue::Shared().Cancel(std::exchange(state_->queued, 0));
    }
    // Waiting here from inside this timer's own tick would never end, as that tick is itself
    // counted in running.
    if (currentTick == state_.get()) return;
    state_->idle.wait(lock, [this] { return state_->running == 0; });
}

}  // namespace Engine
