#pragma once

#include <string>

#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/QelEventName.h"
#include "sdk/core/EventContextProperties.h"
#include "sdk/startup/crash/AdEventParams.h"

namespace Zantry::Moxel::Internal::Analytics {

// Where the ad trackers send: QEL ad events and crash-report ad steps.
class IAdsAnalyticsTracker {
public:
    virtual ~IAdsAnalyticsTracker() = default;
    // contextVariables may be null.
    virtual void Track(QelEventName eventName, const AnalyticsDictionary& data,
                       const EventContextProperties* contextVariables) = 0;
    virtual void TrackCrashLog(const std::string& eventName,
                               const CrashReport::AdEventParams& adEventParams) = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
