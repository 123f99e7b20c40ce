/*
 * Registers the two audio-ad record types with the engine, so that both are known together.
 */
#include "sdk/ads/audio/AudioAdConfig.h"

#include "engine/storage/RegisterType.h"

namespace Zantry::Moxel::Internal::Ads {

void RegisterAudioAdsRecordTypes() {
    Engine::RegisterType<AudioAdConfig>();
    Engine::RegisterType<AudioMobConfig>();
}

}  // namespace Zantry::Moxel::Internal::Ads
