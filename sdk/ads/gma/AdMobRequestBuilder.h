#pragma once

#include "vendor/google-mobile-ads/MobileAds.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// The consent extras of every ad request; one per mediation adapter, shared by its format
// adapters. Main thread.
class AdMobRequestBuilder {
public:
    static constexpr const char* NON_PERSONALIZED_ADS_EXTRA = "npa";
    static constexpr const char* RESTRICTED_DATA_PROCESSING_EXTRA = "rdp";
    static constexpr const char* ENABLED = "1";

    void SetConsent(bool consent, bool isCcpaApplicable) {
        _nonPersonalizedAds = !consent;
        _restrictedDataProcessing = isCcpaApplicable && !consent;
    }
    Vendor::GoogleMobileAds::AdRequest Build() const {
        Vendor::GoogleMobileAds::AdRequest request;
        if (_nonPersonalizedAds) request.Extras[NON_PERSONALIZED_ADS_EXTRA] = ENABLED;
        if (_restrictedDataProcessing) request.Extras[RESTRICTED_DATA_PROCESSING_EXTRA] = ENABLED;
        return request;
    }

private:
    bool _nonPersonalizedAds = false;
    bool _restrictedDataProcessing = false;
};

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
