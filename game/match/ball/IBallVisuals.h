#pragma once

#include <memory>

#include "game/match/round/BallType.h"

class Ball;
class BallItem;
struct OnlinePlayer;

// What the ball asks of its looks (a component on the ball's own object): the model and
// colliders of the map's ball type, the chosen ball item, the travel effects.
class IBallVisuals {
public:
    virtual ~IBallVisuals() = default;
    virtual void Init(const std::shared_ptr<OnlinePlayer>& onlinePlayer, Ball* ball) = 0;
    virtual void UpdateBall(const std::shared_ptr<const BallItem>& ballItem) = 0;
    virtual void SetBallType(BallType ballType) = 0;
    // Every frame while the ball rolls.
    virtual void UpdateEffects() = 0;
};
