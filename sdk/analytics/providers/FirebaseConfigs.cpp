/*
 * Registers three Firebase configuration records with the engine's storage layer, so that callers
 * need only one call.
 */
#include "sdk/analytics/providers/FirebaseConfigs.h"

#include "engine/storage/RegisterType.h"

namespace Zantry::Moxel::Internal::Analytics {

void RegisterFirebaseRecordTypes() {
    Engine::RegisterType<FirebaseAdImpressionConfig>();
    Engine::RegisterType<FirebaseMessagingConfig>();
    Engine::RegisterType<FirebaseAdRevenueEventConfig>();
}

}  // namespace Zantry::Moxel::Internal::Analytics
