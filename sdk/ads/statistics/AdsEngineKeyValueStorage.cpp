/*
 * Passes both calls straight to the engine's PlayerPrefs under the caller's key and keeps no copy,
 * so callers share one store.
 */
#include "sdk/ads/statistics/AdsEngineKeyValueStorage.h"

#include "engine/storage/PlayerPrefs.h"

namespace Zantry::Moxel::Internal::Ads {

int32_t AdsEngineKeyValueStorage::GetInt(const std::string& key, int32_t defaultValue) {
    return Engine::PlayerPrefs::GetInt(key, defaultValue);
}

void AdsEngineKeyValueStorage::SetInt(const std::string& key, int32_t value) {
    Engine::PlayerPrefs::SetInt(key, value);
}

}  // namespace Zantry::Moxel::Internal::Ads
