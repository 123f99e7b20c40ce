/*
 * Turns the wrapper around a loaded ad into the record that reports the load, adding the currency
 * and application version itself.
 */
#include "sdk/analytics/ads/AdLoadedEventAnalyticsInfo.h"

#include "engine/core/Application.h"

namespace Zantry::Moxel::Internal::Analytics {

AdLoadedEventAnalyticsInfo::AdLoadedEventAnalyticsInfo(const IZantryAdInfoWrapper& wrapper) {
    Id = wrapper.Id();
    Precision = wrapper.Precision();
    AdNetworkName = wrapper.AdNetworkName();
    Country = wrapper.Country();
    Creative = wrapper.Creative();
    WaterfallTestName = wrapper.WaterfallTestName();
    WaterfallName = wrapper.WaterfallName();
    AdUnitId = wrapper.AdUnit();
    // The currency is fixed here and not asked of the wrapper, so the revenue below is reported in
    // it.
    Currency = DefaultCurrency;
    Revenue = wrapper.Revenue().value_or(0.0);
    AppVersion = Engine::Application::version();
}

}  // namespace Zantry::Moxel::Internal::Analytics
