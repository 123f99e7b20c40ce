#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace Vendor::RatePrompt {
class IAlertAdapter;
}

namespace Zantry::Moxel {

// Asks satisfied players to rate the game: configures the rate-prompt library and asks it
// to show its prompt at the player's n-th completed game, later only on a new high score.
// Its state is static: the host and the facade reach it without the object.
class AppRater : public Engine::Component {
public:
    static void Initialize(const std::string& appstoreAppId, const std::string& playstoreAppId,
                           int32_t delayAfterLaunchInSeconds, int32_t postponeCooldownInSeconds,
                           int32_t minimumGamesPlayed);
    static void TryToShow();
    static void ForceShow();
    static void SetCustomAlert(Vendor::RatePrompt::IAlertAdapter* adapter);
    static void OnGamePlayed(int32_t gameCount, bool isHighscore);

    static bool IsEnabled() { return _isEnabled; }
    static int32_t MinimumGamesPlayed() { return _minimumGamesPlayed; }
    // Tests: back to the state before any object was created.
    static void ResetForTests();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void GamePlayed(int32_t gameCount, bool isHighscore);

    static bool _isEnabled;
    static int32_t _minimumGamesPlayed;
    bool subscribed_ = false;
};

}  // namespace Zantry::Moxel
