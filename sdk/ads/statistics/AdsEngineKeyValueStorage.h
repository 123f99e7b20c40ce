#pragma once

#include "sdk/ads/statistics/IAdsStatisticsStorage.h"

namespace Zantry::Moxel::Internal::Ads {

// The engine's key-value store, without an explicit save: the store persists when the
// application pauses and quits.
class AdsEngineKeyValueStorage final : public IAdsStatisticsStorage {
public:
    int32_t GetInt(const std::string& key, int32_t defaultValue) override;
    void SetInt(const std::string& key, int32_t value) override;
};

}  // namespace Zantry::Moxel::Internal::Ads
