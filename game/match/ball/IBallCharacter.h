#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct OnlinePlayer;

// What the ball asks of the bowler figure beside it (a component on the ball's own object).
// A ball without one still plays; it just has nobody holding it.
class IBallCharacter {
public:
    virtual ~IBallCharacter() = default;
    virtual void InitCharacter(bool isAI, const std::shared_ptr<OnlinePlayer>& onlinePlayer) = 0;
    // The wind-up follows the finger while the player aims.
    virtual void UpdateAnimation(Engine::Vector2 touchPosition,
                                 Engine::Vector2 touchStartPosition) = 0;
    virtual void ResetAnimation() = 0;
    virtual void AttachBallToHand(bool isAttached) = 0;
    // Places the figure beside the ball and shows or hides it.
    virtual void ShowCharacter(bool show) = 0;
    // Sets the animator flag of that name.
    virtual void PlayAnimation(bool play, const std::string& animationName) = 0;
};
