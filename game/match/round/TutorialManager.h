#pragma once

#include "engine/core/Component.h"

// The first-game tutorial. Character creation's confirmation starts it.
class TutorialManager : public Engine::Component {
public:
    // Starts the tutorial match. The match is not built yet, so the start is only logged.
    virtual void TransitionToGame();
};
