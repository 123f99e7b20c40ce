#pragma once

#include "sdk/ads/privacy/IFacebookEngineWrapper.h"

namespace Zantry::Moxel::Internal::Ads {

// Passes the US do-not-sell choice to the audience network's settings class through the
// Android bridge; a failing call (class or method missing) is logged and ignored.
class FacebookEngineWrapperAndroid final : public IFacebookEngineWrapper {
public:
    static constexpr const char* TAG = "FacebookEngineWrapperAndroid";
    static constexpr const char* AdSettingsClass = "com.facebook.ads.AdSettings";
    static constexpr const char* SetDataProcessingOptions = "setDataProcessingOptions";

    // Nothing on Android.
    void SetConsent(bool consent) override;
    void SetDoNotSell(bool doNotSell) override;
};

}  // namespace Zantry::Moxel::Internal::Ads
