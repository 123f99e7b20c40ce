/*
 * Connects one MAX banner unit to the banner format object. CreateAd subscribes to the SDK's
 * events before it creates the banner; the handlers then keep the stored ad record current and
 * pass each event on to the base class. A revenue event reports the show first and the impression
 * second. The handlers are keyed by the object's address, and both DestroyAd and the destructor
 * remove them.
 */
#include "sdk/ads/max/MaxBannerAdapter.h"

#include "sdk/ads/AdsCallbackGuard.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/banner/BannerBackground.h"
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"
#include "sdk/ads/max/MaxMediationAdapter.h"
#include "sdk/analytics/ads/MaxImpressionAnalyticsInfo.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

namespace {
using Vendor::AppLovinMax::MaxSdk;
using Vendor::AppLovinMax::MaxSdkCallbacks;
using AdRecord = Vendor::AppLovinMax::AdInfo;
using ErrorRecord = Vendor::AppLovinMax::ErrorInfo;
}  // namespace

MaxBannerAdapter::MaxBannerAdapter(std::string adUnit)
    : Banner(AdLoaderType::Manual), _adUnit(std::move(adUnit)) {}

MaxBannerAdapter::~MaxBannerAdapter() {
    Unsubscribe();
}

// The SDK raises its banner events for every ad unit, so the unit is compared first and events of
// other units are dropped. A matching body runs inside RunGuarded under the event's name.
template <class Body>
void MaxBannerAdapter::Trampoline(const char* eventName, const std::string& unit, Body&& body) {
    if (unit == _adUnit) RunGuarded(Tag, eventName, std::forward<Body>(body));
}

// Without a stored record, before the first load or after a failed one, a null pointer is passed
// and the ad unit is the one thing known.
ZantryAdInfo MaxBannerAdapter::CurrentAdInfo() const {
    return MaxMediationAdapter::BuildAdInfo(_adUnit, _adInfo ? &*_adInfo : nullptr);
}

void MaxBannerAdapter::CreateAd() {
    auto& events = MaxSdkCallbacks::Banner();
    // The object's address is the key of all four handlers; Unsubscribe must build its delegates
    // with the same key to find them.
    const void* key = this;
    events.OnAdLoadedEvent.Add(Engine::Delegate<void(const std::string&, const AdRecord&)>::Keyed(
        key, [this](const std::string& unit, const AdRecord& ad) {
            Trampoline("OnAdLoadedEvent", unit, [&] {
                AdsLogger::Main().InfoTagFormat(Tag, "{0} - {1} - {2}",
                                                {"OnAdLoadedEvent", _adUnit, ad.ToString()});
                // A load builds a new record instead of updating the old one, so waterfall names
                // of the previous ad cannot survive into this one.
                _adInfo.emplace(ad);
                OnLoadSuccess(CurrentAdInfo());
            });
        }));
    events.OnAdLoadFailedEvent.Add(
        Engine::Delegate<void(const std::string&, const ErrorRecord&)>::Keyed(
            key, [this](const std::string& unit, const ErrorRecord& error) {
                Trampoline("OnAdLoadFailedEvent", unit, [&] {
                    AdsLogger::Main().InfoTagFormat(
                        Tag, "{0} - {1} - {2}", {"OnAdLoadFailedEvent", _adUnit, error.ToString()});
                    _adInfo.reset();
                    OnLoadFailed(MaxMediationAdapter::MapToZantryErrorAdInfo(error));
                });
            }));
    events.OnAdClickedEvent.Add(Engine::Delegate<void(const std::string&, const AdRecord&)>::Keyed(
        key, [this](const std::string& unit, const AdRecord& ad) {
            Trampoline("OnAdClickedEvent", unit, [&] {
                AdsLogger::Main().InfoTagFormat(Tag, "{0} - {1} - {2}",
                                                {"OnAdClickedEvent", _adUnit, ad.ToString()});
                if (_adInfo) _adInfo->Update(ad);
                OnClicked(CurrentAdInfo());
            });
        }));
    events.OnAdRevenuePaidEvent.Add(
        Engine::Delegate<void(const std::string&, const AdRecord&)>::Keyed(
            key, [this](const std::string& unit, const AdRecord& ad) {
                Trampoline("OnAdRevenuePaidEvent", unit, [&] { OnRevenuePaid(ad); });
            }));
    // The handlers are in place by now, so events of the load that CreateBanner starts find a
    // listener.
    MaxSdk::SetBannerCustomData(_adUnit, Analytics::AnalyticsUserIdHelper::GetUserId());
    Vendor::AppLovinMax::AdViewConfiguration configuration;
    configuration.Position = Vendor::AppLovinMax::AdViewPosition::BottomCenter;
    MaxSdk::CreateBanner(_adUnit, configuration);
}

