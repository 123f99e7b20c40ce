/*
 * Runs posted work on a fixed set of threads that share one locked queue. Post adds an item and
 * wakes a worker; workers loop in Run, taking items under the lock and running them outside it.
 * Shutdown sets a flag, wakes the workers and joins them.
 */
#include "engine/sys/ThreadPool.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/sys/EngineShutdown.h"

namespace Engine {

namespace {
thread_local bool onPoolThread = false;
}

ThreadPool::ThreadPool(size_t threadCount) {
    threadCount = std::max<size_t>(1, threadCount);
    threadCount_ = threadCount;
    workers_.reserve(threadCount);
    for (size_t i = 0; i < threadCount; ++i) workers_.emplace_back([this] { Run(); });
}

ThreadPool::~ThreadPool() {
    // Holds the dropped items until the function ends, so their destructors run without the lock.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
    }
    wake_.notify_all();
    Join();
}

void ThreadPool::Drain() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        draining_ = true;
    }
    wake_.notify_all();
    Join();
}

void ThreadPool::Join() {
    // Moved out so that joining happens without the lock, which a worker needs in order to leave
    // Run.
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (joined_) return;
        joined_ = true;
        workers.swap(workers_);
    }
    for (auto& t : workers) {
        // A worker that ends the process cannot wait for itself.
        if (t.get_id() == std::this_thread::get_id())
            t.detach();
        else
            t.join();
    }
}

ThreadPool& ThreadPool::Shared() {
    // hardware_concurrency may return 0 when the count is unknown; the pool then gets two workers.
    static ThreadPool pool(std::max(2u, std::thread::hardware_concurrency()));
    static const bool registered = [] {
        EngineShutdown::Register([] { pool.Drain(); });
        return true;
    }();
    (void)registered;
    return pool;
}

bool ThreadPool::IsPoolThread() {
    return onPoolThread;
}

void ThreadPool::Post(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_ || joined_) return;
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void ThreadPool::Run() {
    onPoolThread = true;
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || draining_ || !queue_.empty(); });
            // stopping_ quits with items still queued, draining_ only when none are left. Past
            // this line the queue is not empty, so front is valid.
            if (stopping_ || (draining_ && queue_.empty())) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        // An exception that left the thread's function would terminate the process.
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogError("A pool work item ended with an unknown exception");
        }
    }
}

}  // namespace Engine
