#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

class GlobalContext;
class EventSpecificContext;

// An event's context variables merged with its path's global and event-specific contexts
// and checked: keys are lower-cased with spaces as "_" and must then match
// ^[a-z_][a-z_0-9]*$; values must be texts, numbers or flags; missing values are left out.
class QelContextVariables {
public:
    static constexpr const char* kLogTag = "Analytics - Util";

    // The event's own values win over the global ones; the event-specific ones win over
    // both. None when no map exists at all.
    static std::optional<AnalyticsDictionary> Merge(const std::string& eventName,
                                                    const AnalyticsDictionary* own,
                                                    const GlobalContext& global,
                                                    const EventSpecificContext& specific);
    // The checked map; rejected entries are logged and left out.
    static AnalyticsDictionary Convert(const AnalyticsDictionary& merged);
    // Merge, Convert and the JSON text (the default path, at report time): none when no
    // map exists, "{}" for an empty one.
    // dumpedForm, when given, says whether the text is already in the compact dumped form.
    static std::optional<std::string> Build(const std::string& eventName,
                                            const AnalyticsDictionary* own,
                                            const GlobalContext& global,
                                            const EventSpecificContext& specific,
                                            bool* dumpedForm = nullptr);

    // The key as written, or none when it does not match the pattern.
    static std::optional<std::string> NormalizeKey(std::string_view key);
};

}  // namespace Zantry::Moxel::Internal::Analytics
