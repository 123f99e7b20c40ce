#pragma once

#include "sdk/ads/appharbr/AppHarbrAdMobWrapper.h"
#include "sdk/ads/appharbr/AppHarbrMaxWrapper.h"
#include "sdk/ads/max/MaxMediationAdapter.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "vendor/appharbr/AppHarbr.h"
#include "vendor/applovin-max/MaxSdk.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Testing {

// The ads scope plus what the MAX mediation and its two SDK stand-ins keep for the process.
// Header-only, for test executables.
class MaxTestScope {
public:
    MaxTestScope() { Reset(); }
    ~MaxTestScope() { Reset(); }
    MaxTestScope(const MaxTestScope&) = delete;
    MaxTestScope& operator=(const MaxTestScope&) = delete;

    Ads::Testing::AdsFormatsTestScope ads;

    static void Reset() {
        Vendor::AppLovinMax::MaxSdkStandIn::Reset();
        Vendor::AppHarbr::AppHarbrStandIn::Reset();
        ::Zantry::Moxel::Ads::Internal::AppHarbrMaxWrapper::Internal::Reset();
        ::Zantry::Moxel::Ads::Internal::AppHarbrAdMobWrapper::Internal::Reset();
        MaxMediationAdapter::Internal::Reset();
    }
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Testing
