/*
 * Drives a banner from first load to refreshes, leaving the SDK work to the hooks of a derived
 * class. Initialize creates and loads the ad; later loads come from the ad loader, which calls
 * Load back. Show and Hide record what the game wants, while OnShowSuccess reports what was really
 * displayed, and the two may come in either order. _bannerAskedToBeShown joins them: it decides
 * whether the game's callback runs and whether a display is recorded as hidden. The height cache
 * is shared by the height getters, the callback and the background strip.
 */
#include "sdk/ads/banner/Banner.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/banner/BannerBackground.h"
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"
#include "sdk/ads/loading/AdLoaderBuilder.h"
#include "sdk/analytics/ads/BannerEvents.h"
#include "sdk/analytics/ads/BannerShownAnalyticsInfo.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"
#include "sdk/core/diagnostics/FormatArg.h"
#include "sdk/core/utils/ScreenSizeUtils.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
// Null stands for an exception that isn't a std::exception and so has no text to give.
std::string Describe(const std::exception* e) {
    return e ? Core::Diagnostics::FormatArg(*e).ToString() : std::string("unknown");
}
}  // namespace

Banner::Banner(AdLoaderType adLoaderType)
    : _adLoader(AdLoaderBuilder::Create(
          adLoaderType, [this] { Load(); }, TAG)) {}

Banner::~Banner() = default;

Engine::Color Banner::BackgroundColor() {
    const auto settings = ZantrySettings::Get();
    return settings ? settings->BannerBackgroundColor : Engine::Color::white();
}

void Banner::Load() {
    // The state and the timer are set before the request, so a hook that answers at once already
    // finds them in place.
    OnLoading();
    LoadAd();
}

void Banner::Initialize() {
    CreateAd();
    OnLoading();
    LoadAd();
}

void Banner::Show(std::function<void(float)> onBannerDisplayed) {
    // Stored before the check below, so a second Show replaces the callback even though the banner
    // is already up. The new one first runs at the next displayed banner.
    _callback = std::move(onBannerDisplayed);
    if (_bannerAskedToBeShown) {
        AdsLogger::Main().InfoTag(TAG, "Banner is already showing");
        return;
    }
    _bannerAskedToBeShown = true;
    AdsLogger::Main().InfoTag(TAG, "Showing Banner ...");
    OnAdShowLifecycleStart();
    ShowAd();
    // While a fullscreen ad holds the pause, refresh stays off; ResumeAutoRefresh turns it on
    // later, since the banner is now asked for.
    if (!_autoRefreshPausedByFullscreen) ResumeAutoRefreshAd();
    SetBackgroundVisibility(true, BackgroundColor());
    // An ad that was already displayed once may not be reported again until its next refresh, so
    // the game gets the height now.
    if (IsLoaded() && _hasReceivedImpression && !_destroyed) TriggerCallbackSafely();
}

void Banner::Hide() {
    if (!_bannerAskedToBeShown) {
        AdsLogger::Main().InfoTag(TAG, "Banner is not displayed");
        return;
    }
    _bannerAskedToBeShown = false;
    // Dropped so that a refresh arriving while the banner is hidden can't reach the game.
    _callback = nullptr;
    AdsLogger::Main().InfoTag(TAG, "Hiding banner ...");
    OnAdShowLifecycleEnd();
    HideAd();
    SetBackgroundVisibility(false, BackgroundColor());
}

void Banner::Destroy() {
    if (_destroyed) return;
    // Set before the hook, so a nested call to Destroy returns at once.
    _destroyed = true;
    DestroyAd();
}

void Banner::PauseAutoRefresh() {
    // The flag is kept even if no banner is up, because a later Show reads it.
    _autoRefreshPausedByFullscreen = true;
    if (_destroyed) return;
    AdsLogger::Main().InfoTag(TAG, "Pausing banner auto refresh ...");
    PauseAutoRefreshAd();
}

void Banner::ResumeAutoRefresh() {
    _autoRefreshPausedByFullscreen = false;
    // A hidden banner isn't resumed here; with the flag cleared, the next Show does it.
    if (_destroyed || !_bannerAskedToBeShown) return;
    AdsLogger::Main().InfoTag(TAG, "Resuming banner auto refresh ...");
    ResumeAutoRefreshAd();
}

float Banner::GetNativeBannerHeightInDp() {
    // Only a positive height counts as cached. A 0 or negative answer means the banner has no size
    // yet, so the hook is asked again.
    if (_haveBannerHeightCachedValue && _bannerHeightCachedValue > 0)
        return _bannerHeightCachedValue;
    _bannerHeightCachedValue = GetNativeHeight();
    _haveBannerHeightCachedValue = true;
    return _bannerHeightCachedValue;
}

