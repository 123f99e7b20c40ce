/*
 * Runs a rewarded-video show and reports its steps to the rewarded event hub. Show checks the load
 * state, starts the display lifecycle and calls ShowAd; a refusal or an early exception completes
 * the request with false. An accepted show waits for OnDismissed, which passes the reward flag to
 * the closed record and to the callback, then starts the next load. OnButtonShown stands apart
 * from that path and describes the ad currently loaded, if there is one.
 */
#include "sdk/ads/formats/RewardedVideo.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"
#include "sdk/ads/lifecycle/IosSafeAreaRefresh.h"
#include "sdk/ads/statistics/AdStatistics.h"
#include "sdk/analytics/ads/RewardedEvents.h"
#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
// Looked up on each use instead of being stored, so no reference to the hub outlives the call.
std::shared_ptr<Analytics::RewardedEvents> Hub() {
    return Analytics::RewardedEvents::Instance();
}

// Fills the ad fields shared by the shown and closed records; with no ad info, everything except
// AdInfo stays at its default.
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

RewardedVideo::RewardedVideo(AdLoaderType loadLoaderType)
    : FullscreenAd(loadLoaderType, Tag, AdFormat::RewardedVideo) {}

RewardedVideo::~RewardedVideo() = default;

// Decides from _state alone: Loaded is the one state that allows a show, and each other state logs
// its own reason before giving NotAvailable.
RewardedVideo::InternalAdState RewardedVideo::CanShow() {
    const char* line = nullptr;
    switch (_state) {
        case AdLoadingState::Initialized:
            line = "Rewarded video is initialized but there is no ad loaded.";
            break;
        case AdLoadingState::Loading:
            line = "Rewarded video is loading.";
            break;
        case AdLoadingState::Loaded:
            AdsLogger::Main().InfoTag(Tag, "Rewarded video is ready to show.");
            return InternalAdState::CanShow;
        case AdLoadingState::Failed:
            line = "Rewarded video loading failed.";
            break;
        default:
            line = "Rewarded video is not available.";
            break;
    }
    AdsLogger::Main().InfoTag(Tag, line);
    return InternalAdState::NotAvailable;
}

void RewardedVideo::Show(std::function<void(bool)> onComplete, const std::string& tag) {
    if (IsShowing()) {
        AdsLogger::Main().WarnTag(Tag, "Show (tag: " + tag +
                                           ") rejected: a rewarded video from this adapter is "
                                           "already showing.");
        RejectShowRequest(onComplete);
        return;
    }
    BeginShowRequest(std::move(onComplete));
    // Stored before the availability check, unlike the local flags, because OnDismissed needs it
    // after Show has returned.
    _type = tag;
    bool accepted = false;
    bool displayed = false;
    // Shared by both catch blocks. It captures the flags by reference and so sees their values at
    // the moment of the exception: after acceptance it just logs and leaves the result to
    // OnDismissed or the watchdog; before that it completes the request with false.
    auto onError = [&](const std::string& what) {
        AdsLogger::Main().ErrorTagFormat(Tag, "Error trying to show rewarded video: {0}", {what});
        if (accepted) return;
        if (displayed) _displayedAdId.clear();
        TriggerCallback(false);
    };
    try {
        if (CanShow() == InternalAdState::NotAvailable) {
            TriggerCallback(false);
            return;
        }
        // Copied before ShowAd so that the shown record keeps this ad's details whatever happens
        // to _loadedAdInfo during the call.
        const std::optional<ZantryAdInfo> info = _loadedAdInfo;
        OnAdShowLifecycleStart();
        displayed = true;
        RaiseShowStarted();
        if (ShowAd()) {
            accepted = true;
            ArmWatchdogUnlessDisplayed();
            Analytics::AdShownEventAnalyticsInfo record;
            FillFromAd(record, info);
            record.AdTag = tag;
            record.AdLoadingTime = LoadingTimeMilliseconds();
            // Only accepted shows count.
            AdStatistics* statistics = Statistics();
            record.AdCount = statistics ? statistics->IncrementShownCount(1) : 0;
            record.ImpressionId = _loadedAdId;
            Hub()->ShowSuccess(record);
        } else {
            _displayedAdId.clear();
            // Set before the callback runs: a Show called from inside it would find Loading in
            // CanShow and be turned down, instead of trying the refused ad again.
            _state = AdLoadingState::Loading;
            TriggerCallback(false);
            Loader().StartLoad();
        }
    } catch (const std::exception& e) {
        onError(Core::Diagnostics::FormatArg(e).ToString());
    } catch (...) {
        onError("unknown");
    }
}

