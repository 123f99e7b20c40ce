#pragma once

#include <memory>

#include "sdk/ads/audio/AudioAdsEvents.h"
#include "sdk/analytics/ads/AdsAnalyticsManager.h"
#include "sdk/analytics/ads/BaseAdsAnalytics.h"

namespace Zantry::Moxel::Internal::Ads {

// The audio-ads hub's events as QEL events ("audio_ad_trigger", "audio_ad_shown",
// "ad_revenue", ...), plus a crash-report breadcrumb for a shown ad. Main thread.
class AudioAdsAnalytics final : public Analytics::BaseAdsAnalytics {
public:
    AudioAdsAnalytics(std::shared_ptr<Analytics::IAdsAnalyticsTracker> tracker,
                      std::shared_ptr<AudioAdsEvents> events);
    ~AudioAdsAnalytics() override;
    void Dispose() override;

    // The ads analytics manager's audio set: this tracker over AudioAdsEvents::Instance().
    static Analytics::AudioAdsAnalyticsSet Factory(
        std::shared_ptr<Analytics::IAdsAnalyticsTracker> tracker);

private:
    void OnTriggered(const AudioAdsEvents::TriggerInfo& info);
    void OnShowSuccess(const AudioAdsEvents::Info& info);
    void OnImpression(const AudioAdsEvents::ImpressionInfo& info);
    void OnClicked(const AudioAdsEvents::Info& info);
    void OnWatched(const AudioAdsEvents::Info& info);
    void OnClosed(const AudioAdsEvents::Info& info);
    void OnFailed(const AudioAdsEvents::FailedInfo& info);

    std::shared_ptr<AudioAdsEvents> _events;
};

}  // namespace Zantry::Moxel::Internal::Ads
