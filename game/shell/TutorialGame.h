#pragma once

#include "engine/core/Component.h"

// The first game, which the hub starts once the bowler is created or the tutorial is asked
// for. The round's tutorial plays it; it sits above the hub.
class TutorialGame : public Engine::Component {
public:
    virtual void TransitionToGame() = 0;
};
