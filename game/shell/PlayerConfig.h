#pragma once

#include <memory>

#include "engine/storage/Record.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}

// Player-facing switches, under the document key "PlayerConfig".
struct PlayerConfig {
    bool characterCreationEnabled = true;
    bool cameraRotationEnabled = false;

    // Null until the first fill of the process, then replaced at every fill.
    static std::shared_ptr<PlayerConfig> config;

    static void Init();
    static void GetZOValuesAfterZMInit(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    static std::shared_ptr<PlayerConfig> GetConfig() { return config; }
    static void RegisterType();
};
ENGINE_RECORD(PlayerConfig, characterCreationEnabled, cameraRotationEnabled)
