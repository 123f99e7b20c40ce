#pragma once

#include "engine/core/Component.h"

class Ball;

// The finger trail as the hub reaches it: the trail lives with the ball, which builds on the
// shell, so the hub hands it the player's ball through this.
class IInputTrail : public Engine::Component {
public:
    virtual void SetPlayerBall(Ball* playerBall) = 0;
};
