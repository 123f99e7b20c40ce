/*
 * Lets a timeout in the engine's local store win over the configured one.
 */
#include "sdk/startup/remoteconfig/document/RemoteConfigConfiguration.h"

#include "engine/storage/PlayerPrefs.h"

namespace Zantry::Moxel::Internal::RemoteConfig {

int RemoteConfigConfiguration::InitTimeoutInMillisecondsWithCache() const {
    // -1 stands for a missing key, so a stored 0 still overrides.
    const int local = ::Engine::PlayerPrefs::GetInt(kLocalTimeoutKey, -1);
    return local >= 0 ? local : initTimeoutInMillisecondsWithCache;
}

}  // namespace Zantry::Moxel::Internal::RemoteConfig
