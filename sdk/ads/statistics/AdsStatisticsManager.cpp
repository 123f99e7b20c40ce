/*
 * Builds the stored counts once per process and hands them out by ad format. Instance() makes the
 * manager on first use, and its constructor reads the five keys, so stored values must be in place
 * before that call.
 */
#include "sdk/ads/statistics/AdsStatisticsManager.h"

#include "sdk/ads/statistics/AdsEngineKeyValueStorage.h"
#include "sdk/ads/statistics/StoredStatistics.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
std::unique_ptr<AdsStatisticsManager>& Current() {
    static std::unique_ptr<AdsStatisticsManager> instance;
    return instance;
}
}  // namespace

AdsStatisticsManager::AdsStatisticsManager(std::shared_ptr<IAdsStatisticsStorage> storage) {
    auto stored = [&](const char* key) { return std::make_shared<StoredStatistics>(key, storage); };
    auto interstitialShown = stored(SHOW_INTERSTITIAL_COUNT_KEY);
    auto interstitialWatched = stored(INTERSTITIAL_WATCHED_COUNT_KEY);
    auto rewardedShown = stored(SHOW_REWARDED_COUNT_KEY);
    auto rewardedWatched = stored(REWARDED_WATCHED_COUNT_KEY);
    auto audioShown = stored(SHOW_AUDIO_AD_COUNT_KEY);
    _statistics.emplace(AdFormat::Interstitial,
                        AdStatistics(interstitialShown, interstitialWatched));
    _statistics.emplace(AdFormat::RewardedVideo, AdStatistics(rewardedShown, rewardedWatched));
    // Audio ads get no watched count, so reading it gives 0 and setting it does nothing.
    _statistics.emplace(AdFormat::AudioAd, AdStatistics(audioShown, nullptr));
}

AdsStatisticsManager& AdsStatisticsManager::Instance() {
    // A reference to the pointer, so the assignment below fills the shared slot.
    auto& instance = Current();
    if (!instance)
        instance =
            std::make_unique<AdsStatisticsManager>(std::make_shared<AdsEngineKeyValueStorage>());
    return *instance;
}

// The pointer aims into the map, so it is valid only until Reset() destroys the manager.
AdStatistics* AdsStatisticsManager::Get(AdFormat format) {
    const auto it = _statistics.find(format);
    return it == _statistics.end() ? nullptr : &it->second;
}

void AdsStatisticsManager::Internal::Reset() {
    Current().reset();
}

}  // namespace Zantry::Moxel::Internal::Ads