void MaxBannerAdapter::OnRevenuePaid(const AdRecord& ad) {
    AdsLogger::Main().InfoTagFormat(Tag, "{0} - {1} - {2}",
                                    {"OnAdRevenuePaidEvent", _adUnit, ad.ToString()});
    // The record is refreshed before CurrentAdInfo reads it, so the show and the impression both
    // carry this event's data. With no record held, the event's ad is not stored.
    if (_adInfo) _adInfo->Update(ad);
    const ZantryAdInfo info = CurrentAdInfo();
    // The impression is reported even when the show step fails.
    try {
        OnShowSuccess(info);
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTagFormat(Tag, "Error handling the banner show success : {0}", {e});
    } catch (...) {
        AdsLogger::Main().ErrorTagFormat(Tag, "Error handling the banner show success : {0}",
                                         {"unknown"});
    }
    OnImpression(
        std::make_shared<Analytics::MaxImpressionAnalyticsInfo>(AnalyticsAdInfoMapper::From(info)));
}

// Removal goes by key, so empty lambdas can stand in for the real handlers. This runs from
// DestroyAd and again from the destructor, so it must stay harmless when the handlers are already
// gone.
void MaxBannerAdapter::Unsubscribe() {
    auto& events = MaxSdkCallbacks::Banner();
    const void* key = this;
    events.OnAdLoadedEvent.Remove(
        Engine::Delegate<void(const std::string&, const AdRecord&)>::Keyed(key, [](auto&&...) {}));
    events.OnAdLoadFailedEvent.Remove(
        Engine::Delegate<void(const std::string&, const ErrorRecord&)>::Keyed(key,
                                                                              [](auto&&...) {}));
    events.OnAdClickedEvent.Remove(
        Engine::Delegate<void(const std::string&, const AdRecord&)>::Keyed(key, [](auto&&...) {}));
    events.OnAdRevenuePaidEvent.Remove(
        Engine::Delegate<void(const std::string&, const AdRecord&)>::Keyed(key, [](auto&&...) {}));
}

// Unsubscribing first keeps events raised during the destruction from reaching this object.
void MaxBannerAdapter::DestroyAd() {
    Unsubscribe();
    MaxSdk::DestroyBanner(_adUnit);
}

void MaxBannerAdapter::ShowAd() {
    MaxSdk::ShowBanner(_adUnit);
}

void MaxBannerAdapter::HideAd() {
    MaxSdk::HideBanner(_adUnit);
}

void MaxBannerAdapter::PauseAutoRefreshAd() {
    MaxSdk::StopBannerAutoRefresh(_adUnit);
}

void MaxBannerAdapter::ResumeAutoRefreshAd() {
    MaxSdk::StartBannerAutoRefresh(_adUnit);
}

// The colour goes to the SDK's banner just when the background is shown; hiding removes the
// separate backdrop and leaves the SDK's colour as it was.
void MaxBannerAdapter::SetBackgroundVisibility(bool visibility, Engine::Color color) {
    if (visibility) {
        MaxSdk::SetBannerBackgroundColor(_adUnit, color);
        BannerBackground::Show(color);
    } else {
        BannerBackground::Hide();
    }
}

float MaxBannerAdapter::GetNativeHeight() {
    return MaxSdk::GetAdaptiveBannerHeight(-1);
}

float MaxBannerAdapter::GetScreenDensity() {
    return MaxSdk::GetScreenDensity();
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
