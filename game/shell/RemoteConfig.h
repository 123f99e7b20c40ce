#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/Record.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}

// Game features and match tuning from remote configuration, under the document key
// "RemoteConfig". The initialisers are the defaults; a key the configuration lacks keeps
// its default. Readers use the fields of `config` directly.
struct RemoteConfig {
    int equippedBallCount = 6;
    // Only the swipe controller exists: forced back to "swipe" after every fill.
    std::string inputController = "swipe";
    int leagueSystem = 1;
    int specialGameMode = 1;
    int interstitialNotificationPeriod = 3;
    bool pinLowCenterOfMass = true;
    bool oneHundredPinMode = true;
    bool trainingMode = true;
    bool pinSurvivalMode = true;
    bool advancedDifficulty = false;
    bool tournamentMode = true;
    bool expensiveTournament = false;
    int tournamentUnlockLeagueIndex = 6;
    bool skillTournamentEnabled = false;
    std::vector<float> AIHighTierThresholds{1.0f, 1.0f, 0.75f, 0.65f, 0.6f, 0.5f};
    std::vector<float> AIAdditionalScoreFactor{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f};

    // The current record: null until the first fill of the process, then replaced at every
    // fill (every scene load).
    static std::shared_ptr<RemoteConfig> config;

    // Subscribes the filler to the SDK's init-finished event (at once after init).
    static void Init();
    static void GetZOValuesAfterZMInit(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    static std::shared_ptr<RemoteConfig> GetConfig() { return config; }
    // Makes the record known by its document key; Init does it too.
    static void RegisterType();
};
ENGINE_RECORD(RemoteConfig, equippedBallCount, inputController, leagueSystem, specialGameMode,
              interstitialNotificationPeriod, pinLowCenterOfMass, oneHundredPinMode, trainingMode,
              pinSurvivalMode, advancedDifficulty, tournamentMode, expensiveTournament,
              tournamentUnlockLeagueIndex, skillTournamentEnabled, AIHighTierThresholds,
              AIAdditionalScoreFactor)
