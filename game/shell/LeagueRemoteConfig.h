#pragma once

#include <array>
#include <memory>

#include "engine/storage/Record.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}

// League tuning, under the document key "LeagueRemoteConfig".
struct LeagueRemoteConfig {
    // One expected equipment power per league, in rank order.
    std::array<int, 13> leagueExpectedPowerLevels{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    bool showLeagueScreenOnlyWhenPromoted = false;

    // Null until the first fill of the process, then replaced at every fill.
    static std::shared_ptr<LeagueRemoteConfig> config;

    static void Init();
    static void GetZOValuesAfterZMInit(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    static std::shared_ptr<LeagueRemoteConfig> GetConfig() { return config; }
    static void RegisterType();
};
ENGINE_RECORD(LeagueRemoteConfig, leagueExpectedPowerLevels, showLeagueScreenOnlyWhenPromoted)
