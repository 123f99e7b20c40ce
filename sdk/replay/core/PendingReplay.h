#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Guid.h"
#include "sdk/replay/core/ReplayInteraction.h"
#include "sdk/replay/core/ReplayStartedEvent.h"

namespace OstrimCore {

// One replay not yet completed, as the pending-replay log keeps it.
struct PendingReplay {
    Engine::Guid LocalId;
    Engine::Guid VideoUploadId;
    Engine::Guid ReplayId;
    int64_t Bytes = 0;
    double Duration = 0;  // seconds
    bool Finalized = false;
    int64_t CreatedUtcTicks = 0;  // 100 ns ticks since 0001-01-01, UTC
    std::string UserId;
    std::string Os;
    std::string OsVersion;
    std::string Device;
    std::string Locale;
    std::string Country;
    std::string SdkVersion;
    std::vector<ReplayInteraction> Interactions;
    std::vector<ReplayStartedEvent> StartedEvents;
    bool operator==(const PendingReplay&) const = default;
};

}  // namespace OstrimCore
