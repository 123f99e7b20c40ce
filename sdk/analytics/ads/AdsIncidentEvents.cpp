/*
 * Passes ad incidents on to the listeners of one shared hub, at once and on the caller's thread.
 */
#include "sdk/analytics/ads/AdsIncidentEvents.h"

#include "sdk/analytics/ads/AdEventsHubInstance.h"

namespace Zantry::Moxel::Internal::Analytics {

std::shared_ptr<AdsIncidentEvents> AdsIncidentEvents::Instance() {
    return AdEventsHubInstance<AdsIncidentEvents>::Get();
}

void AdsIncidentEvents::AdIncident(const AdIncidentAnalyticsInfo& info) {
    OnAdIncident.Invoke(info);
}

void AdsIncidentEvents::AdBlocked(const AdIncidentAnalyticsInfo& info) {
    OnAdBlocked.Invoke(info);
}

// Listeners go first, so a caller still holding this hub raises into empty events; then the shared
// instance is dropped.
void AdsIncidentEvents::Dispose() {
    OnAdIncident.Clear();
    OnAdBlocked.Clear();
    AdEventsHubInstance<AdsIncidentEvents>::Forget(this);
}

}  // namespace Zantry::Moxel::Internal::Analytics
