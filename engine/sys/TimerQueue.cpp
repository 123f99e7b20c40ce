#include "engine/sys/TimerQueue.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/sys/ThreadPool.h"

namespace Engine {

TimerQueue::TimerQueue() : thread_([this] { Run(); }) {}

TimerQueue::~TimerQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

TimerQueue& TimerQueue::Shared() {
    // The pool is built first so that it outlives this queue at exit.
    ThreadPool::Shared();
    static TimerQueue queue;
    return queue;
}

uint64_t TimerQueue::Schedule(Clock::time_point when, std::function<void()> callback) {
    uint64_t id;
    bool first;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        id = nextId_++;
        entries_.emplace(Key{when, id}, std::move(callback));
        index_.emplace(id, when);
        first = entries_.begin()->first.second == id;
    }
    if (first) wake_.notify_all();
    return id;
}

bool TimerQueue::Cancel(uint64_t id) {
    if (id == 0) return false;
    std::function<void()> dropped;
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
            wake_.wait_until(lock, due);
            continue;
        }
        std::function<void()> callback = std::move(first->second);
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
        callback = nullptr;
        lock.lock();
    }
}

}  // namespace Engine
