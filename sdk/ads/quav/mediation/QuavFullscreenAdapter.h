#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"
#include "sdk/ads/loading/AdLoaderType.h"
#include "sdk/ads/quav/QuavAdInfo.h"
#include "sdk/ads/quav/QuavErrorInfo.h"
#include "sdk/ads/quav/QuavSdkCallbacks.h"
#include "sdk/analytics/ads/QuavImpressionAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Ads {

// The shared records of the Quav mediation.
ZantryAdInfo BuildQuavAdInfo(const QUAV::QuavAdInfo* adInfo);
ZantryErrorAdInfo BuildQuavErrorInfo(const QUAV::QuavErrorInfo& error);

// One full-screen format served by the Quav client alone. The records reaching the ads core
// are built from the ad kept at load, never from the one an event carries. The current ad
// is written on the main thread and read by the impression handler on the plug-in's
// thread, hence the atomic pointer. Format: Interstitial or RewardedVideo; Traits names
// the client's events and calls.
template <class Format, class Traits>
class QuavFullscreenAdapter : public Format {
public:
    QuavFullscreenAdapter() : Format(AdLoaderType::Backoff) {}

    // Drops the client's events (also done at destruction).
    void Dispose() { DestroyAd(); }

protected:
    using Events = typename Traits::Events;

    void CreateAd() override {
        Events::OnAdLoaded().Add(AdKey([this](const QUAV::QuavAdInfo& ad) { HandleLoaded(ad); }),
                                 Traits::LoadedName);
        Events::OnAdLoadFailed().Add(
            ErrorHandler::Keyed(Owner(),
                                [this](const QUAV::QuavErrorInfo& error) { HandleLoadFailed(error); }),
            Traits::FailedName);
        Events::OnAdClicked().Add(AdKey([this](const QUAV::QuavAdInfo& ad) { HandleClicked(ad); }),
                                  Traits::ClickedName);
        SubscribeHidden();
        Events::OnAdImpression().Add(
            AdKey([this](const QUAV::QuavAdInfo& ad) { HandleImpression(ad); }),
            Traits::ImpressionName);
    }

    void DestroyAd() override {
        const auto adKey = AdKey([](const QUAV::QuavAdInfo&) {});
        Events::OnAdLoaded().Remove(adKey);
        Events::OnAdLoadFailed().Remove(ErrorHandler::Keyed(Owner(), [](const QUAV::QuavErrorInfo&) {}));
        Events::OnAdClicked().Remove(adKey);
        UnsubscribeHidden();
        Events::OnAdImpression().Remove(adKey);
    }

    // The close event differs by format.
    virtual void SubscribeHidden() = 0;
    virtual void UnsubscribeHidden() = 0;

    void LoadAd() override {
        _currentAd.store(nullptr);
        Traits::Load();
    }

    bool ShowAd() override {
        if (!Traits::IsReady()) {
            AdsLogger::Main().ErrorTag(Traits::Tag, Traits::NotReadyLine);
            return false;
        }
        Traits::Show();
        return true;
    }

    ZantryAdInfo CurrentAdInfo() const {
        const auto current = _currentAd.load();
        return BuildQuavAdInfo(current.get());
    }
    static void LogEvent(const char* name, const std::string& record) {
        AdsLogger::Main().InfoTag(Traits::Tag, std::string(name) + " - " + record);
    }

    using AdHandler = QUAV::QuavSdkCallbacks::AdEvent::Handler;
    using ErrorHandler = QUAV::QuavSdkCallbacks::ErrorEvent::Handler;
    // Each subscription is keyed by the adapter, so removal finds it.
    const void* Owner() const { return static_cast<const void*>(this); }
    template <class F>
    AdHandler AdKey(F&& f) const {
        return AdHandler::Keyed(Owner(), std::forward<F>(f));
    }

private:
    void HandleLoaded(const QUAV::QuavAdInfo& ad) {
        LogEvent(Traits::LoadedName, ad.ToString());
        _currentAd.store(std::make_shared<const QUAV::QuavAdInfo>(ad));
        this->OnLoadSuccess(CurrentAdInfo());
    }
    void HandleLoadFailed(const QUAV::QuavErrorInfo& error) {
        LogEvent(Traits::FailedName, error.ToString());
        _currentAd.store(nullptr);
        this->OnLoadFailed(BuildQuavErrorInfo(error));
    }
    void HandleClicked(const QUAV::QuavAdInfo& ad) {
        LogEvent(Traits::ClickedName, ad.ToString());
        this->OnClicked(CurrentAdInfo());
    }
    // On the plug-in's thread: the format hands the record to the main thread.
    void HandleImpression(const QUAV::QuavAdInfo& ad) {
        LogEvent(Traits::ImpressionName, ad.ToString());
        this->OnImpression(std::make_shared<Analytics::QuavImpressionAnalyticsInfo>(
            AnalyticsAdInfoMapper::From(CurrentAdInfo())));
    }

    std::atomic<std::shared_ptr<const QUAV::QuavAdInfo>> _currentAd;
};

}  // namespace Zantry::Moxel::Internal::Ads
