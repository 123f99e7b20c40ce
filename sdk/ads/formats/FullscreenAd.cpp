/*
 * Carries a full-screen ad from load through show to outcome and builds the analytics record for
 * most of those steps. A show attempt opens in BeginShowRequest, which stores the caller's
 * callback and clears _showAttemptResolved. Whichever outcome reaches TriggerCallback first sets
 * that flag again, and later ones return without notifying anyone. Failed and lost shows share one
 * order: send the record while the ad's ids still exist, end the lifecycle, complete the caller,
 * then ask for the next load. When a load really starts is left to _adLoader, which calls back
 * into Load().
 */
#include "sdk/ads/formats/FullscreenAd.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/contract/ZantryAdInfoWrapper.h"
#include "sdk/ads/entry/SafeInvoker.h"
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"
#include "sdk/ads/loading/AdLoaderBuilder.h"
#include "sdk/ads/loading/AdLoaderEmpty.h"
#include "sdk/ads/statistics/AdsStatisticsManager.h"
#include "sdk/analytics/ads/AdClickEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdLoadedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdReviewAnalyticsInfo.h"
#include "sdk/analytics/ads/AdShowFailedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"
#include "sdk/analytics/performance/LowMemorySessionTracker.h"
#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Internal::Ads {

// _tag is declared before the loader and the watchdog, so it is already built when both receive
// it; the tag parameter has been moved from by then. Both hold lambdas that capture this, so
// neither may outlive the ad.
FullscreenAd::FullscreenAd(AdLoaderType loaderType, std::string tag, AdFormat format)
    : _tag(std::move(tag)),
      _format(format),
      _adLoader(AdLoaderBuilder::Create(
          loaderType, [this] { Load(); }, _tag)),
      _showWatchdog(_tag, [this](bool adTookScreen) { OnShowTerminalLost(adTookScreen); }) {}

FullscreenAd::~FullscreenAd() = default;

AdStatistics* FullscreenAd::Statistics() const {
    return AdsStatisticsManager::Instance().Get(_format);
}

// Statistics() may return null, in which case records simply carry a count of 0.
int32_t FullscreenAd::ShownCount() const {
    const AdStatistics* statistics = Statistics();
    return statistics ? statistics->GetShownCount() : 0;
}

// --- Loads --------------------------------------------------------------------------------

void FullscreenAd::Initialize() {
    // The ad must exist first, because ContinueLoad may call Load(), and through it LoadAd(),
    // before it returns.
    CreateAd();
    _adLoader->ContinueLoad();
}

void FullscreenAd::Load() {
    Load(std::nullopt);
}

void FullscreenAd::Load(std::optional<double> bidFloor) {
    // Returning here skips OnLoading, so a request that cannot start leaves the state and the bid
    // floor as they were and raises no LoadStarted.
    if (!CanLoadAd()) {
        AdsLogger::Main().WarnTag(
            _tag,
            "Load requested before the adapter is initialized; deferring until Initialize() "
            "starts the load.");
        return;
    }
    Analytics::LowMemorySessionTracker::Capture(
        ImpressionFormat() == Analytics::ImpressionAdUnitFormat::Interstitial ? "fs_load"
                                                                              : "rv_load");
    // The bid floor is stored and LoadStarted raised before LoadAd, so they precede a result that
    // LoadAd reports synchronously.
    OnLoading(bidFloor);
    LoadAd();
}

// Both fields are rewritten on every load started through Load, so a floor never carries over.
// Load(0.5) stores true and 0.5; Load(std::nullopt) stores false and 0, where the 0 means nothing
// without the flag.
void FullscreenAd::OnLoading(std::optional<double> bidFloor) {
    _hasBidFloor = bidFloor.has_value();
    _bidFloor = bidFloor.value_or(0);
    OnLoading();
}

void FullscreenAd::DisableAutoReload() {
    // Swapping in an empty loader instead of resetting the pointer keeps _adLoader non-null, so
    // OnLoadFailed and OnFailedToShow can go on calling it unchecked.
    _adLoader = std::make_unique<AdLoaderEmpty>();
}

