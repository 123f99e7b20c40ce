/*
 * Builds a MAX record: the base constructor copies the shared fields, then the two extra ones are
 * copied here.
 */
#include "sdk/analytics/ads/MaxImpressionAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

MaxImpressionAnalyticsInfo::MaxImpressionAnalyticsInfo(const AnalyticsAdInfo& adInfo)
    : ImpressionAnalyticsInfo(adInfo),
      NetworkPlacement(adInfo.NetworkPlacement),
      MediationAdFormat(adInfo.MediationAdFormat) {}

}  // namespace Zantry::Moxel::Internal::Analytics
