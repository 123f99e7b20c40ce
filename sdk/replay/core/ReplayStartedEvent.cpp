#include "sdk/replay/core/ReplayStartedEvent.h"

#include <set>

#include "engine/storage/Guid.h"

namespace OstrimCore {

std::vector<ReplayStartedEvent> ReplayStartedEvent::From(
    const std::vector<ReplayTriggerHit>& hits) {
    std::vector<ReplayStartedEvent> events;
    std::set<std::string> taken;
    for (const ReplayTriggerHit& hit : hits) {
        const auto id = Engine::Guid::TryParse(hit.RuleId);
        if (!id) continue;
        std::string text = id->ToString();
        if (!taken.insert(text).second) continue;
        events.push_back({std::move(text), hit.EventName, hit.Offset.TotalSeconds()});
    }
    return events;
}

}  // namespace OstrimCore
