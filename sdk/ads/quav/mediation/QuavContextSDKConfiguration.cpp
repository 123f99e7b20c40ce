/*
 * Makes the two context-signal records, the current and the older one, known to the engine's
 * storage in a single call.
 */
#include "sdk/ads/quav/mediation/QuavContextSDKConfiguration.h"

#include "engine/storage/RegisterType.h"

namespace Zantry::Moxel::Internal::Ads {

void RegisterQuavRecordTypes() {
    Engine::RegisterType<QUAV::ContextSDK::QuavContextSDKConfiguration>();
    Engine::RegisterType<Zantry_ContextSDK::ContextSDKConfiguration>();
}

}  // namespace Zantry::Moxel::Internal::Ads
