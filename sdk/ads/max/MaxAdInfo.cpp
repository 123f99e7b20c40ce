/*
 * Keeps the newest SDK record of an ad while holding on to the last waterfall names that were not
 * empty.
 */
#include "sdk/ads/max/MaxAdInfo.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

void MaxAdInfo::Update(const Vendor::AppLovinMax::AdInfo& record) {
    MaxNativeAdInfo = record;
    if (!record.WaterfallInfo.Name.empty()) WaterfallName = record.WaterfallInfo.Name;
    if (!record.WaterfallInfo.TestName.empty()) WaterfallTestName = record.WaterfallInfo.TestName;
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
