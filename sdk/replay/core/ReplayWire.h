#pragma once

#include <string>
#include <vector>

#include "engine/storage/Guid.h"
#include "sdk/replay/core/ReplayInteraction.h"
#include "sdk/replay/core/ReplayStartedEvent.h"

namespace OstrimCore {

// What the native module is handed on every metadata call.
struct ReplayWire {
    Engine::Guid LocalId;
    Engine::Guid VideoUploadId;  // empty until known
    Engine::Guid ReplayId;       // empty until known
    std::string UserId;
    double Duration = 0;  // seconds
    std::vector<ReplayInteraction> Interactions;
    std::vector<ReplayStartedEvent> StartedEvents;
    std::string Os;
    std::string OsVersion;
    std::string Device;
    std::string Locale;
    std::string Country;
    std::string SdkVersion;
};

}  // namespace OstrimCore
