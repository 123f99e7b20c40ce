#include "sdk/analytics/qel/PerEventContext.h"

#include <algorithm>

namespace Zantry::Moxel::Internal::Analytics {

void EventSpecificContext::Add(const std::vector<std::string>& eventNames, const std::string& key,
                               AnalyticsValue value) {
    for (const auto& name : eventNames) {
        auto it = std::find_if(byEvent_.begin(), byEvent_.end(),
                               [&](const auto& entry) { return entry.first == name; });
        if (it == byEvent_.end()) it = byEvent_.insert(byEvent_.end(), {name, {}});
        it->second.Set(key, value);
    }
}

const AnalyticsDictionary* EventSpecificContext::GetEventParameters(
    const std::string& eventName) const {
    for (const auto& entry : byEvent_)
        if (entry.first == eventName) return &entry.second;
    return nullptr;
}

}  // namespace Zantry::Moxel::Internal::Analytics