void RewardedVideo::OnDismissed(const ZantryAdInfo& adInfo, bool rewardedReceived) {
    DisarmWatchdog();
    // Without a pending request the close is ignored, so a second report for the same show neither
    // counts a view nor starts another load.
    if (!IsShowPending()) return;
    // Reporting may throw, but the player's reward must not be lost with it, so the request is
    // still completed with the flag the SDK gave.
    auto fallback = [this, rewardedReceived](const std::string& what) {
        AdsLogger::Main().ErrorTagFormat(Tag, "Error trying to dismiss rewarded video: {0}",
                                         {what});
        EndShowLifecycle();
        TriggerCallback(rewardedReceived);
    };
    try {
        Analytics::AdClosedEventAnalyticsInfo record;
        FillFromAd(record, adInfo);
        record.AdUnit = adInfo.AdUnit;
        record.AdTag = _type;
        record.AdCount = ShownCount();
        AdStatistics* statistics = Statistics();
        const int32_t watched = statistics ? statistics->GetWatchedCount() : 0;
        // The watched count rises when the reward was earned; an ad closed early reports the count
        // as it stands. With a stored count of 7, a close without reward reports 7 and leaves it
        // there, while a rewarded close adds 1. Without statistics both cases report 0.
        record.AdWatchedCount =
            rewardedReceived ? (statistics ? statistics->IncrementWatchedCount(1) : 0) : watched;
        record.AdLoadingTime = LoadingTimeMilliseconds();
        record.ImpressionId = _displayedAdId;
        record.AdReward = rewardedReceived;
        // Sent before EndShowLifecycle and the callback, so the record is complete before outside
        // code can start another show and overwrite _type.
        Hub()->Closed(record);
        EndShowLifecycle();
        TriggerCallback(rewardedReceived);
        AudioSettingsReset();
        IosSafeAreaRefresh::RequestAfterFullscreenAdClosed();
    } catch (const std::exception& e) {
        fallback(Core::Diagnostics::FormatArg(e).ToString());
    } catch (...) {
        fallback("unknown");
    }
    // Reached after the normal path and after the fallback, so a reporting error does not stop the
    // next load.
    Loader().StartLoad();
}

// May be called with no ad loaded: AdLoaded then tells the two cases apart, and the network,
// waterfall, creative and rewarded price fields keep their defaults. The best loaded interstitial
// price is added either way, so both formats can be compared in one record.
void RewardedVideo::OnButtonShown(const std::string& rewardedType) {
    Analytics::RewardButtonShownEventAnalyticsInfo record;
    record.AdInfo = AnalyticsAdInfoMapper::From(_loadedAdInfo);
    record.AdTag = rewardedType;
    record.AdLoadingTime = LoadingTimeMilliseconds();
    record.AdLoaded = IsLoaded();
    if (_loadedAdInfo) {
        record.AdNetworkName = _loadedAdInfo->AdNetworkName;
        record.WaterfallTestName = _loadedAdInfo->WaterfallTestName;
        record.WaterfallName = _loadedAdInfo->WaterfallName;
        record.Creative = _loadedAdInfo->Creative;
        record.RewardedVideoCpm = _loadedAdInfo->Revenue;
    }
    record.AdCount = ShownCount();
    record.ImpressionId = _loadedAdId;
    record.InterstitialCpm = ZantryAds::Interstitial::GetBestLoadedCpm();
    Hub()->ButtonShown(record);
}

void RewardedVideo::RaiseLoadRequested(const std::string& impressionId) {
    // A load request has no ad details yet, so the record carries just the impression id.
    Analytics::AdAnalyticsInfo record;
    record.ImpressionId = impressionId;
    Hub()->LoadRequest(record);
}

void RewardedVideo::RaiseLoaded(Analytics::AdLoadedEventAnalyticsInfo& record) {
    Hub()->Loaded(record);
}

void RewardedVideo::RaiseShowFailed(Analytics::AdShowFailedEventAnalyticsInfo& record) {
    Hub()->ShowFailed(record);
}

void RewardedVideo::RaiseClicked(Analytics::AdClickEventAnalyticsInfo& record) {
    Hub()->Clicked(record);
}

void RewardedVideo::RaiseAdReview(Analytics::AdReviewAnalyticsInfo& record) {
    Hub()->AdReview(record);
}

void RewardedVideo::RaiseImpression(
    std::shared_ptr<const Analytics::ImpressionAnalyticsInfo> info) {
    // Moved on because the pointer is not used here again; the pointed-to info is const and cannot
    // be changed by this step.
    Hub()->Impression(std::move(info));
}

}  // namespace Zantry::Moxel::Internal::Ads
