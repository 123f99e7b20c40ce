#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/match/ball/AiDifficultyLevel.h"

class LeagueManager;

// The simulated opponents' difficulty levels, and the pin mass scaled by the gap between the
// player's power and the selected league's expected power. A scene component; its values
// are authored content. Main thread only.
class DifficultySettings : public Engine::Component {
public:
    // The largest power gap that still changes the mass.
    static constexpr int MaxPowerDifference = 10;

    // The cached instance, else the first one found in the scene.
    static DifficultySettings* Instance();

    std::vector<AiDifficultyLevel> aiDifficultyLevels;
    // (mass at no gap, mass at the largest gap) when the player's power exceeds the league's.
    Engine::Vector2 negativeDifferencePinMassRange{1, 1};
    // The same when the league's power is equal to or above the player's.
    Engine::Vector2 positiveDifferencePinMassRange{1, 1};
    // The scene's when not set.
    Engine::Ref<LeagueManager> leagueManager;

    void Awake() override;
    void OnDestroy() override;

    // A copy of the record at `level`, or of the last one when `level` is at or beyond the
    // table's end.
    AiDifficultyLevel GetAiDifficultyLevel(int level) const;
    // Uniform in [-delta, delta - 1].
    int GetAiPowerLevel(int delta) const;
    // 1 before the first finished game; else linear in the clamped power gap.
    float GetScaledPinMass(float powerLevel) const;
};