void FullscreenAd::OnLoading() {
    BaseAd::OnLoading();
    _loadStarted.Invoke();
    // The Loaded and ShowFailed records send _loadedAdId as well, which ties them to this request.
    RaiseLoadRequested(_loadedAdId);
}

void FullscreenAd::OnLoadSuccess(const ZantryAdInfo& adInfo) {
    BaseAd::OnLoadSuccess(adInfo);
    // Stopping the clock before the listeners run keeps their work out of the AdLoadingTime
    // reported below.
    LoadingTime.Stop();
    _loadSuccess.Invoke();

    const ZantryAdInfoWrapper wrapper(adInfo);
    Analytics::AdLoadedEventAnalyticsInfo record(wrapper);
    record.AdInfo = AnalyticsAdInfoMapper::From(adInfo);
    record.AdCount = ShownCount();
    record.ImpressionId = _loadedAdId;
    record.AdTag = _type;
    record.AdUnitFormat = ImpressionFormat();
    // Revenue goes into one CPM field only, chosen by format. An interstitial with revenue 0.01
    // gets InterstitialCpm 0.01, and RewardedVideoCpm keeps its initial value.
    if (ImpressionFormat() == Analytics::ImpressionAdUnitFormat::Interstitial)
        record.InterstitialCpm = adInfo.Revenue;
    else
        record.RewardedVideoCpm = adInfo.Revenue;
    record.AdLoadingTime = LoadingTimeMilliseconds();
    record.hasBidFloor = _hasBidFloor;
    record.bidFloor = _bidFloor;
    RaiseLoaded(record);
}

void FullscreenAd::OnLoadFailed(const std::optional<ZantryErrorAdInfo>& errorAdInfo) {
    BaseAd::OnLoadFailed(errorAdInfo);
    LoadingTime.Stop();
    _loadFailed.Invoke();
    // Must stay last: the policy may start the next load inside this call, and a later Stop or
    // LoadFailed would then hit the new attempt instead of the failed one.
    _adLoader->ContinueLoad();
}

void FullscreenAd::OnReloadWithoutSdkEvent() {
    _adLoader->StartLoad();
}

// --- Show requests ------------------------------------------------------------------------

void FullscreenAd::BeginShowRequest(std::function<void(bool)> onComplete) {
    // Call this only when no show is pending. Otherwise the earlier callback is overwritten and
    // never hears its outcome.
    _callback = std::move(onComplete);
    _showAttemptResolved = false;
    _displayConfirmed = false;
}

namespace {
// Whether two callbacks are the same plain function; other callables (lambdas, bound
// members) cannot be compared and count as different.
bool SameCallback(const std::function<void(bool)>& a, const std::function<void(bool)>& b) {
    using Plain = void (*)(bool);
    // target() yields null unless the stored callable has exactly this type, and also for an empty
    // function, so two empty callbacks do not count as the same.
    const Plain* pa = a.target<Plain>();
    const Plain* pb = b.target<Plain>();
    return pa && pb && *pa == *pb;
}
}  // namespace

// If a plain function f is waiting for its show and is passed again, it is not called here and
// hears one result, that of the first show. A lambda passed twice is treated as a new caller and
// hears false at once. ShowStopped is not raised, since the show on screen goes on.
void FullscreenAd::RejectShowRequest(const std::function<void(bool)>& onComplete) {
    // The pending show's own callback completes with that show.
    if (!onComplete || (!_showAttemptResolved && SameCallback(onComplete, _callback))) return;
    try {
        onComplete(false);
    } catch (const std::exception& e) {
        LogCallbackError(&e);
    } catch (...) {
        LogCallbackError(nullptr);
    }
}

// A null exception stands for a thrown value not derived from std::exception; it is logged as
// "unknown" and has no exception entry.
void FullscreenAd::LogCallbackError(const std::exception* exception) {
    const std::string prefix = std::string("Error trying to trigger ") + FormatText() +
                               " callback : " + (exception ? exception->what() : "unknown");
    AdsLogger::Main().ErrorTag(_tag, prefix);
    if (exception) AdsLogger::Main().ExceptionTag(*exception, _tag, prefix);
}

