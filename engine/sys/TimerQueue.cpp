/*
 * One thread sleeps until the earliest deadline in an ordered map and runs its callback with the
 * mutex released, so callbacks may schedule and cancel. A second index from id to deadline lets
 * Cancel rebuild the map key, so both containers must change together under the mutex. Stop ends
 * the thread first and only then hands the leftover entries to their onStopped.
 */
#include "engine/sys/TimerQueue.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/sys/EngineShutdown.h"
#include "engine/sys/ThreadPool.h"

namespace Engine {

TimerQueue::TimerQueue() : thread_([this] { Run(); }) {}

TimerQueue::~TimerQueue() {
    Stop();
}

void TimerQueue::Stop() {
    std::map<Key, Entry> pending;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Only the first call does the work; a later one returns at once, even while the first is
        // still joining.
        if (stopping_) return;
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        // A callback may call Stop on the queue's own thread, which cannot join itself.
        if (thread_.get_id() == std::this_thread::get_id())
            thread_.detach();
        else
            thread_.join();
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending.swap(entries_);
        index_.clear();
    }
    // Runs without the mutex, so an onStopped that calls back into the queue does not deadlock.
    for (auto& [key, entry] : pending)
        if (entry.onStopped) entry.onStopped();
}

TimerQueue& TimerQueue::Shared() {
    // The pool is built first so that it outlives this queue at exit.
    ThreadPool::Shared();
    static TimerQueue queue;
    static const bool registered = [] {
        EngineShutdown::Register([] { queue.Stop(); });
        return true;
    }();
    (void)registered;
    return queue;
}

uint64_t TimerQueue::Schedule(Clock::time_point when, std::function<void()> callback,
                              std::function<void()> onStopped) {
    uint64_t id;
    bool first;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        id = nextId_++;
        if (!stopping_) {
            // The id in the key keeps equal deadlines apart and fires them in the order they were
            // scheduled.
            entries_.emplace(Key{when, id}, Entry{std::move(callback), std::move(onStopped)});
            index_.emplace(id, when);
            // Only a new earliest deadline needs to wake the thread: with 50 pending, adding 80
            // leaves its sleep as it is, while adding 20 must shorten it.
            first = entries_.begin()->first.second == id;
            onStopped = nullptr;
        } else {
            first = false;
        }
    }
    if (onStopped) onStopped();
    if (first) wake_.notify_all();
    return id;
}

bool TimerQueue::Cancel(uint64_t id) {
    if (id == 0) return false;
    // Declared before the lock so that it is destroyed after the unlock: destructors of captured
    // objects then run without the mutex.
    Entry dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = index_.find(id);
    if (it == index_.end()) return false;
    auto entry = entries_.find(Key{it->second, id});
    dropped = std::move(entry->second);
    entries_.erase(entry);
    index_.erase(it);
    return true;
}

void TimerQueue::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (entries_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = entries_.begin();
        // A copy: Cancel may erase the entry while this thread waits.
        const Clock::time_point due = first->first.first;
        if (due > Clock::now()) {
            // Any wake-up goes back to the top, since the first entry may have been cancelled or
            // replaced by an earlier one.
            wake_.wait_until(lock, due);
            continue;
        }
        std::function<void()> callback = std::move(first->second.callback);
        index_.erase(first->first.second);
        entries_.erase(first);
        lock.unlock();
        try {
            callback();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogError("A timer callback ended with an unknown exception");
        }
        // Captured objects are released before the mutex is taken again, for the same reason as in
        // Cancel.
        callback = nullptr;
        lock.lock();
    }
}

}  // namespace Engine
