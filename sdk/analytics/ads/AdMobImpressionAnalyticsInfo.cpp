/*
 * Adds the AdMob details to the common impression record and sorts them into two outputs: ad group
 * id and name as event data, test group and segment as context variables.
 */
#include "sdk/analytics/ads/AdMobImpressionAnalyticsInfo.h"

#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

AdMobImpressionAnalyticsInfo::AdMobImpressionAnalyticsInfo(const AnalyticsAdInfo& adInfo,
                                                           const std::string& currencyCode)
    : ImpressionAnalyticsInfo(adInfo),
      Ab(adInfo.Ab),
      SegmentName(adInfo.SegmentName),
      InstanceName(adInfo.InstanceName),
      InstanceId(adInfo.InstanceId) {
    // The base constructor has already run, so a given code such as "EUR" replaces the currency it
    // set.
    if (!currencyCode.empty()) Currency = currencyCode;
}

void AdMobImpressionAnalyticsInfo::PopulateQelData(AnalyticsDictionary& data) const {
    // Empty texts add no key, so an entry already in `data` is not overwritten with an empty
    // value.
    if (!InstanceId.empty()) data.Set("adgroup_id", InstanceId);
    if (!InstanceName.empty()) data.Set("adgroup_name", InstanceName);
}

std::optional<EventContextProperties> AdMobImpressionAnalyticsInfo::GetQelContextVariables() const {
    EventContextProperties context;
    if (!Ab.empty()) context.Set("ab", Ab);
    if (!SegmentName.empty()) context.Set("segment_name", SegmentName);
    return context;
}

}  // namespace Zantry::Moxel::Internal::Analytics
