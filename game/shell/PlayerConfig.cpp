/*
 * Connects the player switches to the SDK's start-up: Init registers the type, then subscribes the
 * callback that publishes the record.
 */
#include "game/shell/PlayerConfig.h"

#include "engine/core/Debug.h"
#include "engine/storage/RegisterType.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

std::shared_ptr<PlayerConfig> PlayerConfig::config;

void PlayerConfig::RegisterType() {
    Engine::RegisterType<PlayerConfig>("PlayerConfig");
}

void PlayerConfig::Init() {
    RegisterType();
    ZantryMoxel::SubscribeOnInitFinishedEvent(&PlayerConfig::GetZOValuesAfterZMInit);
}

void PlayerConfig::GetZOValuesAfterZMInit(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    // The value is replaced, not edited, so readers that need current switches must call GetConfig
    // again.
    config = std::make_shared<PlayerConfig>(ZantryMoxel::GetItemOrDefault<PlayerConfig>());
    Engine::Debug::Log("PlayerConfig: filled");
}
