#pragma once

#include <map>
#include <memory>

#include "sdk/ads/contract/AdFormat.h"
#include "sdk/ads/statistics/AdStatistics.h"
#include "sdk/ads/statistics/IAdsStatisticsStorage.h"

namespace Zantry::Moxel::Internal::Ads {

// The persistent ad counts of the process: shown and watched counts of interstitials and
// rewarded videos, shown count of audio ads. Banners have none. Main thread.
class AdsStatisticsManager {
public:
    static constexpr const char* SHOW_INTERSTITIAL_COUNT_KEY = "FsCount";
    static constexpr const char* INTERSTITIAL_WATCHED_COUNT_KEY = "ZantryMoxel_FSShownCount";
    static constexpr const char* SHOW_REWARDED_COUNT_KEY = "RvCount";
    static constexpr const char* REWARDED_WATCHED_COUNT_KEY = "ZantryMoxel_RVShownCount";
    static constexpr const char* SHOW_AUDIO_AD_COUNT_KEY = "Audio_Ad_Count";

    explicit AdsStatisticsManager(std::shared_ptr<IAdsStatisticsStorage> storage);

    // Created on first use over the engine's key-value store.
    static AdsStatisticsManager& Instance();
    // None for Banner and unknown values.
    AdStatistics* Get(AdFormat format);

    struct Internal {
        // The next Instance() reads the store again (a new process, for tests).
        static void Reset();
    };

private:
    std::map<AdFormat, AdStatistics> _statistics;
};

}  // namespace Zantry::Moxel::Internal::Ads
