/*
 * Builds the ad trackers on one shared AdsZantryAnalyticsTracker, subscribes them to their hubs
 * and keeps both until Dispose. Audio ads come in through an optional factory, so their tracker
 * and hub join the same two lists without being named here.
 */
#include "sdk/analytics/ads/AdsAnalyticsManager.h"

#include <utility>

#include "sdk/analytics/ads/AdsCommonAnalytics.h"
#include "sdk/analytics/ads/AdsIncidentAnalytics.h"
#include "sdk/analytics/ads/AdsZantryAnalyticsTracker.h"
#include "sdk/analytics/ads/BannerAnalytics.h"
#include "sdk/analytics/ads/InterstitialAnalytics.h"
#include "sdk/analytics/ads/RewardedVideoAnalytics.h"

namespace Zantry::Moxel::Internal::Analytics {

AdsAnalyticsManager::AdsAnalyticsManager(AudioAdsAnalyticsFactory audioAds)
    : _audioAdsFactory(std::move(audioAds)) {}

AdsAnalyticsManager::~AdsAnalyticsManager() {
    Dispose();
}

void AdsAnalyticsManager::Initialize() {
    // A repeated call stops here, which keeps the hubs from getting a second set of trackers and
    // sending events twice.
    if (_qelAnalyticsTracker) return;
    _qelAnalyticsTracker = std::make_shared<AdsZantryAnalyticsTracker>();

    AudioAdsAnalyticsSet audioAds;
    // Without a factory the set stays empty, and the two checks below skip its tracker and hub.
    if (_audioAdsFactory) audioAds = _audioAdsFactory(_qelAnalyticsTracker);

    _analytics.push_back(
        std::make_unique<AdsCommonAnalytics>(_qelAnalyticsTracker, AdsCommonEvents::Instance()));
    _analytics.push_back(std::make_unique<AdsIncidentAnalytics>(_qelAnalyticsTracker,
                                                                AdsIncidentEvents::Instance()));
    if (audioAds.tracker) _analytics.push_back(std::move(audioAds.tracker));
    _analytics.push_back(
        std::make_unique<BannerAnalytics>(_qelAnalyticsTracker, BannerEvents::Instance()));
    _analytics.push_back(std::make_unique<InterstitialAnalytics>(_qelAnalyticsTracker,
                                                                 InterstitialEvents::Instance()));
    _analytics.push_back(
        std::make_unique<RewardedVideoAnalytics>(_qelAnalyticsTracker, RewardedEvents::Instance()));

    _events.push_back(AdsCommonEvents::Instance());
    if (audioAds.hub) _events.push_back(std::move(audioAds.hub));
    _events.push_back(BannerEvents::Instance());
    _events.push_back(InterstitialEvents::Instance());
    _events.push_back(RewardedEvents::Instance());
    _events.push_back(AdsIncidentEvents::Instance());
}

void AdsAnalyticsManager::Dispose() {
    // Trackers go first, while their hubs are still intact. Both lists end up empty, so the
    // destructor's call after an explicit Dispose does nothing more.
    for (auto& analytics : _analytics) analytics->Dispose();
    _analytics.clear();
    for (auto& events : _events) events->Dispose();
    _events.clear();
}

}  // namespace Zantry::Moxel::Internal::Analytics
