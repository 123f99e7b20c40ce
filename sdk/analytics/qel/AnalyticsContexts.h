#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

class GlobalContext;
class EventSpecificContext;

// The worker-thread path's global and event-specific contexts. Written on the main thread
// (the facade's session parameters, the path's own entries) and read by the worker while it
// builds a record, so every access goes through one lock and readers get copies.
class AnalyticsContexts {
public:
    static void AddGlobal(const std::string& key, AnalyticsValue value);
    static void AddEventSpecific(const std::vector<std::string>& eventNames,
                                 const std::string& key, AnalyticsValue value);
    // The event's own variables merged with both contexts (merged under the lock, checked
    // outside it): none when it ends up empty.
    static std::optional<AnalyticsDictionary> Build(const std::string& eventName,
                                                    const AnalyticsDictionary& own);
    static void Reset();
};

}  // namespace Zantry::Moxel::Internal::Analytics
