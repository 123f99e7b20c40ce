/*
 * Keeps one lazily created wrapper for MAX and hands its interstitial and rewarded units straight
 * to the base class, without parking them.
 */
#include "sdk/ads/appharbr/AppHarbrMaxWrapper.h"

#include <memory>

namespace Zantry::Moxel::Ads::Internal {

namespace {
std::unique_ptr<AppHarbrMaxWrapper>& Current() {
    static std::unique_ptr<AppHarbrMaxWrapper> instance;
    return instance;
}
}  // namespace

AppHarbrMaxWrapper& AppHarbrMaxWrapper::Instance() {
    auto& instance = Current();
    if (!instance) instance.reset(new AppHarbrMaxWrapper());
    return *instance;
}

void AppHarbrMaxWrapper::Internal::Reset() {
    // Destroying the instance runs the base destructor, which unsubscribes its handlers; the next
    // Instance() call starts again from NotEnabled.
    Current().reset();
}

void AppHarbrMaxWrapper::Watch(const Moxel::Internal::Ads::AdUnits& adUnits) {
    WatchAdUnits(adUnits.interstitialAdUnit, adUnits.rewardedVideoAdUnit);
}

}  // namespace Zantry::Moxel::Ads::Internal
