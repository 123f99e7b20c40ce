/*
 * Declares the interstitial variant of the full-screen adapter, which supplies the SDK calls and
 * the hidden-ad handling that its base leaves open.
 */
#pragma once

#include <string>

#include "sdk/ads/formats/Interstitial.h"
#include "sdk/ads/max/MaxFullscreenAdapter.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

// The interstitial format object on one MAX ad unit. Main thread.
class MaxInterstitialAdapter final : public MaxFullscreenAdapter<Interstitial> {
public:
    static constexpr const char* Tag = "MaxInterstitialAdapter";

    explicit MaxInterstitialAdapter(std::string adUnit);
    // Unsubscribes from the SDK events, which the base destructor does not do.
    ~MaxInterstitialAdapter() override;

    Ads::AdFormat AdFormat() const override { return Ads::AdFormat::Interstitial; }

protected:
    Vendor::AppLovinMax::FullscreenCallbacks& Events() override;
    void SdkLoad() override;
    bool SdkIsReady() override;
    void SdkShow(const std::string& customData) override;
    void SetDisableAutoRetries(bool value) override;
    void SetBidFloor(const std::string& floor) override;
    // Logged as an error by ShowAd when SdkIsReady() returns false, just before the refused event.
    const char* NotReadyLine() const override { return "ShowAd - Interstitial ad is not ready"; }
    void HandleHidden(const AdRecord& ad) override;
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
