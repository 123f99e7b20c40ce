#pragma once

#include <memory>
#include <string>

#include "sdk/ads/statistics/IAdStatistics.h"
#include "sdk/ads/statistics/IAdsStatisticsStorage.h"

namespace Zantry::Moxel::Internal::Ads {

// A count read from storage once, at construction; afterwards answered from memory and
// written through at each change. No bounds: it may go negative or wrap.
class StoredStatistics final : public IAdStatistics {
public:
    StoredStatistics(std::string key, std::shared_ptr<IAdsStatisticsStorage> storage);

    void Set(int32_t value) override;
    int32_t Get() const override { return _value; }
    void Increment(int32_t increment) override;
    void Decrement(int32_t decrement) override;

private:
    int32_t _value = 0;
    std::string _key;
    std::shared_ptr<IAdsStatisticsStorage> _storage;
};

}  // namespace Zantry::Moxel::Internal::Ads
