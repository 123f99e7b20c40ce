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

    // Returns an id that is never 0. `onStopped` runs instead of the callback when the
    // queue stops with the entry pending (at once when it has stopped already).
    uint64_t Schedule(Clock::time_point when, std::function<void()> callback,
                      std::function<void()> onStopped = {});
    // True when the entry was removed before it fired.
    bool Cancel(uint64_t id);
    // Fires nothing more: joins the thread, then runs the pending entries' onStopped. The
    // shared queue stops at the engine's shutdown.
    void Stop();

private:
    void Run();

    using Key = std::pair<Clock::time_point, uint64_t>;
    std::mutex mutex_;
    std::condition_variable wake_;
    struct Entry {
        std::function<void()> callback;
        std::function<void()> onStopped;
    };
    std::map<Key, Entry> entries_;
    std::unordered_map<uint64_t, Clock::time_point> index_;
    uint64_t nextId_ = 1;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Engine
