#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

// EventSpecificContext: context entries added to the events of given names only; they replace an
// event's own value of the same key.
class EventSpecificContext {
public:
    void Add(const std::vector<std::string>& eventNames, const std::string& key,
             AnalyticsValue value);
    // None when the name has no entries.
    const AnalyticsDictionary* GetEventParameters(const std::string& eventName) const;
    void Reset() { byEvent_.clear(); }

private:
    std::vector<std::pair<std::string, AnalyticsDictionary>> byEvent_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
