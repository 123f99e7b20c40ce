/*
 * Init registers the record type and subscribes a callback, which fills the shared config from the
 * SDK's item, or its default, once initialisation has finished.
 */
#include "game/shell/MonetizationRemoteConfig.h"

#include "engine/core/Debug.h"
#include "engine/storage/RegisterType.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

std::shared_ptr<MonetizationRemoteConfig> MonetizationRemoteConfig::config;

void MonetizationRemoteConfig::RegisterType() {
    Engine::RegisterType<MonetizationRemoteConfig>("MonetizationRemoteConfig");
}

void MonetizationRemoteConfig::Init() {
    RegisterType();
    ZantryMoxel::SubscribeOnInitFinishedEvent(&MonetizationRemoteConfig::GetZOValuesAfterZMInit);
}

void MonetizationRemoteConfig::GetZOValuesAfterZMInit(
    const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    // A refill builds a new object, so a shared pointer taken earlier stays valid but keeps the
    // old values.
    config = std::make_shared<MonetizationRemoteConfig>(
        ZantryMoxel::GetItemOrDefault<MonetizationRemoteConfig>());
    Engine::Debug::Log("MonetizationRemoteConfig: filled");
}
