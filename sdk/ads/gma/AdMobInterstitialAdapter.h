/*
 * Fits the shared full-screen logic to interstitials by supplying the show call, the not-ready
 * message and the two outcomes of a show. Closing or failing arrives on the main thread, is
 * reported to the format object and ends with the shown ad being destroyed.
 */
#pragma once

#include "sdk/ads/formats/Interstitial.h"
#include "sdk/ads/gma/AdMobFullscreenAdapter.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// The interstitial format object over the SDK's interstitial preloader. Main thread.
class AdMobInterstitialAdapter final
    : public AdMobFullscreenAdapter<Interstitial, Vendor::GoogleMobileAds::InterstitialAd> {
public:
    static constexpr const char* Tag = "AdMobInterstitialAdapter";

    AdMobInterstitialAdapter(std::string adUnitId, std::shared_ptr<AdMobRequestBuilder> requestBuilder,
                             bool usePreloader, uint32_t preloadBufferSize)
        : AdMobFullscreenAdapter(Tag, std::move(adUnitId), std::move(requestBuilder), usePreloader,
                                 preloadBufferSize) {}
    // The base destructor is defaulted, so the shown ad is released here, while the members and
    // the subscriptions keyed by this still exist.
    ~AdMobInterstitialAdapter() override { DestroyShownAd(); }


protected:
    void ShowSdkAd(Vendor::GoogleMobileAds::InterstitialAd& ad) override { ad.Show(); }
    const char* NotReadyLine() const override { return "ShowAd - Interstitial ad is not ready"; }
    void OnShownClosed() override {
        AdsLogger::Main().InfoTag(Tag, "OnAdClosed");
        OnDismissed(_shownAdInfo);
        DestroyShownAd();
    }
    // A failed show ends the ad as well: the report carries the ad's info together with the error,
    // and the next ShowAd must take another ad.
    void OnShownFailed(const Vendor::GoogleMobileAds::AdError& error) override {
        LogFailedToShow(error);
        OnFailedToShow(_shownAdInfo, AdMobAdInfoAdapter::BuildErrorAdInfo(&error));
        DestroyShownAd();
    }
};

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
