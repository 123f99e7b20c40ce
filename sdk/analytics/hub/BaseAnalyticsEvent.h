#pragma once

#include <string>

#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

// One event sent to one destination. Track sends it and records it in the in-app event
// record as forwarded; whatever either step throws is recorded there and goes no further.
class BaseAnalyticsEvent {
public:
    BaseAnalyticsEvent();
    BaseAnalyticsEvent(std::string eventName, AnalyticsDictionary eventData);
    virtual ~BaseAnalyticsEvent() = default;

    std::string EventName;
    // A new GUID in its text form.
    std::string EventId;
    AnalyticsDictionary EventData;

    void Track();

protected:
    virtual void PerformTrackEvent() = 0;
    virtual std::string GetAnalyticsProviderName() const = 0;
    virtual bool ShouldLogToDebugger() const { return true; }
};

}  // namespace Zantry::Moxel::Internal::Analytics
