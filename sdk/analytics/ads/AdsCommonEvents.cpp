#include "sdk/analytics/ads/AdsCommonEvents.h"

#include <utility>

#include "sdk/analytics/ads/AdEventsHubInstance.h"
#include "sdk/analytics/ads/AdRevenueTimingLog.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Analytics {

std::shared_ptr<AdsCommonEvents> AdsCommonEvents::Instance() {
    return AdEventsHubInstance<AdsCommonEvents>::Get();
}

void AdsCommonEvents::Impression(std::shared_ptr<const ImpressionAnalyticsInfo> info) {
    if (!info) return;
    // Mediation callbacks may deliver here from their own thread; listeners and everything
    // they reach (QEL state, counters, subscriber lists) belong to the main thread.
    Utils::EngineThreadExecutor::Execute([self = shared_from_this(), info = std::move(info)] {
        AdRevenueTimingLog::Log("AdsCommonEvents.Impression -> dispatch", *info);
        self->OnImpression.Invoke(*info);
    });
}

void AdsCommonEvents::Conversion(const ConversionEventInfo& info) {
    OnConversion.Invoke(info);
}

void AdsCommonEvents::Dispose() {
    OnImpression.Clear();
    OnConversion.Clear();
    AdEventsHubInstance<AdsCommonEvents>::Forget(this);
}

}  // namespace Zantry::Moxel::Internal::Analytics
