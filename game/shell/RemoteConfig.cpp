/*
 * Publishes the shared configuration record: a handler subscribed to the SDK's init-finished event
 * builds it and then swaps it in.
 */
#include "game/shell/RemoteConfig.h"

#include "engine/core/Debug.h"
#include "engine/storage/RegisterType.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

std::shared_ptr<RemoteConfig> RemoteConfig::config;

void RemoteConfig::RegisterType() {
    Engine::RegisterType<RemoteConfig>("RemoteConfig");
}

void RemoteConfig::Init() {
    // Registered first, because subscribing can run the filler at once when the SDK has already
    // finished.
    RegisterType();
    ZantryMoxel::SubscribeOnInitFinishedEvent(&RemoteConfig::GetZOValuesAfterZMInit);
}

void RemoteConfig::GetZOValuesAfterZMInit(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    // Builds a new record each time, so whoever still holds the previous one sees no change.
    auto record = std::make_shared<RemoteConfig>(ZantryMoxel::GetItemOrDefault<RemoteConfig>());
    record->inputController = "swipe";
    config = std::move(record);
    Engine::Debug::Log("RemoteConfig: filled");
}
