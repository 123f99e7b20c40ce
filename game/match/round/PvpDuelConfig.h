#pragma once

#include <memory>

#include "engine/storage/Record.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}

// The duel's remote settings, under the document key "PvpDuelConfig". Off unless the
// configuration switches it on.
struct PvpDuelConfig {
    bool enabled = false;
    bool mainPlayMode = true;
    int minPlayerLevel = 2;
    float matchmakingSeconds = 2.4f;
    float versusHoldSeconds = 1.6f;
    int countdownFrom = 3;
    int winCoins = 60;
    int loseCoins = 15;
    int winTrophies = 8;
    int loseTrophies = -4;
    int claimMultiplier = 2;
    bool rematchEnabled = true;

    // Filled at the SDK's init-finished event; null until then.
    static std::shared_ptr<PvpDuelConfig> _config;
    static bool _isSubscribed;

    static void RegisterType();
    // Registers the fetch handler, once per process.
    static void Init();
    static void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    // The fetched record, or the defaults until it is fetched.
    static std::shared_ptr<const PvpDuelConfig> GetConfig();

    static bool GetIsEnabled() { return GetConfig()->enabled; }
    static bool GetIsMainPlayMode() { return GetConfig()->mainPlayMode; }
    static int GetMinPlayerLevel() { return GetConfig()->minPlayerLevel; }
    static float GetMatchmakingSeconds() { return GetConfig()->matchmakingSeconds; }
    static float GetVersusHoldSeconds() { return GetConfig()->versusHoldSeconds; }
    static int GetCountdownFrom();
    static int GetWinCoins() { return GetConfig()->winCoins; }
    static int GetLoseCoins() { return GetConfig()->loseCoins; }
    static int GetWinTrophies() { return GetConfig()->winTrophies; }
    static int GetLoseTrophies() { return GetConfig()->loseTrophies; }
    static int GetClaimMultiplier() { return GetConfig()->claimMultiplier; }
    static bool GetIsRematchEnabled() { return GetConfig()->rematchEnabled; }
};
ENGINE_RECORD(PvpDuelConfig, enabled, mainPlayMode, minPlayerLevel, matchmakingSeconds,
              versusHoldSeconds, countdownFrom, winCoins, loseCoins, winTrophies, loseTrophies,
              claimMultiplier, rematchEnabled)
