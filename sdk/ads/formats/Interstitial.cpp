/*
 * Runs one interstitial show from request to close and turns each step into an analytics record
 * for the interstitial event hub. Show opens the request, sends the attempt record, marks the ad
 * as displayed and calls ShowAd. A refusal or an early exception completes the request at once,
 * while an accepted show stays pending until OnDismissed closes it. OnDismissed sends the closed
 * record, completes the callback and asks the loader for the next ad. The tag kept in _type and
 * the text in _replaceReason carry over from the request to the closing record.
 */
#include "sdk/ads/formats/Interstitial.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"
#include "sdk/ads/lifecycle/IosSafeAreaRefresh.h"
#include "sdk/ads/statistics/AdStatistics.h"
#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
// Fetched anew for each event; the returned shared_ptr keeps the hub alive until the call made on
// it has finished.
std::shared_ptr<Analytics::InterstitialEvents> Hub() {
    return Analytics::InterstitialEvents::Instance();
}

// Copies the fields that the different record types have in common. Without ad info the mapper
// still runs, but the network, waterfall and creative fields keep the record's defaults.
template <class Record>
void FillFromAd(Record& record, const std::optional<ZantryAdInfo>& info) {
    record.AdInfo = AnalyticsAdInfoMapper::From(info);
    if (!info) return;
    record.AdNetworkName = info->AdNetworkName;
    record.WaterfallTestName = info->WaterfallTestName;
    record.WaterfallName = info->WaterfallName;
    record.Creative = info->Creative;
}
}  // namespace

Interstitial::Interstitial(AdLoaderType loadLoaderType)
    : FullscreenAd(loadLoaderType, Tag, AdFormat::Interstitial) {}

Interstitial::~Interstitial() = default;

Interstitial::InternalAdState Interstitial::GetShowStatus() {
    if (IsLoaded()) return InternalAdState::CanShow;
    AdsLogger::Main().InfoTag(Tag, "Interstitial ad is not loaded yet.");
    return InternalAdState::NotAvailable;
}

bool Interstitial::ReadyToShow() {
    return GetShowStatus() == InternalAdState::CanShow;
}

void Interstitial::Show(std::function<void(bool)> onComplete, const std::string& tag) {
    if (IsShowing()) {
        AdsLogger::Main().WarnTag(Tag, "Show (tag: " + tag +
                                           ") rejected: an interstitial from this adapter is "
                                           "already showing.");
        // The running show keeps its own callback and state, because this path returns before
        // BeginShowRequest and before _type is overwritten.
        RejectShowRequest(onComplete);
        return;
    }
    BeginShowRequest(std::move(onComplete));
    // These two flags tell the catch blocks how far the show got: displayed means the lifecycle
    // start has set up the shown ad, accepted means ShowAd returned true.
    bool accepted = false;
    bool displayed = false;
    try {
        const InternalAdState status = GetShowStatus();
        // A copy, so that the shown record sent after ShowAd describes the same ad as the attempt
        // record even if _loadedAdInfo changes in between.
        const std::optional<ZantryAdInfo> info = _loadedAdInfo;
        if (status == InternalAdState::NotAvailable) {
            SendTriggerAnalytics(tag, info, false);
            TriggerCallback(false);
            return;
        }
        AdsLogger::Main().InfoTag(Tag, "Displaying an interstitial ad ...");
        SendTriggerAnalytics(tag, info, true);
        // Kept for the closed record, since OnDismissed is given no tag.
        _type = tag;
        OnAdShowLifecycleStart();
        displayed = true;
        RaiseShowStarted();
        if (ShowAd()) {
            accepted = true;
            ArmWatchdogUnlessDisplayed();
            SendShownAnalytics(tag, info);
        } else {
            // A refused ad is dropped: the displayed id is cleared and the state set to Loading
            // before the callback runs, and the replacement load starts after it.
            _displayedAdId.clear();
            _state = AdLoadingState::Loading;
            TriggerCallback(false);
            Loader().StartLoad();
        }
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTagFormat(
            Tag, "Error trying to show interstitial (tag: {0}) ad : {1}", {tag, e});
        // After acceptance the request belongs to OnDismissed or the watchdog, so an exception
        // from arming or analytics is just logged. Completing with false here would report a
        // failure for an ad that may be on screen.
        if (accepted) return;
        if (displayed) _displayedAdId.clear();
        TriggerCallback(false);
    } catch (...) {
        AdsLogger::Main().ErrorTagFormat(
            Tag, "Error trying to show interstitial (tag: {0}) ad : {1}", {tag, "unknown"});
        if (accepted) return;
        if (displayed) _displayedAdId.clear();
        TriggerCallback(false);
    }
}

