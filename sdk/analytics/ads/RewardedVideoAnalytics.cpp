/*
 * Turns rewarded-video hub events into analytics sends and crash-report steps. The constructor
 * subscribes one handler per hub event, and Dispose, which the destructor also runs, removes the
 * same set. A handler receives an info record, builds its data inside Guarded, passes it to Send
 * where the step has a QEL event, and then usually calls CrashLog. The object keeps no state
 * between events beyond the shared hub, so a handler does not depend on an earlier one having run.
 */
#include "sdk/analytics/ads/RewardedVideoAnalytics.h"

#include <utility>

#include "sdk/analytics/ads/AdsAnalyticsBindings.h"
#include "sdk/analytics/ads/FullscreenQelData.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
// Data key under which the ad tag is sent. OnButtonShown uses it directly, and the other steps
// hand it to the FullscreenQelData builders.
constexpr const char* kType = "rv_type";
constexpr ImpressionAdUnitFormat kFormat = ImpressionAdUnitFormat::RewardedVideo;
using Self = RewardedVideoAnalytics;
}  // namespace

// The hub must not be null, because it is dereferenced at once. The body reads _events rather than
// hub, which has already been moved from.
RewardedVideoAnalytics::RewardedVideoAnalytics(std::shared_ptr<IAdsAnalyticsTracker> tracker,
                                               std::shared_ptr<RewardedEvents> hub)
    : BaseAdsAnalytics(std::move(tracker)), _events(std::move(hub)) {
    Subscribe(_events->OnLoadRequested, this, &Self::OnLoadRequested);
    Subscribe(_events->OnLoaded, this, &Self::OnLoaded);
    Subscribe(_events->OnButtonShown, this, &Self::OnButtonShown);
    Subscribe(_events->OnShowSuccess, this, &Self::OnShowSuccess);
    Subscribe(_events->OnShowFailed, this, &Self::OnShowFailed);
    Subscribe(_events->OnClicked, this, &Self::OnClicked);
    Subscribe(_events->OnClosed, this, &Self::OnClosed);
    Subscribe(_events->OnAdReview, this, &Self::OnAdReview);
}

RewardedVideoAnalytics::~RewardedVideoAnalytics() {
    Dispose();
}

// Mirrors the constructor: a subscription added there needs its removal here, or the hub keeps a
// handler bound to a destroyed object. _events is not reset, so the destructor can still reach the
// hub after an earlier explicit call.
void RewardedVideoAnalytics::Dispose() {
    Unsubscribe(_events->OnLoadRequested, this, &Self::OnLoadRequested);
    Unsubscribe(_events->OnLoaded, this, &Self::OnLoaded);
    Unsubscribe(_events->OnButtonShown, this, &Self::OnButtonShown);
    Unsubscribe(_events->OnShowSuccess, this, &Self::OnShowSuccess);
    Unsubscribe(_events->OnShowFailed, this, &Self::OnShowFailed);
    Unsubscribe(_events->OnClicked, this, &Self::OnClicked);
    Unsubscribe(_events->OnClosed, this, &Self::OnClosed);
    Unsubscribe(_events->OnAdReview, this, &Self::OnAdReview);
}

// Leaves only a crash-report step; no QEL event is sent for a load request.
void RewardedVideoAnalytics::OnLoadRequested(const AdAnalyticsInfo& info) {
    Guarded("rv_load_requested", [&] { CrashLog("rv_load_requested", info); });
}

void RewardedVideoAnalytics::OnLoaded(const AdLoadedEventAnalyticsInfo& info) {
    Guarded("rv_loaded", [&] {
        Send(QelEventName::ad_loaded, FullscreenQelData::Loaded(info));
        CrashLog("rv_loaded", info);
    });
}

// Builds its data field by field instead of through FullscreenQelData, since it also reports load
// state, game count and both CPM values. Fields added with Always form the fixed part; those added
// with IfPresent depend on the info record.
void RewardedVideoAnalytics::OnButtonShown(const RewardButtonShownEventAnalyticsInfo& info) {
    Guarded("rv_trigger", [&] {
        AdsQelData data;
        data.Always(kType, info.AdTag)
            .Always("rv_loaded", info.AdLoaded)
            .Always("game_count", info.GameCount)
            .Always("ad_count", info.AdCount)
            .Always("network_name", info.AdNetworkName)
            .Always("ad_loading_time", info.AdLoadingTime)
            .IfPresent("adunit_test_name", info.WaterfallTestName)
            .IfPresent("ad_unit_waterfall_name", info.WaterfallName)
            .IfPresent("creative", info.Creative)
            .IfPresent("impression_id", info.ImpressionId)
            .IfPresent("fs_cpm", info.InterstitialCpm)
            .IfPresent("rv_cpm", info.RewardedVideoCpm);
        Send(QelEventName::rv_trigger, data.Data(),
             AdsAnalyticsBindings::MemoryContextForTrigger(kFormat));
        // The crash step is "rv_triggered" while the QEL event is rv_trigger, so a search for one
        // name can miss the other. It follows Send, so an exception from Send skips it.
        CrashLog("rv_triggered", info);
    });
}

void RewardedVideoAnalytics::OnShowSuccess(const AdShownEventAnalyticsInfo& info) {
    Guarded("rv_shown", [&] {
        AdsQelData data = FullscreenQelData::Step(kType, info, info.AdCount);
        data.IfPresent("impression_id", info.ImpressionId);
        // The memory context for a shown ad also takes the network name, unlike the trigger and
        // ended contexts.
        Send(QelEventName::rv_shown, data.Data(),
             AdsAnalyticsBindings::MemoryContextForShown(kFormat, info.AdNetworkName));
        CrashLog("rv_shown", info);
    });
}

void RewardedVideoAnalytics::OnShowFailed(const AdShowFailedEventAnalyticsInfo& info) {
    Guarded("rv_failed", [&] {
        // A failed show uses the same ended memory context as OnClosed, since either one finishes
        // the show attempt.
        Send(QelEventName::rv_failed, FullscreenQelData::Failed(kType, info),
             AdsAnalyticsBindings::MemoryContextForEnded(kFormat));
        CrashLog("rv_show_failed", info);
    });
}

void RewardedVideoAnalytics::OnClicked(const AdClickEventAnalyticsInfo& info) {
    Guarded("rv_click", [&] {
        AdsQelData data = FullscreenQelData::Step(kType, info, info.AdCount);
        data.IfPresent("impression_id", info.ImpressionId);
        // A click happens while the ad is still up, so no memory context is passed.
        Send(QelEventName::rv_click, data.Data());
        CrashLog("rv_clicked", info);
    });
}

void RewardedVideoAnalytics::OnClosed(const AdClosedEventAnalyticsInfo& info) {
    Guarded("rv_watched", [&] {
        // The builder leaves out the impression id, so it is added separately on the next line.
        AdsQelData data = FullscreenQelData::WatchedWithoutId(kType, info);
        data.IfPresent("impression_id", info.ImpressionId);
        Send(QelEventName::rv_watched, data.Data(),
             AdsAnalyticsBindings::MemoryContextForEnded(kFormat));
        CrashLog("rv_watched", info);
    });
}

void RewardedVideoAnalytics::OnAdReview(const AdReviewAnalyticsInfo& info) {
    Guarded("rv_ad_review",
            [&] { Send(QelEventName::rv_ad_review, FullscreenQelData::Review(info)); });
}

}  // namespace Zantry::Moxel::Internal::Analytics
