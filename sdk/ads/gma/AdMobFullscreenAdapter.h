/*
 * Implements loading and showing of full-screen ads once for several formats, with the format as
 * base class and the SDK's ad type as parameter. With the preloader, CreateAd starts a buffer and
 * LoadAd only checks whether it holds an ad; without it, LoadAd requests a single ad and keeps it
 * in _loadedAd. ShowAd takes a ready ad from either source, makes it the shown ad, subscribes to
 * its events and calls the derived class to display it. DestroyAd ends both sources and the shown
 * ad.
 */
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/contract/AdLoadingState.h"
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"
#include "sdk/ads/gma/AdMobAdInfoAdapter.h"
#include "sdk/ads/gma/AdMobCallbackGuard.h"
#include "sdk/ads/gma/AdMobRequestBuilder.h"
#include "sdk/analytics/ads/AdMobImpressionAnalyticsInfo.h"
#include "vendor/google-mobile-ads/Ads.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// What the interstitial and rewarded adapters share over their format object: the SDK's
// preloader (or one direct load per request), the show of a ready ad and its events. SDK
// callbacks reach the adapter on the main thread through the executor, except the paid
// event, which reads only the shown ad's immutable record. Main thread otherwise.
template <class Format, class SdkAd>
class AdMobFullscreenAdapter : public Format {
public:
    using Preloader = Vendor::GoogleMobileAds::AdPreloader<SdkAd>;

    ~AdMobFullscreenAdapter() override = default;

    bool PreloadStarted() const { return _preloadStarted; }
    const std::shared_ptr<SdkAd>& ShownAd() const { return _shownAd; }
    const ZantryAdInfo& ShownAdInfo() const { return _shownAdInfo; }

    // Does nothing for direct loading or when preloading already runs, so the SDK gets one Preload
    // call until DestroyAd clears the flag.
    void CreateAd() override {
        if (!_usePreloader || _preloadStarted) return;
        _preloadStarted = true;
        Vendor::GoogleMobileAds::PreloadConfiguration configuration{
            _adUnitId, _requestBuilder->Build(), _preloadBufferSize};
        const auto weak = this->weak_from_this();
        Preloader::Preload(
            _adUnitId, configuration,
            [this, weak](const std::string&, const Vendor::GoogleMobileAds::ResponseInfo& info) {
                QueueOnMain(weak, _adapterTag, "OnAdPreloaded", [this, info] { OnAdAvailable(info); });
            },
            [this, weak](const std::string&, const Vendor::GoogleMobileAds::AdError& error) {
                QueueOnMain(weak, _adapterTag, "OnAdFailedToPreload",
                            [this, error] { OnFailedToPreload(error); });
            },
            [tag = _adapterTag](const std::string&) {
                // Captures just a copy of the tag and touches no adapter state, so it logs
                // directly without going through the main-thread queue.
                AdsLogger::Main().InfoTag(
                    tag, "OnAdsExhausted - the preloader buffer is empty, it refills on its own.");
            });
    }

    // Clearing _preloadStarted lets a later CreateAd start preloading again.
    void DestroyAd() override {
        if (_preloadStarted) {
            _preloadStarted = false;
            Preloader::Destroy(_adUnitId);
        }
        // Outdates a direct load still in flight: its answer carries the old id, and
        // OnLoadAnswered destroys the ad instead of storing it.
        ++_loadId;
        if (_loadedAd) {
            _loadedAd->Destroy();
            _loadedAd.reset();
        }
        DestroyShownAd();
    }

protected:
    using Snapshot = std::shared_ptr<const ZantryAdInfo>;

    // Simple goes with the preloader, which refills by itself; Backoff goes with direct loads. A
    // null builder is replaced by a default one, and a buffer size of 0 is raised to 1.
    AdMobFullscreenAdapter(std::string adapterTag, std::string adUnitId,
                           std::shared_ptr<AdMobRequestBuilder> requestBuilder, bool usePreloader,
                           uint32_t preloadBufferSize)
        : Format(usePreloader ? AdLoaderType::Simple : AdLoaderType::Backoff),
          _adapterTag(std::move(adapterTag)),
          _adUnitId(std::move(adUnitId)),
          _requestBuilder(requestBuilder ? std::move(requestBuilder)
                                         : std::make_shared<AdMobRequestBuilder>()),
          _usePreloader(usePreloader),
          _preloadBufferSize(preloadBufferSize < 1 ? 1 : preloadBufferSize) {}

