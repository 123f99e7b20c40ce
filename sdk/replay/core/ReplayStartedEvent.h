#pragma once

#include <string>
#include <vector>

#include "sdk/replay/core/ReplayState.h"

namespace OstrimCore {

// A trigger that started or joined a recording, as sent with the replay.
struct ReplayStartedEvent {
    std::string ConfigId;  // hyphenated lower-case GUID
    std::string StartEvent;
    double Time = 0;  // seconds after the recording started
    bool operator==(const ReplayStartedEvent&) const = default;

    // The first hit of each trigger; hits whose rule id is no GUID are left out.
    static std::vector<ReplayStartedEvent> From(const std::vector<ReplayTriggerHit>& hits);
};

}  // namespace OstrimCore
