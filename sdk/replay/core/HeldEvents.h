#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/TimeSpan.h"

namespace OstrimCore {

// Events logged before the first rules arrive, in arrival order.
class HeldEvents {
public:
    static constexpr size_t Capacity = 64;
    static constexpr Engine::TimeSpan MaxAge = Engine::TimeSpan(0, 0, 30);

    // Drops stale entries first; a full queue drops the new event.
    void Add(const std::string& eventName, Engine::TimeSpan now);
    void Clear() { events_.clear(); }
    // Names no older than MaxAge, in arrival order; the queue is left as it is.
    std::vector<std::string> Fresh(Engine::TimeSpan now) const;
    size_t Count() const { return events_.size(); }

private:
    std::deque<std::pair<std::string, Engine::TimeSpan>> events_;
};

}  // namespace OstrimCore
