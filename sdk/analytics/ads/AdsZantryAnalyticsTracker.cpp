/*
 * Forwards ad events to the analytics hub and ad steps to the crash-report binding, keeping no
 * state between calls.
 */
#include "sdk/analytics/ads/AdsZantryAnalyticsTracker.h"

#include <optional>

#include "sdk/analytics/ads/AdsAnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsManager.h"

namespace Zantry::Moxel::Internal::Analytics {

void AdsZantryAnalyticsTracker::Track(QelEventName eventName, const AnalyticsDictionary& data,
                                      const EventContextProperties* contextVariables) {
    // Ad events carry no event type, hence the empty optional.
    AnalyticsManager::TrackEvent(eventName, &data, std::nullopt, contextVariables);
}

void AdsZantryAnalyticsTracker::TrackCrashLog(const std::string& eventName,
                                              const CrashReport::AdEventParams& adEventParams) {
    // Looked up at each call, so a changed binding applies from the next step.
    const auto& logAdEvent = AdsAnalyticsBindings::Get().logAdEvent;
    if (logAdEvent) logAdEvent(eventName, adEventParams);
}

}  // namespace Zantry::Moxel::Internal::Analytics
