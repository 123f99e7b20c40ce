#pragma once

#include <cstdint>
#include <memory>

#include "sdk/ads/statistics/IAdStatistics.h"

namespace Zantry::Moxel::Internal::Ads {

// The shown and watched counts of one format; either may not exist (then 0, unchanged).
class AdStatistics {
public:
    AdStatistics(std::shared_ptr<IAdStatistics> shownCount,
                 std::shared_ptr<IAdStatistics> watchedCount)
        : _shownCount(std::move(shownCount)), _watchedCount(std::move(watchedCount)) {}

    int32_t GetShownCount() const { return _shownCount ? _shownCount->Get() : 0; }
    int32_t GetWatchedCount() const { return _watchedCount ? _watchedCount->Get() : 0; }
    // Adds when the count exists; returns the new count (0 when it does not exist).
    int32_t IncrementShownCount(int32_t increment) { return Increment(_shownCount, increment); }
    int32_t IncrementWatchedCount(int32_t increment) { return Increment(_watchedCount, increment); }
    void SetShownCount(int32_t value) {
        if (_shownCount) _shownCount->Set(value);
    }
    void SetWatchedCount(int32_t value) {
        if (_watchedCount) _watchedCount->Set(value);
    }

private:
    static int32_t Increment(const std::shared_ptr<IAdStatistics>& count, int32_t increment) {
        if (!count) return 0;
        count->Increment(increment);
        return count->Get();
    }

    std::shared_ptr<IAdStatistics> _shownCount;
    std::shared_ptr<IAdStatistics> _watchedCount;
};

}  // namespace Zantry::Moxel::Internal::Ads
