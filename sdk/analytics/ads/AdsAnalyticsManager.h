#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "sdk/analytics/ads/BaseAdsAnalytics.h"
#include "sdk/analytics/ads/IAdEventsHub.h"
#include "sdk/analytics/ads/IAdsAnalyticsTracker.h"

namespace Zantry::Moxel::Internal::Analytics {

// The audio-ads hub and its tracker belong to the ads module; it hands them over through
// this factory, which receives the tracker every ad tracker sends through.
struct AudioAdsAnalyticsSet {
    std::shared_ptr<IAdEventsHub> hub;
    std::unique_ptr<BaseAdsAnalytics> tracker;
};
using AudioAdsAnalyticsFactory =
    std::function<AudioAdsAnalyticsSet(std::shared_ptr<IAdsAnalyticsTracker>)>;

// Owns the ad trackers between the start of ads initialisation and the ads bridge's
// teardown. Main thread.
class AdsAnalyticsManager {
public:
    // Without a factory there is no audio-ads tracker.
    explicit AdsAnalyticsManager(AudioAdsAnalyticsFactory audioAds = {});
    AdsAnalyticsManager(const AdsAnalyticsManager&) = delete;
    AdsAnalyticsManager& operator=(const AdsAnalyticsManager&) = delete;
    ~AdsAnalyticsManager();

    // Creates the tracker set over the hubs' instances; a second call changes nothing.
    void Initialize();
    // Disposes every tracker, then every hub (each drops its listeners and its instance).
    void Dispose();

private:
    AudioAdsAnalyticsFactory _audioAdsFactory;
    std::shared_ptr<IAdsAnalyticsTracker> _qelAnalyticsTracker;
    std::vector<std::unique_ptr<BaseAdsAnalytics>> _analytics;
    std::vector<std::shared_ptr<IAdEventsHub>> _events;
};

}  // namespace Zantry::Moxel::Internal::Analytics
