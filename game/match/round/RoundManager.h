#pragma once

#include "engine/core/Component.h"

// The round of a league match: matchmaking, phases, eliminations. The hub starts one
// through TransitionToGame.
class RoundManager : public Engine::Component {
public:
    // Starts a league match (or the classic mode); a negative aiDifficultyLevel takes the
    // selected league's. The match itself is not built yet, so the start is only logged.
    virtual void TransitionToGame(bool isClassicMode, int aiDifficultyLevel);
};
