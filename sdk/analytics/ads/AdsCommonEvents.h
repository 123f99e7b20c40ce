#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "sdk/analytics/ads/IAdEventsHub.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"
#include "sdk/analytics/hub/ConversionEventInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// Paid impressions of every format and the conversion events reached by closed ads.
// Listeners run one after another on the main thread, without a guard of the hub's own.
class AdsCommonEvents final : public IAdEventsHub,
                              public std::enable_shared_from_this<AdsCommonEvents> {
public:
    static std::shared_ptr<AdsCommonEvents> Instance();

    Engine::Event<const ImpressionAnalyticsInfo&> OnImpression;
    Engine::Event<const ConversionEventInfo&> OnConversion;

    // Safe from any thread: off the main thread the raise is handed to the main thread
    // before any listener runs. The record must not change after the call.
    void Impression(std::shared_ptr<const ImpressionAnalyticsInfo> info);
    void Conversion(const ConversionEventInfo& info);

    void Dispose() override;
};

}  // namespace Zantry::Moxel::Internal::Analytics
