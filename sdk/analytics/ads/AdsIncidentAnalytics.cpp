/*
 * Reports flagged and blocked ads as two events with the same set of keys. The constructor
 * subscribes one handler to each event of the incident hub; both handlers build their data through
 * one helper and differ only in the event they send. Neither logs a crash-report step.
 */
#include "sdk/analytics/ads/AdsIncidentAnalytics.h"

#include <utility>

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Self = AdsIncidentAnalytics;

// Every key is sent, empty or not; the user-defined application stays on the device.
AnalyticsDictionary IncidentData(const AdIncidentAnalyticsInfo& info) {
    // An unset text still goes out as an empty value, so the event has the same eight keys for
    // each incident.
    return AnalyticsDictionary{{"sdk", info.sdkName},
                               {"creative_id", info.creativeId},
                               {"ad_unit_id", info.adUnitId},
                               {"ad_network", info.adNetwork},
                               {"ad_format", info.adFormat},
                               {"block_reasons", info.blockReasons},
                               {"report_reasons", info.reportReasons},
                               {"impression_id", info.impressionId}};
}
}  // namespace

AdsIncidentAnalytics::AdsIncidentAnalytics(std::shared_ptr<IAdsAnalyticsTracker> tracker,
                                           std::shared_ptr<AdsIncidentEvents> hub)
    : BaseAdsAnalytics(std::move(tracker)), _events(std::move(hub)) {
    Subscribe(_events->OnAdIncident, this, &Self::OnAdIncident);
    Subscribe(_events->OnAdBlocked, this, &Self::OnAdBlocked);
}

AdsIncidentAnalytics::~AdsIncidentAnalytics() {
    Dispose();
}

// Mirrors the constructor: a handler subscribed there needs its counterpart here. The destructor
// calls this again after an explicit disposal.
void AdsIncidentAnalytics::Dispose() {
    Unsubscribe(_events->OnAdIncident, this, &Self::OnAdIncident);
    Unsubscribe(_events->OnAdBlocked, this, &Self::OnAdBlocked);
}

void AdsIncidentAnalytics::OnAdIncident(AdIncidentAnalyticsInfo info) {
    Guarded("ad_flagged", [&] { Send(QelEventName::ad_flagged, IncidentData(info)); });
}

void AdsIncidentAnalytics::OnAdBlocked(AdIncidentAnalyticsInfo info) {
    Guarded("ad_blocked", [&] { Send(QelEventName::ad_blocked, IncidentData(info)); });
}

}  // namespace Zantry::Moxel::Internal::Analytics