void Interstitial::SendTriggerAnalytics(const std::string& tag,
                                        const std::optional<ZantryAdInfo>& info, bool adLoaded) {
    // Sent for attempts with and without an ad. An attempt without one reads the current shown
    // count and leaves it unchanged; a missing statistics object gives 0 for a loaded attempt.
    Analytics::AdTriggeredEventAnalyticsInfo record;
    FillFromAd(record, info);
    record.AdTag = tag;
    record.AdLoaded = adLoaded;
    AdStatistics* statistics = Statistics();
    // Every attempt with a loaded ad counts, whatever the SDK then does with it.
    record.AdCount =
        adLoaded ? (statistics ? statistics->IncrementShownCount(1) : 0) : ShownCount();
    record.AdLoadingTime = LoadingTimeMilliseconds();
    record.ImpressionId = _loadedAdId;
    record.InterstitialCpm = info ? info->Revenue : std::nullopt;
    record.RewardedVideoCpm = ZantryAds::RewardedVideo::GetBestLoadedCpm();
    FillReplaceFields(record);
    Hub()->ShowAttempt(record);
}

void Interstitial::SendShownAnalytics(const std::string& tag,
                                      const std::optional<ZantryAdInfo>& info) {
    // Reads the shown count without raising it, because SendTriggerAnalytics has already counted
    // this attempt earlier in the same Show.
    Analytics::AdShownEventAnalyticsInfo record;
    FillFromAd(record, info);
    record.AdTag = tag;
    record.AdLoadingTime = LoadingTimeMilliseconds();
    record.AdCount = ShownCount();
    record.ImpressionId = _loadedAdId;
    FillReplaceFields(record);
    Hub()->ShowSuccess(record);
}

void Interstitial::OnDismissed(const ZantryAdInfo& adInfo) {
    DisarmWatchdog();
    // A close that arrives when no request is pending, such as a repeated one, stops here: no
    // record, no callback and no new load.
    if (!IsShowPending()) return;
    try {
        Analytics::AdClosedEventAnalyticsInfo record;
        FillFromAd(record, adInfo);
        record.AdUnit = adInfo.AdUnit;
        record.AdTag = _type;
        record.AdCount = ShownCount();
        AdStatistics* statistics = Statistics();
        // Every close that reaches this point raises the watched count; an interstitial has no
        // reward to depend on.
        record.AdWatchedCount = statistics ? statistics->IncrementWatchedCount(1) : 0;
        record.AdLoadingTime = LoadingTimeMilliseconds();
        record.ImpressionId = _displayedAdId;
        FillReplaceFields(record);
        Hub()->Closed(record);
        EndShowLifecycle();
        TriggerCallback(true);
        AudioSettingsReset();
        IosSafeAreaRefresh::RequestAfterFullscreenAdClosed();
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTagFormat(Tag, "Error trying to dismiss interstitial ad : {0}", {e});
        // The ad was closed even if reporting it threw, so the request still ends with true.
        EndShowLifecycle();
        TriggerCallback(true);
    } catch (...) {
        AdsLogger::Main().ErrorTagFormat(Tag, "Error trying to dismiss interstitial ad : {0}",
                                         {"unknown"});
        EndShowLifecycle();
        TriggerCallback(true);
    }
    // Cleared after the closed record has been filled, so that record still carries the reason and
    // the next show starts without it.
    _replaceReason.clear();
    Loader().StartLoad();
}

void Interstitial::FillReplaceFields(Analytics::AdAnalyticsInfo& record) const {
    // An empty reason means an ordinary interstitial. Both fields are written in either case, so
    // the flag and the text always agree.
    if (_replaceReason.empty()) {
        record.IsFsShownInsteadOfRv = false;
        record.ReasonFsShownInsteadOfRv.clear();
    } else {
        record.IsFsShownInsteadOfRv = true;
        record.ReasonFsShownInsteadOfRv = _replaceReason;
    }
}

void Interstitial::RaiseLoadRequested(const std::string& impressionId) {
    // Nothing has been loaded at this point, so the impression id is the one field filled in.
    Analytics::AdEventAnalyticsInfo record;
    record.ImpressionId = impressionId;
    Hub()->LoadRequest(record);
}

void Interstitial::RaiseLoaded(Analytics::AdLoadedEventAnalyticsInfo& record) {
    Hub()->Loaded(record);
}

void Interstitial::RaiseShowFailed(Analytics::AdShowFailedEventAnalyticsInfo& record) {
    Hub()->ShowFailed(record);
}

void Interstitial::RaiseClicked(Analytics::AdClickEventAnalyticsInfo& record) {
    Hub()->Clicked(record);
}

void Interstitial::RaiseAdReview(Analytics::AdReviewAnalyticsInfo& record) {
    Hub()->AdReview(record);
}

void Interstitial::RaiseImpression(std::shared_ptr<const Analytics::ImpressionAnalyticsInfo> info) {
    Hub()->Impression(std::move(info));
}

}  // namespace Zantry::Moxel::Internal::Ads