    // The format's show of the SDK ad, and its outcomes.
    virtual void ShowSdkAd(SdkAd& ad) = 0;
    // The line ShowAd logs as an error when it finds no ad to show.
    virtual const char* NotReadyLine() const = 0;
    // Runs when the previous shown ad is already gone and the new one is not yet recorded in
    // _shownAd.
    virtual void BeforeShow() {}
    virtual void OnShownClosed() = 0;
    virtual void OnShownFailed(const Vendor::GoogleMobileAds::AdError& error) = 0;

    // With the preloader, loading makes sense only between CreateAd and DestroyAd; direct loading
    // needs no setup.
    bool CanLoadAd() override { return !_usePreloader || _preloadStarted; }

    // With the preloader no request is sent from here. A buffered ad is reported at once; with an
    // empty buffer the load stays pending until a preload callback answers it.
    void LoadAd() override {
        if (_usePreloader) {
            if (Preloader::IsAdAvailable(_adUnitId))
                if (const auto info = Preloader::PeekAdResponseInfo(_adUnitId)) OnAdAvailable(*info);
            return;
        }
        // A new direct load gives up the unused ad of the previous one, so at most one is held.
        if (_loadedAd) {
            _loadedAd->Destroy();
            _loadedAd.reset();
        }
        // Numbers the requests so that late answers can be told apart: if load 2 starts before
        // load 1 answers, the ad from load 1 is destroyed.
        const int loadId = ++_loadId;
        const auto weak = this->weak_from_this();
        SdkAd::Load(_adUnitId, _requestBuilder->Build(),
                    [this, weak, loadId](std::shared_ptr<SdkAd> ad,
                                         std::optional<Vendor::GoogleMobileAds::LoadAdError> error) {
                        const bool queued = !weak.expired();
                        QueueOnMain(weak, _adapterTag, "OnAdLoaded",
                                    [this, loadId, ad, error] { OnLoadAnswered(loadId, ad, error); });
                        if (!queued && ad) ad->Destroy();
                    });
    }

    // Returns false when no ad is ready, and in that case leaves the previous shown ad untouched.
    // True means only that the show was requested; a failure can still arrive later through
    // OnShownFailed.
    bool ShowAd() override {
        std::shared_ptr<SdkAd> ad = TakeAd();
        if (!ad) {
            AdsLogger::Main().ErrorTag(_adapterTag, NotReadyLine());
            return false;
        }
        DestroyShownAd();
        BeforeShow();
        _shownAd = ad;
        _shownAdInfo = AdMobAdInfoAdapter::Build(_adUnitId, &ad->GetResponseInfo(), nullptr);
        // Published before subscribing, because the paid event may come on another thread and
        // reads this record instead of _shownAdInfo.
        _shownSnapshot.store(std::make_shared<const ZantryAdInfo>(_shownAdInfo));
        // Subscribing precedes the show so that no early event is missed.
        Subscribe(*ad);
        ShowSdkAd(*ad);
        return true;
    }

    // Removes the shown ad's subscriptions before the SDK's Destroy: nothing of it arrives
    // afterwards.
    void DestroyShownAd() {
        // From here on a paid event finds no record. _shownAdInfo keeps its value, so a click
        // already queued can still report it.
        _shownSnapshot.store(nullptr);
        if (!_shownAd) return;
        _shownAd->OnAdFullScreenContentClosed.Remove(this);
        _shownAd->OnAdFullScreenContentFailed.Remove(this);
        _shownAd->OnAdClicked.Remove(this);
        _shownAd->OnAdPaid.Remove(this);
        _shownAd->Destroy();
        _shownAd.reset();
    }

    void LogFailedToShow(const Vendor::GoogleMobileAds::AdError& error) {
        AdsLogger::Main().InfoTagFormat(_adapterTag, "{0} - {1}",
                                        {"OnAdFailedToShow", error.ToString()});
    }

    const std::string _adapterTag;
    const std::string _adUnitId;
    const std::shared_ptr<AdMobRequestBuilder> _requestBuilder;
    const bool _usePreloader;
    const uint32_t _preloadBufferSize;
    bool _preloadStarted = false;
    // The ad of a finished direct load waiting to be shown; stays null with the preloader.
    std::shared_ptr<SdkAd> _loadedAd;
    // Id of the newest direct load; raised by LoadAd and DestroyAd.
    int _loadId = 0;
    std::shared_ptr<SdkAd> _shownAd;
    ZantryAdInfo _shownAdInfo;

private:

    // Passes ownership of a showable ad to the caller, or returns null. Ads that can no longer be
    // shown are destroyed on the way: with three buffered and the first two unusable, the third is
    // returned.
    std::shared_ptr<SdkAd> TakeAd() {
        if (_usePreloader) {
            // The count is read once, which bounds the loop even if the preloader refills
            // meanwhile.
            const int available = Preloader::GetNumAdsAvailable(_adUnitId);
            for (int i = 0; i < available; ++i) {
                std::shared_ptr<SdkAd> ad = Preloader::DequeueAd(_adUnitId);
                if (!ad) break;
                if (ad->CanShowAd()) return ad;
                ad->Destroy();
            }
            return nullptr;
        }
        std::shared_ptr<SdkAd> ad = std::move(_loadedAd);
        _loadedAd.reset();
        if (ad && !ad->CanShowAd()) {
            ad->Destroy();
            return nullptr;
        }
        return ad;
    }

    // Preload callbacks also arrive when nobody waits, for instance on a refill. Only a pending
    // load may be completed, so other states ignore them.
    void OnAdAvailable(const Vendor::GoogleMobileAds::ResponseInfo& info) {
        if (this->_state != AdLoadingState::Loading) return;
        this->OnLoadSuccess(AdMobAdInfoAdapter::Build(_adUnitId, &info, nullptr));
    }

    void OnFailedToPreload(const Vendor::GoogleMobileAds::AdError& error) {
        if (this->_state != AdLoadingState::Loading) return;
        AdsLogger::Main().InfoTagFormat(_adapterTag, "{0} - {1}",
                                        {"OnAdFailedToPreload", error.ToString()});
        this->OnLoadFailed(AdMobAdInfoAdapter::BuildErrorAdInfo(&error));
    }

    // Settles a direct load on the main thread. Either the ad moves into _loadedAd or it is
    // destroyed, so none is left without an owner.
    void OnLoadAnswered(int loadId, const std::shared_ptr<SdkAd>& ad,
                        const std::optional<Vendor::GoogleMobileAds::LoadAdError>& error) {
        if (loadId != _loadId) {
            if (ad) ad->Destroy();
            return;
        }
        // An ad that comes with an error counts as a failure too. If neither came, the failure is
        // reported with a null error.
        if (!ad || error) {
            AdsLogger::Main().InfoTagFormat(
                _adapterTag, "{0} - load failed: {1}",
                {"OnAdLoaded", error ? error->ToString() : std::string("no ad")});
            if (ad) ad->Destroy();
            this->OnLoadFailed(AdMobAdInfoAdapter::BuildErrorAdInfo(error ? &*error : nullptr));
            return;
        }
        _loadedAd = ad;
        this->OnLoadSuccess(AdMobAdInfoAdapter::Build(_adUnitId, &ad->GetResponseInfo(), nullptr));
    }

    void Subscribe(SdkAd& ad) {
        const auto weak = this->weak_from_this();
        const std::string tag = _adapterTag;
        ad.OnAdFullScreenContentClosed.Add(this, [this, weak, tag] {
            QueueOnMain(weak, tag, "OnAdClosed", [this] { OnShownClosed(); });
        });
        ad.OnAdFullScreenContentFailed.Add(
            this, [this, weak, tag](const Vendor::GoogleMobileAds::AdError& error) {
                QueueOnMain(weak, tag, "OnAdFailedToShow", [this, error] { OnShownFailed(error); });
            });
        ad.OnAdClicked.Add(this, [this, weak, tag] {
            QueueOnMain(weak, tag, "OnAdClicked", [this] { this->OnClicked(_shownAdInfo); });
        });
        // On the SDK's thread: only the immutable record of the shown ad is read here, and
        // the format object takes the impression over to the main thread.
        ad.OnAdPaid.Add(this, [this, weak, tag](const Vendor::GoogleMobileAds::AdValue& value) {
            // Holding the owner for the whole handler keeps the adapter alive while this thread
            // uses it.
            const auto alive = weak.lock();
            if (!alive) return;
            RunGuarded(tag, "OnAdPaid", [&] {
                // The loaded pointer shares ownership, so the record outlives a DestroyShownAd
                // running at the same time. If the record was already cleared, the info is built
                // from the ad unit id alone.
                const Snapshot shown = _shownSnapshot.load();
                ZantryAdInfo info =
                    shown ? *shown : AdMobAdInfoAdapter::Build(_adUnitId, nullptr, nullptr);
                // Revenue and precision go into a local copy; the shared record stays unchanged
                // for further paid events.
                info.Revenue = AdMobAdInfoAdapter::ToRevenue(value.Value);
                info.Precision = AdMobAdInfoAdapter::ToPrecision(value.PrecisionType);
                this->OnImpression(std::make_shared<Analytics::AdMobImpressionAnalyticsInfo>(
                    AnalyticsAdInfoMapper::From(info), value.CurrencyCode));
            });
        });
    }

    // Written on the main thread and read on the SDK's; the pointer is swapped atomically and the
    // record behind it is const.
    std::atomic<Snapshot> _shownSnapshot;
};

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
