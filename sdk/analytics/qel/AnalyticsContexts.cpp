/*
 * Keeps one process-wide pair of contexts, global and event-specific, behind a single mutex. The
 * two add calls fill them, and Build merges both with an event's own variables under the lock,
 * then passes the merged copy through Convert after releasing it. Reset empties both in one locked
 * step.
 */
#include "sdk/analytics/qel/AnalyticsContexts.h"

#include <mutex>

#include "sdk/analytics/qel/GlobalContext.h"
#include "sdk/analytics/qel/PerEventContext.h"
#include "sdk/analytics/qel/QelContextVariables.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

// One mutex covers both members because Merge reads them together and must see them as they stood
// at the same moment.
struct Contexts {
    std::mutex mutex;
    GlobalContext global;
    EventSpecificContext specific;
};

// Process-lifetime: the worker may read it until the process ends.
Contexts& C() {
    static auto* contexts = new Contexts();
    return *contexts;
}

}  // namespace

void AnalyticsContexts::AddGlobal(const std::string& key, AnalyticsValue value) {
    auto& c = C();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.global.Add(key, std::move(value));
}

void AnalyticsContexts::AddEventSpecific(const std::vector<std::string>& eventNames,
                                         const std::string& key, AnalyticsValue value) {
    auto& c = C();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.specific.Add(eventNames, key, std::move(value));
}

std::optional<AnalyticsDictionary> AnalyticsContexts::Build(const std::string& eventName,
                                                            const AnalyticsDictionary& own) {
    std::optional<AnalyticsDictionary> merged;
    {
        auto& c = C();
        std::lock_guard<std::mutex> lock(c.mutex);
        merged = QelContextVariables::Merge(eventName, &own, c.global, c.specific);
    }
    // None comes out in two cases: Merge returned nothing, or Convert left no entry. A caller that
    // gets a dictionary can therefore rely on it having at least one entry.
    if (!merged) return std::nullopt;
    auto checked = QelContextVariables::Convert(*merged);
    if (checked.empty()) return std::nullopt;
    return checked;
}

void AnalyticsContexts::Reset() {
    auto& c = C();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.global.Reset();
    c.specific.Reset();
}

}  // namespace Zantry::Moxel::Internal::Analytics
