#pragma once

#include "sdk/ads/appharbr/AppHarbrWrapper.h"
#include "sdk/ads/config/AdUnits.h"

namespace Zantry::Moxel::Ads::Internal {

// The ad-quality SDK beside AppLovin MAX. Main thread.
class AppHarbrMaxWrapper final : public AppHarbrWrapper {
public:
    static AppHarbrMaxWrapper& Instance();

    bool Initialize() { return AppHarbrWrapper::Initialize(Vendor::AppHarbr::AdSdk::Max); }
    // Watches the primary interstitial and rewarded units at once, whatever the status: MAX
    // calls it when its own SDK is ready.
    void Watch(const Moxel::Internal::Ads::AdUnits& adUnits);

    struct Internal {
        // A new process (tests).
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Ads::Internal
