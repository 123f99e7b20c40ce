#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// Worker threads that run posted work items in FIFO order. The process shares one pool,
// sized to the cores; an exception thrown by a work item is logged and goes no further.
// Work that blocks for long (a blocking queue's consumer) belongs on its own thread.
class ThreadPool {
public:
    explicit ThreadPool(size_t threadCount);
    // Stops the workers after the items they are running; queued items are dropped.
    ~ThreadPool();
    // Runs every queued item (and those they post) to the end, then joins the workers;
    // later posts are dropped. The shared pool drains at the engine's shutdown.
    void Drain();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    static ThreadPool& Shared();

    void Post(std::function<void()> work);
    size_t threadCount() const { return threadCount_; }
    // True on a worker thread of any pool.
    static bool IsPoolThread();

private:
    void Run();
    void Join();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    bool draining_ = false;
    bool joined_ = false;
    size_t threadCount_ = 0;
    std::vector<std::thread> workers_;
};

}  // namespace Engine
