/*
 * Binds the shared full-screen logic to the SDK's interstitial calls, each made for this adapter's
 * ad unit, and completes a show when the SDK reports the ad hidden.
 */
#include "sdk/ads/max/MaxInterstitialAdapter.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

using Vendor::AppLovinMax::MaxSdk;

MaxInterstitialAdapter::MaxInterstitialAdapter(std::string adUnit)
    : MaxFullscreenAdapter<Interstitial>(std::move(adUnit), Tag) {}

MaxInterstitialAdapter::~MaxInterstitialAdapter() {
    // Must happen here, while Events() still resolves to this class; in the base destructor it
    // would be pure virtual. It also covers an adapter destroyed without a prior Dispose.
    MaxInterstitialAdapter::DestroyAd();
}

Vendor::AppLovinMax::FullscreenCallbacks& MaxInterstitialAdapter::Events() {
    return Vendor::AppLovinMax::MaxSdkCallbacks::Interstitial();
}

void MaxInterstitialAdapter::SdkLoad() {
    MaxSdk::LoadInterstitial(_adUnitId);
}

bool MaxInterstitialAdapter::SdkIsReady() {
    return MaxSdk::IsInterstitialReady(_adUnitId);
}

void MaxInterstitialAdapter::SdkShow(const std::string& customData) {
    MaxSdk::ShowInterstitial(_adUnitId, std::nullopt, customData);
}

void MaxInterstitialAdapter::SetDisableAutoRetries(bool value) {
    MaxSdkUtilities::SetInterstitialDisableAutoRetries(_adUnitId, value);
}

void MaxInterstitialAdapter::SetBidFloor(const std::string& floor) {
    MaxSdkUtilities::SetInterstitialBidFloor(_adUnitId, floor);
}

void MaxInterstitialAdapter::HandleHidden(const AdRecord& ad) {
    LogEvent("OnAdHiddenEvent", ad.ToString());
    // A hidden event with no pending show is logged but neither updates the info nor reaches
    // OnDismissed.
    if (!TakeAcceptedShow("OnAdHiddenEvent")) return;
    UpdateAdInfo(ad);
    SafeInvoker::Invoke([this] { OnAdHidden().Invoke(); }, _tag, "OnAdHidden");
    OnDismissed(CurrentAdInfo());
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
