/*
 * Turns the audio-ads hub's events into analytics calls. The constructor subscribes one handler
 * per hub event and Dispose removes the same handlers; in between, a handler builds its data from
 * the shared keys in Common, adds keys of its own where needed and sends the result inside
 * Guarded. The hub is held by shared pointer, so it outlives the subscriptions.
 */
#include "sdk/ads/audio/AudioAdsAnalytics.h"

#include <utility>

#include "sdk/analytics/ads/AdsQelData.h"
#include "sdk/analytics/performance/LowMemorySessionTracker.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
using Self = AudioAdsAnalytics;
using Analytics::AdsQelData;
using Analytics::QelEventName;

// The order of these calls is the key order of the sent event, which the tests compare exactly, so
// moving a key changes the event's layout.
AdsQelData Common(const AudioAdsEvents::Info& info, bool withGameCount) {
    AdsQelData data;
    data.Always("network_name", info.NetworkName)
        .Always("audio_ads_type", info.AudioAdType)
        .Always("impression_id", info.ImpressionId)
        .Always("ad_count", info.AdCount);
    if (withGameCount) data.Always("game_count", info.GameCount);
    return data;
}
}  // namespace

// Subscribing here and Dispose both dereference the hub, so it must not be null. The raw this
// handed to Subscribe means the handlers have to be removed before the object goes away.
AudioAdsAnalytics::AudioAdsAnalytics(std::shared_ptr<Analytics::IAdsAnalyticsTracker> tracker,
                                     std::shared_ptr<AudioAdsEvents> events)
    : BaseAdsAnalytics(std::move(tracker)), _events(std::move(events)) {
    Subscribe(_events->OnTriggered, this, &Self::OnTriggered);
    Subscribe(_events->OnShowSuccess, this, &Self::OnShowSuccess);
    Subscribe(_events->OnImpression, this, &Self::OnImpression);
    Subscribe(_events->OnClicked, this, &Self::OnClicked);
    Subscribe(_events->OnWatched, this, &Self::OnWatched);
    Subscribe(_events->OnClosed, this, &Self::OnClosed);
    Subscribe(_events->OnFailed, this, &Self::OnFailed);
}

// A virtual call from a destructor stays in this class. After an explicit Dispose the removal runs
// a second time, so _events must stay set after the first.
AudioAdsAnalytics::~AudioAdsAnalytics() {
    Dispose();
}

void AudioAdsAnalytics::Dispose() {
    Unsubscribe(_events->OnTriggered, this, &Self::OnTriggered);
    Unsubscribe(_events->OnShowSuccess, this, &Self::OnShowSuccess);
    Unsubscribe(_events->OnImpression, this, &Self::OnImpression);
    Unsubscribe(_events->OnClicked, this, &Self::OnClicked);
    Unsubscribe(_events->OnWatched, this, &Self::OnWatched);
    Unsubscribe(_events->OnClosed, this, &Self::OnClosed);
    Unsubscribe(_events->OnFailed, this, &Self::OnFailed);
}

Analytics::AudioAdsAnalyticsSet AudioAdsAnalytics::Factory(
    std::shared_ptr<Analytics::IAdsAnalyticsTracker> tracker) {
    // The tracker and the set share one hub, so events raised through set.hub reach this tracker.
    auto hub = AudioAdsEvents::Instance();
    Analytics::AudioAdsAnalyticsSet set;
    set.tracker = std::make_unique<AudioAdsAnalytics>(std::move(tracker), hub);
    set.hub = hub;
    return set;
}

void AudioAdsAnalytics::OnTriggered(const AudioAdsEvents::TriggerInfo& info) {
    Guarded("audio_ad_trigger", [&] {
        // Captured first, so that a memory status event it sends comes ahead of the trigger event.
        Analytics::LowMemorySessionTracker::Capture("ao_trigger");
        AdsQelData data = Common(info, true);
        data.Always("audio_ad_loaded", info.AdLoaded);
        Send(QelEventName::audio_ad_trigger, data.Data());
    });
}

void AudioAdsAnalytics::OnShowSuccess(const AudioAdsEvents::Info& info) {
    Guarded("audio_ad_shown", [&] {
        Send(QelEventName::audio_ad_shown, Common(info, true).Data());
        Tracker().TrackCrashLog("audio_ad_shown",
                                CrashReport::AdEventParams(info.NetworkName, info.AudioAdType,
                                                           "audio_ad", info.ImpressionId));
    });
}

void AudioAdsAnalytics::OnImpression(const AudioAdsEvents::ImpressionInfo& info) {
    Guarded("ad_revenue", [&] {
        // Revenue events go without game_count, unlike the other events here.
        AdsQelData data = Common(info, false);
        data.Always("publisher_revenue", info.Revenue).Always("adunit_format", info.AdUnitFormat);
        Send(QelEventName::ad_revenue, data.Data());
    });
}

void AudioAdsAnalytics::OnClicked(const AudioAdsEvents::Info& info) {
    Guarded("audio_ad_clicked",
            [&] { Send(QelEventName::audio_ad_clicked, Common(info, true).Data()); });
}

void AudioAdsAnalytics::OnWatched(const AudioAdsEvents::Info& info) {
    Guarded("audio_ad_watched",
            [&] { Send(QelEventName::audio_ad_watched, Common(info, true).Data()); });
}

void AudioAdsAnalytics::OnClosed(const AudioAdsEvents::Info& info) {
    Guarded("audio_ad_closed",
            [&] { Send(QelEventName::audio_ad_closed, Common(info, true).Data()); });
}

void AudioAdsAnalytics::OnFailed(const AudioAdsEvents::FailedInfo& info) {
    Guarded("audio_ad_failed", [&] {
        AdsQelData data = Common(info, true);
        // An empty code leaves the key out instead of sending an empty string.
        if (!info.ErrorCode.empty()) data.Always("error_code", info.ErrorCode);
        Send(QelEventName::audio_ad_failed, data.Data());
    });
}

}  // namespace Zantry::Moxel::Internal::Ads
