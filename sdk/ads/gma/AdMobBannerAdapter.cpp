/*
 * Drives one banner view on behalf of the Banner base class. CreateAd obtains the view from the
 * injected factory and subscribes to it, LoadAd sends a request, and the view's events come back
 * through QueueOnMain to become the base class's load, show, impression and click reports.
 * CreateAd has to come before LoadAd, while show, hide and height calls tolerate a missing view.
 * DestroyAd releases the view, after which CreateAd can make a new one.
 */
#include "sdk/ads/gma/AdMobBannerAdapter.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/banner/BannerBackground.h"
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"
#include "sdk/ads/gma/AdMobAdInfoAdapter.h"
#include "sdk/ads/gma/AdMobCallbackGuard.h"
#include "sdk/analytics/ads/AdMobImpressionAnalyticsInfo.h"
#include "sdk/core/utils/ScreenSizeUtils.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

using namespace Vendor::GoogleMobileAds;

// The loader type follows the kind of view: Manual for the refresh view, which reloads by itself,
// and Backoff for the standard view. A null request builder is replaced by a default one, so
// LoadAd can use it unchecked.
AdMobBannerAdapter::AdMobBannerAdapter(std::string adUnitId,
                                       std::shared_ptr<AdMobRequestBuilder> requestBuilder,
                                       bool useRefreshPlugin, ViewFactory createView)
    : Banner(useRefreshPlugin ? AdLoaderType::Manual : AdLoaderType::Backoff),
      _adUnitId(std::move(adUnitId)),
      _requestBuilder(requestBuilder ? std::move(requestBuilder)
                                     : std::make_shared<AdMobRequestBuilder>()),
      _createView(std::move(createView)) {}

// Repeats the view teardown of DestroyAd but leaves the shared banner background alone. The
// handlers capture this, so they are removed before the view is destroyed.
AdMobBannerAdapter::~AdMobBannerAdapter() {
    if (_view) {
        _view->Loaded.Remove(this);
        _view->LoadFailed.Remove(this);
        _view->ImpressionRecorded.Remove(this);
        _view->Paid.Remove(this);
        _view->Clicked.Remove(this);
        _view->Destroy();
    }
}

// A queued event may run after DestroyAd has reset the view; the info is then built from the ad
// unit id without a response.
ZantryAdInfo AdMobBannerAdapter::CurrentAdInfo(const AdValue* value) const {
    const auto response = _view ? _view->GetResponseInfo() : std::nullopt;
    return AdMobAdInfoAdapter::Build(_adUnitId, response ? &*response : nullptr, value);
}

void AdMobBannerAdapter::CreateAd() {
    // An existing view is kept, so a repeated call neither replaces it nor subscribes twice.
    if (_view || !_createView) return;
    _view = _createView();
    if (!_view) return;
    // Needs the adapter to be owned by a shared_ptr already. Otherwise this pointer is empty and
    // QueueOnMain drops every event.
    const std::weak_ptr<BaseAd> weak = weak_from_this();
    _view->Loaded.Add(this, [this, weak] {
        QueueOnMain(weak, Tag, "OnViewLoaded", [this] {
            _adInfo = CurrentAdInfo(nullptr);
            OnLoadSuccess(_adInfo);
        });
    });
    _view->LoadFailed.Add(this, [this, weak](const LoadAdError& error) {
        QueueOnMain(weak, Tag, "OnViewLoadFailed", [this, error] {
            AdsLogger::Main().InfoTagFormat(Tag, "{0} - {1}", {"OnViewLoadFailed", error.ToString()});
            OnLoadFailed(AdMobAdInfoAdapter::BuildErrorAdInfo(&error));
        });
    });
    _view->ImpressionRecorded.Add(this, [this, weak] {
        QueueOnMain(weak, Tag, "OnViewImpressionRecorded", [this] {
            _adInfo = CurrentAdInfo(nullptr);
            OnShowSuccess(_adInfo);
        });
    });
    // The value is captured by copy because the body runs later than the SDK's callback. The info
    // with revenue goes only into the impression, and _adInfo stays as it was.
    _view->Paid.Add(this, [this, weak](const AdValue& value) {
        QueueOnMain(weak, Tag, "OnViewPaid", [this, value] {
            OnImpression(std::make_shared<Analytics::AdMobImpressionAnalyticsInfo>(
                AnalyticsAdInfoMapper::From(CurrentAdInfo(&value)), value.CurrencyCode));
        });
    });
    // Reports the info stored by the latest load or impression instead of asking the view again.
    _view->Clicked.Add(this, [this, weak] {
        QueueOnMain(weak, Tag, "OnViewClicked", [this] { OnClicked(_adInfo); });
    });
}

void AdMobBannerAdapter::DestroyAd() {
    BannerBackground::Hide();
    if (!_view) return;
    _view->Loaded.Remove(this);
    _view->LoadFailed.Remove(this);
    _view->ImpressionRecorded.Remove(this);
    _view->Paid.Remove(this);
    _view->Clicked.Remove(this);
    _view->Destroy();
    _view.reset();
}

void AdMobBannerAdapter::ShowAd() {
    if (_view) _view->Show();
}

void AdMobBannerAdapter::HideAd() {
    BannerBackground::Hide();
    if (_view) _view->Hide();
}

void AdMobBannerAdapter::LoadAd() {
    if (!_view) {
        AdsLogger::Main().ErrorTag(Tag, "LoadAd called before banner init; ignoring.");
        return;
    }
    _view->LoadAd(_requestBuilder->Build());
}

// Works by hiding the view; unlike HideAd, it leaves the background as it is.
void AdMobBannerAdapter::PauseAutoRefreshAd() {
    if (_view) _view->Hide();
}

void AdMobBannerAdapter::ResumeAutoRefreshAd() {
    if (_view) _view->Show();
}

void AdMobBannerAdapter::SetBackgroundVisibility(bool visibility, Engine::Color color) {
    if (visibility)
        BannerBackground::Show(color);
    else
        BannerBackground::Hide();
}

// Converts pixels to density-independent units, with -1 meaning that no height is known yet. For
// example, 150 pixels at 480 dpi have density 3 and give 50.
float AdMobBannerAdapter::GetNativeHeight() {
    if (!_view) return -1;
    const float pixels = _view->GetHeightInPixels();
    if (pixels <= 0) return -1;
    return pixels / GetScreenDensity();
}

float AdMobBannerAdapter::GetScreenDensity() {
    const float dpi = ::Zantry::Moxel::Core::Utils::ScreenSizeUtils::GetDpi();
    // An unknown density (0) is taken as the baseline 160 dpi.
    return (dpi > 0 ? dpi : 160.0f) / 160.0f;
}

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
