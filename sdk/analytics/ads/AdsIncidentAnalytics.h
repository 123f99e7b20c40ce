/*
 * Declares the tracker that listens for ad incidents on its hub from construction until Dispose().
 */
#pragma once

#include <memory>

#include "sdk/analytics/ads/AdsIncidentEvents.h"
#include "sdk/analytics/ads/BaseAdsAnalytics.h"

namespace Zantry::Moxel::Internal::Analytics {

// Flagged and blocked ads as "ad_flagged" and "ad_blocked".
class AdsIncidentAnalytics final : public BaseAdsAnalytics {
public:
    AdsIncidentAnalytics(std::shared_ptr<IAdsAnalyticsTracker> tracker,
                         std::shared_ptr<AdsIncidentEvents> hub);
    ~AdsIncidentAnalytics() override;
    void Dispose() override;

private:
    void OnAdIncident(AdIncidentAnalyticsInfo info);
    void OnAdBlocked(AdIncidentAnalyticsInfo info);

    // Held for the tracker's whole life, because the destructor still reaches into the hub's
    // events to unsubscribe.
    std::shared_ptr<AdsIncidentEvents> _events;
};

}  // namespace Zantry::Moxel::Internal::Analytics
