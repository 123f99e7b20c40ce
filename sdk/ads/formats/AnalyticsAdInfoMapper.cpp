/*
 * Copies an ad record field by field into the analytics module's own type. A field added to both
 * records must be added here too, or the copy keeps its default.
 */
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"

namespace Zantry::Moxel::Internal::Ads {

Analytics::AnalyticsAdInfo AnalyticsAdInfoMapper::From(const ZantryAdInfo& adInfo) {
    Analytics::AnalyticsAdInfo info;
    info.Id = adInfo.Id;
    info.AdUnit = adInfo.AdUnit;
    info.AdNetworkName = adInfo.AdNetworkName;
    info.AdNetworkPlacementId = adInfo.AdNetworkPlacementId;
    info.NetworkPlacement = adInfo.NetworkPlacement;
    info.MediationAdFormat = adInfo.MediationAdFormat;
    info.Revenue = adInfo.Revenue;
    info.Country = adInfo.Country;
    info.WaterfallTestName = adInfo.WaterfallTestName;
    info.WaterfallName = adInfo.WaterfallName;
    info.Creative = adInfo.Creative;
    info.Precision = adInfo.Precision;
    info.Ab = adInfo.Ab;
    info.SegmentName = adInfo.SegmentName;
    info.InstanceId = adInfo.InstanceId;
    info.InstanceName = adInfo.InstanceName;
    return info;
}

std::optional<Analytics::AnalyticsAdInfo> AnalyticsAdInfoMapper::From(
    const std::optional<ZantryAdInfo>& adInfo) {
    if (!adInfo) return std::nullopt;
    // The dereferenced value picks the plain overload, so this does not call itself; an empty
    // optional stays empty.
    return From(*adInfo);
}

}  // namespace Zantry::Moxel::Internal::Ads
