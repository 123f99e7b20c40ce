#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

namespace Engine {

// One thread that fires deadlines for timers, delays and timed cancellation. Callbacks
// run on that thread and must stay short: the users hand real work to the pool.
class TimerQueue {
public:
    using Clock = std::chrono::steady_clock;

    TimerQueue();
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    static TimerQueue& Shared();

    // Returns an id that is never 0.
    uint64_t Schedule(Clock::time_point when, std::function<void()> callback);
    // True when the entry was removed before it fired.
    bool Cancel(uint64_t id);

private:
    void Run();

    using Key = std::pair<Clock::time_point, uint64_t>;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<Key, std::function<void()>> entries_;
    std::unordered_map<uint64_t, Clock::time_point> index_;
    uint64_t nextId_ = 1;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Engine
