/*
 * Turns the steps of an interstitial into QEL events and crash-report steps. The constructor binds
 * one handler to each event of the hub, and Dispose removes the same pairs. A raised record
 * reaches its handler, which builds the data, sends the QEL event with a memory context where the
 * step has one, then logs the crash step. The work runs inside Guarded, so if the send throws, the
 * crash step of that record is skipped too. A load request logs only a crash step, and an ad
 * review sends only a QEL event.
 */
#include "sdk/analytics/ads/InterstitialAnalytics.h"

#include <utility>

#include "sdk/analytics/ads/AdsAnalyticsBindings.h"
#include "sdk/analytics/ads/FullscreenQelData.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
constexpr const char* kType = "fs_type";
constexpr ImpressionAdUnitFormat kFormat = ImpressionAdUnitFormat::Interstitial;
using Self = InterstitialAnalytics;
}  // namespace

// The hub must not be null, as it is dereferenced at once. Each subscription here needs its match
// in Dispose, or the hub keeps a delegate to a destroyed tracker.
InterstitialAnalytics::InterstitialAnalytics(std::shared_ptr<IAdsAnalyticsTracker> tracker,
                                             std::shared_ptr<InterstitialEvents> hub)
    : BaseAdsAnalytics(std::move(tracker)), _events(std::move(hub)) {
    Subscribe(_events->OnLoadRequested, this, &Self::OnLoadRequested);
    Subscribe(_events->OnLoaded, this, &Self::OnLoaded);
    Subscribe(_events->OnShowAttempt, this, &Self::OnShowAttempt);
    Subscribe(_events->OnShowSuccess, this, &Self::OnShowSuccess);
    Subscribe(_events->OnShowFailed, this, &Self::OnShowFailed);
    Subscribe(_events->OnClicked, this, &Self::OnClicked);
    Subscribe(_events->OnClosed, this, &Self::OnClosed);
    Subscribe(_events->OnAdReview, this, &Self::OnAdReview);
}

// The delegates are bound to a plain this pointer, so they must leave the hub before the object
// goes. Calling Dispose again after an explicit call is harmless.
InterstitialAnalytics::~InterstitialAnalytics() {
    Dispose();
}

// Bind is given the same owner and handler as in the constructor, which is how the hub finds the
// entry to remove. The shared pointer keeps the hub alive for this even after the hub has been
// disposed.
void InterstitialAnalytics::Dispose() {
    Unsubscribe(_events->OnLoadRequested, this, &Self::OnLoadRequested);
    Unsubscribe(_events->OnLoaded, this, &Self::OnLoaded);
    Unsubscribe(_events->OnShowAttempt, this, &Self::OnShowAttempt);
    Unsubscribe(_events->OnShowSuccess, this, &Self::OnShowSuccess);
    Unsubscribe(_events->OnShowFailed, this, &Self::OnShowFailed);
    Unsubscribe(_events->OnClicked, this, &Self::OnClicked);
    Unsubscribe(_events->OnClosed, this, &Self::OnClosed);
    Unsubscribe(_events->OnAdReview, this, &Self::OnAdReview);
}

void InterstitialAnalytics::OnLoadRequested(const AdEventAnalyticsInfo& info) {
    Guarded("fs_load_requested", [&] { CrashLog("fs_load_requested", info); });
}

void InterstitialAnalytics::OnLoaded(const AdLoadedEventAnalyticsInfo& info) {
    Guarded("fs_loaded", [&] {
        Send(QelEventName::ad_loaded, FullscreenQelData::Loaded(info));
        CrashLog("fs_loaded", info);
    });
}

// Builds its data by hand instead of through Step, since fs_loaded comes right after the type key
// and the two CPM values close the list.
void InterstitialAnalytics::OnShowAttempt(const AdTriggeredEventAnalyticsInfo& info) {
    Guarded("fs_trigger", [&] {
        AdsQelData data;
        data.Always(kType, info.AdTag)
            .Always("fs_loaded", info.AdLoaded)
            .Always("ad_count", info.AdCount)
            .Always("game_count", info.GameCount)
            .Always("network_name", info.AdNetworkName)
            .Always("ad_loading_time", info.AdLoadingTime)
            .IfPresent("adunit_test_name", info.WaterfallTestName)
            .IfPresent("ad_unit_waterfall_name", info.WaterfallName)
            .IfPresent("creative", info.Creative);
        FullscreenQelData::AddReplaceReason(data, info);
        data.IfPresent("impression_id", info.ImpressionId)
            .IfPresent("fs_cpm", info.InterstitialCpm)
            .IfPresent("rv_cpm", info.RewardedVideoCpm);
        Send(QelEventName::fs_trigger, data.Data(),
             AdsAnalyticsBindings::MemoryContextForTrigger(kFormat));
        // The crash step is "fs_triggered" while the QEL event and the guard use fs_trigger;
        // failed and clicked steps differ in the same way, so renaming one does not rename the
        // other.
        CrashLog("fs_triggered", info);
    });
}

void InterstitialAnalytics::OnShowSuccess(const AdShownEventAnalyticsInfo& info) {
    Guarded("fs_shown", [&] {
        AdsQelData data = FullscreenQelData::Step(kType, info, info.AdCount);
        FullscreenQelData::AddReplaceReason(data, info);
        data.IfPresent("impression_id", info.ImpressionId);
        // The shown context also takes the network name; the trigger and ended contexts need only
        // the format.
        Send(QelEventName::fs_shown, data.Data(),
             AdsAnalyticsBindings::MemoryContextForShown(kFormat, info.AdNetworkName));
        CrashLog("fs_shown", info);
    });
}

void InterstitialAnalytics::OnShowFailed(const AdShowFailedEventAnalyticsInfo& info) {
    Guarded("fs_failed", [&] {
        Send(QelEventName::fs_failed, FullscreenQelData::Failed(kType, info),
             AdsAnalyticsBindings::MemoryContextForEnded(kFormat));
        CrashLog("fs_show_failed", info);
    });
}

void InterstitialAnalytics::OnClicked(const AdClickEventAnalyticsInfo& info) {
    Guarded("fs_click", [&] {
        AdsQelData data = FullscreenQelData::Step(kType, info, info.AdCount);
        FullscreenQelData::AddReplaceReason(data, info);
        data.IfPresent("impression_id", info.ImpressionId);
        // No context is passed for a click, so Track receives a null pointer for it.
        Send(QelEventName::fs_click, data.Data());
        CrashLog("fs_clicked", info);
    });
}

void InterstitialAnalytics::OnClosed(const AdClosedEventAnalyticsInfo& info) {
    Guarded("fs_watched", [&] {
        AdsQelData data = FullscreenQelData::WatchedWithoutId(kType, info);
        // Must come between WatchedWithoutId and the id, which is why that builder stops short of
        // impression_id.
        FullscreenQelData::AddReplaceReason(data, info);
        data.IfPresent("impression_id", info.ImpressionId);
        Send(QelEventName::fs_watched, data.Data(),
             AdsAnalyticsBindings::MemoryContextForEnded(kFormat));
        CrashLog("fs_watched", info);
    });
}

void InterstitialAnalytics::OnAdReview(const AdReviewAnalyticsInfo& info) {
    Guarded("fs_ad_review",
            [&] { Send(QelEventName::fs_ad_review, FullscreenQelData::Review(info)); });
}

}  // namespace Zantry::Moxel::Internal::Analytics
