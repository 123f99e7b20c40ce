#pragma once

#include <optional>

#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/RsConfigStatusOrigin.h"
#include "sdk/analytics/hub/RsConfigStatusStep.h"

namespace Zantry::Moxel::Internal::Analytics {

// One remote-configuration status record; the QEL providers send Data as the event's data
// and Context as its context variables.
struct RsConfigStatusEvent {
    RsConfigStatusStep Step = RsConfigStatusStep::Call;
    RsConfigStatusOrigin Origin = RsConfigStatusOrigin::Offloading;
    std::optional<AnalyticsDictionary> Data;
    AnalyticsDictionary Context;
};

}  // namespace Zantry::Moxel::Internal::Analytics
