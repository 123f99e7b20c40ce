#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/Exceptions.h"

namespace Engine {

// An unbounded FIFO that consumers wait on. After CompleteAdding no item is accepted and,
// once the queue is empty, waiting consumers wake up with nothing.
template <class T>
class BlockingQueue {
public:
    // Throws InvalidOperationException after CompleteAdding.
    void Add(T item) {
        if (!TryAdd(std::move(item)))
            throw InvalidOperationException(
                "The collection has been marked as complete for adding.");
    }
    bool TryAdd(T item) {
        // Notified under the lock: a consumer that takes the last item may destroy the queue.
        std::lock_guard<std::mutex> lock(mutex_);
        if (addingCompleted_) return false;
        items_.push_back(std::move(item));
        available_.notify_one();
        return true;
    }

    // Waits without limit; throws InvalidOperationException once complete and empty.
    T Take() {
        T item;
        if (!TryTake(item, std::chrono::milliseconds(-1)))
            throw InvalidOperationException("The collection is empty and complete for adding.");
        return item;
    }
    // A negative time-out waits for ever. False on time-out or once complete and empty.
    bool TryTake(T& out, std::chrono::milliseconds timeout = std::chrono::milliseconds(0)) {
        std::unique_lock<std::mutex> lock(mutex_);
        auto ready = [this] { return !items_.empty() || addingCompleted_; };
        if (timeout.count() < 0)
            available_.wait(lock, ready);
        else if (!available_.wait_for(lock, timeout, ready))
            return false;
        if (items_.empty()) return false;
        out = std::move(items_.front());
        items_.pop_front();
        return true;
    }

    void CompleteAdding() {
        std::lock_guard<std::mutex> lock(mutex_);
        addingCompleted_ = true;
        available_.notify_all();
    }
    bool IsAddingCompleted() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return addingCompleted_;
    }
    bool IsCompleted() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return addingCompleted_ && items_.empty();
    }
    size_t Count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return items_.size();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable available_;
    std::deque<T> items_;
    bool addingCompleted_ = false;
};

}  // namespace Engine