void FullscreenAd::TriggerCallback(bool flag) {
    if (_showAttemptResolved) return;
    // Set before any outside code runs, so an outcome reported from inside a listener or the
    // callback finds the show already resolved.
    _showAttemptResolved = true;
    _showWatchdog.Disarm();
    // Taken out of the member first, so a callback that begins another show can store a new one in
    // _callback without it being lost.
    std::function<void(bool)> callback = std::move(_callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _callback = nullptr;
    // A throwing listener must not keep the caller waiting: each is guarded on its own.
    _showStopped.InvokeGuardedWith([this](const std::exception* e) { LogCallbackError(e); }, flag);
    if (callback) {
        try {
            callback(flag);
        } catch (const std::exception& e) {
            LogCallbackError(&e);
        } catch (...) {
            LogCallbackError(nullptr);
        }
    }
    // Comes after the listeners and the callback, so they can still read per-show state that a
    // subclass clears in this hook.
    OnShowResolved();
}

void FullscreenAd::RaiseShowStarted() {
    SafeInvoker::Invoke([this] { _showStarted.Invoke(); }, _tag, "ShowStarted");
}

void FullscreenAd::ConfirmDisplayed() {
    if (_showAttemptResolved) return;
    // Disarm alone is not enough when the confirmation arrives while ShowAd is still running: the
    // watchdog is armed only afterwards, and ArmWatchdogUnlessDisplayed needs this flag to skip
    // it.
    _displayConfirmed = true;
    _showWatchdog.Disarm();
}

void FullscreenAd::ArmWatchdogUnlessDisplayed() {
    if (!_displayConfirmed) _showWatchdog.Arm();
}

// Starts no load itself. The state reads Loading even if the policy then loads nothing, and is set
// last so it overrides whatever the lifecycle end left.
void FullscreenAd::EndShowLifecycle() {
    OnAdShowLifecycleEnd();
    _state = AdLoadingState::Loading;
}

// --- Show outcomes ------------------------------------------------------------------------

void FullscreenAd::OnFailedToShow(const ZantryAdInfo& adInfo,
                                  const ZantryErrorAdInfo& errorAdInfo) {
    _showWatchdog.Disarm();
    // Stored ahead of the resolved check, so a second failure of the same show still replaces the
    // last error but sends no record.
    _lastError = errorAdInfo;
    if (_showAttemptResolved) return;
    // Whatever the records do, the show ends and the caller hears false.
    auto finish = [this] {
        // Ending the lifecycle first means listeners no longer see a showing ad; loading last
        // means they hear the outcome before the next load's events.
        EndShowLifecycle();
        TriggerCallback(false);
        _adLoader->StartLoad();
    };
    try {
        Analytics::AdShowFailedEventAnalyticsInfo record;
        record.AdInfo = AnalyticsAdInfoMapper::From(adInfo);
        record.AdUnit = adInfo.AdUnit;
        record.AdTag = _type;
        record.AdCount = ShownCount();
        record.AdNetworkName = adInfo.AdNetworkName;
        record.WaterfallTestName = adInfo.WaterfallTestName;
        record.AdLoadingTime = LoadingTimeMilliseconds();
        record.Creative = adInfo.Creative;
        record.ErrorCode = errorAdInfo.ErrorCode;
        record.ErrorMessage = errorAdInfo.ErrorMessage;
        record.AdNetworkErrorCode = errorAdInfo.AdNetworkErrorCode;
        record.AdNetworkErrorString = errorAdInfo.AdNetworkErrorMessage;
        record.ImpressionId = _loadedAdId;
        FillReplaceFields(record);
        RaiseShowFailed(record);
        ZantryMoxel::SetCrashReportingCustomData("error_message", errorAdInfo.ErrorMessage);
        ZantryMoxel::SetCrashReportingCustomData("ad_network_error_message",
                                                 errorAdInfo.AdNetworkErrorMessage);
    } catch (...) {
        // A throwing analytics receiver still leaves the show ended and the caller answered; the
        // exception then travels on to whoever reported the failure.
        finish();
        throw;
    }
    finish();
}

// adTookScreen becomes the caller's result. With true, no failure record is sent and the caller
// hears true, for a rewarded video as well; with false, the failure is recorded first and the
// caller hears false.
void FullscreenAd::OnShowTerminalLost(bool adTookScreen) {
    auto finish = [this, adTookScreen] {
        EndShowLifecycle();
        TriggerCallback(adTookScreen);
        OnReloadWithoutSdkEvent();
    };
    try {
        if (!adTookScreen) ReportUndisplayedShow();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void FullscreenAd::ReportUndisplayedShow() {
    ZantryErrorAdInfo error;
    error.ErrorCode = AdShowWatchdog::LostShowErrorCode;
    error.ErrorMessage = AdShowWatchdog::LostShowErrorMessage;
    error.AdNetworkErrorCode = AdShowWatchdog::LostShowErrorCode;
    _lastError = error;
    // No SDK event supplies ad info here, so the loaded ad's info is used, or empty fields if
    // there is none. This must run before EndShowLifecycle clears the ids.
    const ZantryAdInfo info = _loadedAdInfo.value_or(ZantryAdInfo{});
    Analytics::AdShowFailedEventAnalyticsInfo record;
    record.AdInfo = AnalyticsAdInfoMapper::From(_loadedAdInfo);
    record.AdUnit = info.AdUnit;
    record.AdTag = _type;
    record.AdCount = ShownCount();
    record.AdNetworkName = info.AdNetworkName;
    record.WaterfallTestName = info.WaterfallTestName;
    record.AdLoadingTime = LoadingTimeMilliseconds();
    record.Creative = info.Creative;
    record.ErrorCode = error.ErrorCode;
    record.ErrorMessage = error.ErrorMessage;
    record.AdNetworkErrorCode = error.AdNetworkErrorCode;
    record.ImpressionId = _loadedAdId;
    FillReplaceFields(record);
    RaiseShowFailed(record);
}

void FullscreenAd::OnClicked(const ZantryAdInfo& adInfo) {
    Analytics::AdClickEventAnalyticsInfo record;
    record.AdInfo = AnalyticsAdInfoMapper::From(adInfo);
    record.AdUnit = adInfo.AdUnit;
    record.AdTag = _type;
    record.AdNetworkName = adInfo.AdNetworkName;
    record.WaterfallTestName = adInfo.WaterfallTestName;
    record.WaterfallName = adInfo.WaterfallName;
    record.AdLoadingTime = LoadingTimeMilliseconds();
    record.AdCount = ShownCount();
    record.Creative = adInfo.Creative;
    record.ImpressionId = _displayedAdId;
    FillReplaceFields(record);
    RaiseClicked(record);
}

void FullscreenAd::ReportImpression(std::shared_ptr<Analytics::ImpressionAnalyticsInfo> info) {
    info->AdUnitFormat = ImpressionFormat();
    info->AdCount = ShownCount();
    info->AdTag = _type;
    info->AppVersion = AppVersion();
    info->AdLoadingTime = LoadingTimeMilliseconds();
    // The displayed id is empty once the show has ended, so a late impression falls back to the
    // saved id and still names the show it belongs to.
    info->ImpressionId = !_displayedAdId.empty() ? _displayedAdId : _lastSavedId;
    FillReplaceFields(*info);
    // The pointer is given away here, so the fields must be complete by now; receivers get it as
    // const.
    RaiseImpression(std::move(info));
}

void FullscreenAd::OnAdReview(Analytics::AdReviewAnalyticsInfo adInfo) {
    adInfo.ImpressionId = _loadedAdId;
    RaiseAdReview(adInfo);
}

void FullscreenAd::FillReplaceFields(Analytics::AdAnalyticsInfo&) const {}

}  // namespace Zantry::Moxel::Internal::Ads
