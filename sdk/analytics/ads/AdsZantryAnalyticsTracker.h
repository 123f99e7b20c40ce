#pragma once

#include <string>

#include "sdk/analytics/ads/IAdsAnalyticsTracker.h"

namespace Zantry::Moxel::Internal::Analytics {

// QEL ad events go through the analytics hub like any other event; ad steps go to the
// crash-report module (bound in AdsAnalyticsBindings; nothing happens while it is unbound).
class AdsZantryAnalyticsTracker final : public IAdsAnalyticsTracker {
public:
    void Track(QelEventName eventName, const AnalyticsDictionary& data,
               const EventContextProperties* contextVariables) override;
    void TrackCrashLog(const std::string& eventName,
                       const CrashReport::AdEventParams& adEventParams) override;
};

}  // namespace Zantry::Moxel::Internal::Analytics
