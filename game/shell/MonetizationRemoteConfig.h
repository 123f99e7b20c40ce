#pragma once

#include <memory>

#include "engine/storage/Record.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}

// Advert and reward switches, inventory unlock prices, loot-bag display, the daily-reward
// count and the network requirement, under the document key "MonetizationRemoteConfig".
struct MonetizationRemoteConfig {
    bool hasSkillTreeRV = true;
    // Default of every "GameCountTrigger" countdown of the player state.
    int playAdGameCount = -1;
    bool finalRoundAd = true;
    float inventoryRVMultiplier = 1.0f;
    float inventoryGemsMultiplier = 1.0f;
    bool inventoryV2 = true;
    bool internetConnectionRequired = false;
    bool lootbag3d = true;
    bool expensiveSkills = true;
    int numberOfDailyRewards = 20;

    // Null until the first fill of the process, then replaced at every fill.
    static std::shared_ptr<MonetizationRemoteConfig> config;

    static void Init();
    static void GetZOValuesAfterZMInit(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    static std::shared_ptr<MonetizationRemoteConfig> GetConfig() { return config; }
    static void RegisterType();
};
ENGINE_RECORD(MonetizationRemoteConfig, hasSkillTreeRV, playAdGameCount, finalRoundAd,
              inventoryRVMultiplier, inventoryGemsMultiplier, inventoryV2,
              internetConnectionRequired, lootbag3d, expensiveSkills, numberOfDailyRewards)
