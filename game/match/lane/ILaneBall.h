#pragma once

#include "game/match/round/BallType.h"

namespace Engine {
class Transform;
}
class Lane;

// What a lane asks of its participant's ball beyond IBall. The ball component implements
// it next to IBall; a ball without it is still thrown and counted, only not told about its
// lane, its spawn point or its look.
class ILaneBall {
public:
    virtual ~ILaneBall() = default;
    // The ball keeps the lane (and the lane's skill state) it is thrown on.
    virtual void SetLane(Lane* lane) = 0;
    // Where the ball waits for its throw; it moves there at once.
    virtual void SetSpawnpoint(Engine::Transform* spawnpoint) = 0;
    // The ball's visuals show this kind of ball.
    virtual void SetBallType(BallType ballType) = 0;
};
