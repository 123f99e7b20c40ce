/*
 * Registers the client's record types with the engine, one RegisterType call per type, so a new
 * record type needs its own line here.
 */
#include "sdk/startup/remoteconfig/document/ZantryOrvelTypes.h"

#include "engine/storage/RegisterType.h"
#include "sdk/startup/remoteconfig/document/HurlicTransportConfiguration.h"
#include "sdk/startup/remoteconfig/document/RemoteConfigConfiguration.h"
#include "sdk/startup/remoteconfig/document/ZantryConfig.h"
#include "sdk/startup/remoteconfig/document/ZantryDebug.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The last two types live in the nested RemoteConfig namespace, hence the qualifier.
void RegisterZantryOrvelTypes() {
    ::Engine::RegisterType<ZantryConfig>();
    ::Engine::RegisterType<ZantryDebug>();
    ::Engine::RegisterType<RemoteConfig::RemoteConfigConfiguration>();
    ::Engine::RegisterType<RemoteConfig::HurlicTransportConfiguration>();
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
