/*
 * Puts the standard and the refreshing banner view behind one interface. Each constructor builds
 * its SDK view and passes it to Wrap, which takes ownership and forwards the SDK's events to the
 * wrapper's own.
 */
#include "sdk/ads/gma/AdMobBannerViews.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

using namespace Vendor::GoogleMobileAds;

// Must run once before any other method, as those use _view without a null check; both derived
// constructors do so.
void IAdMobBannerView::Wrap(std::unique_ptr<Gma> view) {
    _view = std::move(view);
    // Keeps a new banner off the screen until Show is called, even if it loads earlier.
    _view->Hide();
    _view->OnBannerAdLoaded.Add(this, [this] {
        if (Loaded.HasSubscribers()) Loaded.Invoke();
    });
    _view->OnBannerAdLoadFailed.Add(this, [this](const LoadAdError& error) {
        if (LoadFailed.HasSubscribers()) LoadFailed.Invoke(error);
    });
    _view->OnAdPaid.Add(this, [this](const AdValue& value) {
        if (Paid.HasSubscribers()) Paid.Invoke(value);
    });
    _view->OnAdImpressionRecorded.Add(this, [this] {
        if (ImpressionRecorded.HasSubscribers()) ImpressionRecorded.Invoke();
    });
    _view->OnAdClicked.Add(this, [this] {
        if (Clicked.HasSubscribers()) Clicked.Invoke();
    });
}

AdMobStandardBannerView::AdMobStandardBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) {
    Wrap(std::make_unique<BannerView>(adUnitId, size, position));
}

AdMobRefreshBannerView::AdMobRefreshBannerView(const std::string& adUnitId, AdSize size,
                                               AdPosition position,
                                               const BannerRefreshConfiguration& configuration) {
    // A static switch shared by all refresh views, set before the view is constructed.
    BannerRefreshView::IsDebugLoggingEnabled = false;
    Wrap(std::make_unique<BannerRefreshView>(adUnitId, size, position, configuration));
}

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
