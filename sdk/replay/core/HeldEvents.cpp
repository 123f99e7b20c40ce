#include "sdk/replay/core/HeldEvents.h"

namespace OstrimCore {

void HeldEvents::Add(const std::string& eventName, Engine::TimeSpan now) {
    while (!events_.empty() && now - events_.front().second > MaxAge) events_.pop_front();
    if (events_.size() >= Capacity) return;
    events_.emplace_back(eventName, now);
}

std::vector<std::string> HeldEvents::Fresh(Engine::TimeSpan now) const {
    std::vector<std::string> names;
    for (const auto& [name, time] : events_)
        if (now - time <= MaxAge) names.push_back(name);
    return names;
}

}  // namespace OstrimCore
