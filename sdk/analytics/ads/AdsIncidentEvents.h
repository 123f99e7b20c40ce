#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "sdk/analytics/ads/AdIncidentAnalyticsInfo.h"
#include "sdk/analytics/ads/IAdEventsHub.h"

namespace Zantry::Moxel::Internal::Analytics {

// Ads flagged or blocked by the ad-quality SDK. Each listener receives its own copy.
class AdsIncidentEvents final : public IAdEventsHub {
public:
    static std::shared_ptr<AdsIncidentEvents> Instance();

    Engine::Event<AdIncidentAnalyticsInfo> OnAdIncident;
    Engine::Event<AdIncidentAnalyticsInfo> OnAdBlocked;

    void AdIncident(const AdIncidentAnalyticsInfo& info);
    void AdBlocked(const AdIncidentAnalyticsInfo& info);

    void Dispose() override;
};

}  // namespace Zantry::Moxel::Internal::Analytics
