/*
 * Registers the league tuning record, then fills the shared config from the remote item when the
 * SDK reports its initialisation finished.
 */
#include "game/shell/LeagueRemoteConfig.h"

#include "engine/core/Debug.h"
#include "engine/storage/RegisterType.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

std::shared_ptr<LeagueRemoteConfig> LeagueRemoteConfig::config;

void LeagueRemoteConfig::RegisterType() {
    Engine::RegisterType<LeagueRemoteConfig>("LeagueRemoteConfig");
}

void LeagueRemoteConfig::Init() {
    RegisterType();
    ZantryMoxel::SubscribeOnInitFinishedEvent(&LeagueRemoteConfig::GetZOValuesAfterZMInit);
}

void LeagueRemoteConfig::GetZOValuesAfterZMInit(
    const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    // Each fill builds a new object, so a pointer taken earlier from GetConfig keeps its old
    // values.
    config =
        std::make_shared<LeagueRemoteConfig>(ZantryMoxel::GetItemOrDefault<LeagueRemoteConfig>());
    Engine::Debug::Log("LeagueRemoteConfig: filled");
}
