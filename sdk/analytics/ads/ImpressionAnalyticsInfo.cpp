/*
 * Copies one loaded ad's details into an impression record and turns that record into revenue
 * data. Derived records steer the result through AdRevenueSource: an empty source means no revenue
 * record at all.
 */
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"

#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

ImpressionAnalyticsInfo::ImpressionAnalyticsInfo(const AnalyticsAdInfo& adInfo)
    : Id(adInfo.Id),
      Precision(adInfo.Precision),
      AdUnitId(adInfo.AdUnit),
      Revenue(adInfo.Revenue),
      NetworkPlacementId(adInfo.AdNetworkPlacementId),
      Country(adInfo.Country) {
    // These fields are inherited, so they cannot go in the initializer list. Currency keeps its
    // default, and the format and count stay unset for the raiser to fill.
    AdInfo = adInfo;
    AdNetworkName = adInfo.AdNetworkName;
    WaterfallTestName = adInfo.WaterfallTestName;
    Creative = adInfo.Creative;
}

std::optional<AdRevenueAnalyticsInfo> ImpressionAnalyticsInfo::GetAdRevenueInfo() const {
    std::string source = AdRevenueSource();
    // Revenue itself is not checked: a record with a source but no amount still yields a result.
    if (source.empty()) return std::nullopt;
    AdRevenueAnalyticsInfo info(std::move(source));
    info.Revenue = Revenue;
    info.Currency = Currency;
    info.Network = AdNetworkName;
    info.Placement = NetworkPlacementId;
    info.Unit = AdUnitId;
    return info;
}

void ImpressionAnalyticsInfo::PopulateQelData(AnalyticsDictionary& data) const {
    (void)data;
}

std::string ImpressionAnalyticsInfo::GetFormattedAdUnitFormat() const {
    if (!AdUnitFormat) return "unknown";
    switch (*AdUnitFormat) {
        case ImpressionAdUnitFormat::RewardedVideo:
            return "Rewarded Video";
        case ImpressionAdUnitFormat::Interstitial:
            return "Fullscreen";
        case ImpressionAdUnitFormat::Banner:
            return "Banner";
    }
    // Reached when the stored integer matches no enumerator, for example 3.
    return "unknown";
}

}  // namespace Zantry::Moxel::Internal::Analytics
