#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/replay/core/BufferedEvent.h"

namespace OstrimCore {

// The latest events in memory, oldest first; once full, each new event pushes out the
// oldest. Safe from any thread: its own lock guards the list, the eviction count is atomic.
class EventBuffer {
public:
    // A capacity of 0 or less is an argument-out-of-range error.
    explicit EventBuffer(int memoryCapacity);

    int MemoryCapacity() const { return memoryCapacity_; }

    // A blank name stores nothing and answers false. `properties` may be null.
    bool Append(const std::string& name, const std::string& userId,
                std::shared_ptr<const BufferedEvent::PropertyMap> properties);

    // What the buffer holds now, oldest first (tests and diagnostics).
    std::vector<BufferedEvent> Events() const;
    int64_t EvictedCount() const { return evicted_.load(); }

private:
    const int memoryCapacity_;
    mutable std::mutex lock_;
    std::deque<BufferedEvent> events_;
    int64_t nextSequence_ = 1;
    std::atomic<int64_t> evicted_{0};
};

}  // namespace OstrimCore