float Banner::GetNativeBannerHeightInPx() {
    const float dp = GetNativeBannerHeightInDp();
    if (dp < 0) return -1;
    // One dp is one pixel at 160 dpi, so 50 dp at 320 dpi gives 100 pixels.
    return dp * (Core::Utils::ScreenSizeUtils::GetDpi() / 160.0f);
}

void Banner::OnLoading() {
    _state = AdLoadingState::Loading;
    LoadingTime.Start();
}

void Banner::OnLoadSuccess(const ZantryAdInfo& adInfo) {
    BaseAd::OnLoadSuccess(adInfo);
    // Show may have run before anything was loaded; with no ad displayed yet, the request is
    // repeated now that there is one.
    if (_bannerAskedToBeShown && _displayedAdId.empty()) ShowAd();
}

void Banner::OnLoadFailed(const std::optional<ZantryErrorAdInfo>& errorAdInfo) {
    BaseAd::OnLoadFailed(errorAdInfo);
    // The timer restarts before the loader takes over, so time spent waiting for a retry counts as
    // loading time.
    LoadingTime.Restart();
    _adLoader->ContinueLoad();
}

float Banner::CurrentHeight() {
    return GetNativeBannerHeightInDp();
}

void Banner::OnShowSuccess(const ZantryAdInfo& adInfo) {
    try {
        // A refresh can bring another size, so the old height is dropped first. If measuring
        // throws, the next getter measures again instead of returning the stale value, and the
        // record below is still sent.
        _haveBannerHeightCachedValue = false;
        _hasReceivedImpression = true;
        const float height = GetNativeHeight();
        _bannerHeightCachedValue = height;
        _haveBannerHeightCachedValue = true;
        const float density = GetScreenDensity();
        BannerBackground::UpdateHeight(height, density);
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTagFormat(TAG, "Error updating the banner background height : {0}",
                                         {Describe(&e)});
    } catch (...) {
        AdsLogger::Main().ErrorTagFormat(TAG, "Error updating the banner background height : {0}",
                                         {Describe(nullptr)});
    }
    // Every displayed banner, refreshes included, has an id of its own.
    _loadedAdId = NewAdId();
    const bool shown = _bannerAskedToBeShown;
    if (shown) OnAdShowLifecycleStart();

    Analytics::BannerShownAnalyticsInfo record;
    record.AdInfo = AnalyticsAdInfoMapper::From(adInfo);
    record.AdUnit = adInfo.AdUnit;
    record.AdNetworkName = adInfo.AdNetworkName;
    record.WaterfallTestName = adInfo.WaterfallTestName;
    record.WaterfallName = adInfo.WaterfallName;
    record.Creative = adInfo.Creative;
    record.AdLoadingTime = LoadingTimeMilliseconds();
    record.ImpressionId = _loadedAdId;
    record.IsHidden = !shown;
    Analytics::BannerEvents::Instance()->ShowSuccess(record);

    if (shown) TriggerCallbackSafely();
    // Must stay after the record, which reads the time of the load that has just been displayed.
    LoadingTime.Restart();
}

void Banner::TriggerCallbackSafely() {
    if (!_callback) return;
    float height = CurrentHeight();
    // The callback stays set, so it runs for refreshes too. Its exceptions stop here and don't
    // reach the mediation's SDK.
    if (height <= 0) height = BANNER_HEIGHT;
    try {
        _callback(height);
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTagFormat(TAG, "Error in the game's banner-displayed callback : {0}",
                                         {Describe(&e)});
    } catch (...) {
        AdsLogger::Main().ErrorTagFormat(TAG, "Error in the game's banner-displayed callback : {0}",
                                         {Describe(nullptr)});
    }
}

void Banner::OnClicked(const ZantryAdInfo& adInfo) {
    Analytics::AdEventAnalyticsInfo record;
    record.AdInfo = AnalyticsAdInfoMapper::From(adInfo);
    record.AdUnit = adInfo.AdUnit;
    record.AdNetworkName = adInfo.AdNetworkName;
    record.WaterfallTestName = adInfo.WaterfallTestName;
    record.WaterfallName = adInfo.WaterfallName;
    record.AdLoadingTime = LoadingTimeMilliseconds();
    record.Creative = adInfo.Creative;
    // OnShowSuccess renews this id for each displayed banner, which ties the click to that
    // banner's own record.
    record.ImpressionId = _loadedAdId;
    Analytics::BannerEvents::Instance()->Clicked(record);
}

void Banner::ReportImpression(std::shared_ptr<Analytics::ImpressionAnalyticsInfo> info) {
    info->AdUnitFormat = Analytics::ImpressionAdUnitFormat::Banner;
    info->AdLoadingTime = LoadingTimeMilliseconds();
    info->AppVersion = AppVersion();
    info->ImpressionId = _loadedAdId;
    Analytics::BannerEvents::Instance()->Impression(std::move(info));
}

}  // namespace Zantry::Moxel::Internal::Ads
