#pragma once

#include <optional>
#include <string>

#include "vendor/applovin-max/MaxSdk.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

// What the adapter remembers of the ad now held on one unit: the SDK's record and the
// waterfall names, which later callbacks of the same ad refresh.
class MaxAdInfo {
public:
    explicit MaxAdInfo(const Vendor::AppLovinMax::AdInfo& record) { Update(record); }

    // An empty name leaves the earlier one in place.
    void Update(const Vendor::AppLovinMax::AdInfo& record);

    std::optional<Vendor::AppLovinMax::AdInfo> MaxNativeAdInfo;
    std::string WaterfallTestName;
    std::string WaterfallName;
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
