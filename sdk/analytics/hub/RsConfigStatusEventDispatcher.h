#pragma once

#include <string>

#include "engine/core/Event.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/RsConfigStatusEvent.h"
#include "sdk/analytics/hub/ZantryOrvelInitAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// Carries the remote-configuration status records to the QEL providers. A record is built
// only when its event has a subscriber.
class RsConfigStatusEventDispatcher {
public:
    using StatusEvent = Engine::Event<const RsConfigStatusEvent&>;

    StatusEvent OnCall;
    StatusEvent OnInitialization;
    StatusEvent OnStatusChange;

    void TriggerCall(RsConfigStatusOrigin origin, const std::string& url);
    void TriggerApplyConfig(RsConfigStatusOrigin origin, bool hasTimeout);
    // `transportData` may be null; its entries never replace a measured one.
    void TriggerStatusChange(RsConfigStatusOrigin origin, const ZantryOrvelInitAnalyticsInfo& info,
                             const std::string& errorMessage,
                             const AnalyticsDictionary* transportData);

    static RsConfigStatusEvent BuildCall(RsConfigStatusOrigin origin, const std::string& url);
    static RsConfigStatusEvent BuildApplyConfig(RsConfigStatusOrigin origin, bool hasTimeout);
    static RsConfigStatusEvent BuildStatus(RsConfigStatusOrigin origin,
                                           const ZantryOrvelInitAnalyticsInfo& info,
                                           const std::string& errorMessage,
                                           const AnalyticsDictionary* transportData);
};

}  // namespace Zantry::Moxel::Internal::Analytics
