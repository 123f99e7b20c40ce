#pragma once

#include <string>

#include "engine/storage/DateTime.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/DebugAnalyticsStateEnum.h"

namespace Zantry::Moxel::Internal::Analytics {

// One entry of the in-app event record: an event, the destination it was handed to and its
// delivery state.
struct DebugAnalyticsLog {
    std::string EventId;
    std::string WrapperName;
    std::string EventName;
    AnalyticsDictionary Parameters;
    std::string Error;
    DebugAnalyticsStateEnum StateEnum = DebugAnalyticsStateEnum::ForwardedTo3rdParty;
    // Local time.
    Engine::DateTime Timestamp;
    std::string SessionId;
    std::string AdditionalInformation;

    // The export screens' text: id, wrapper, name, state, time stamp, parameters as JSON and
    // the error when there is one.
    std::string ToString() const;
};

}  // namespace Zantry::Moxel::Internal::Analytics
