#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class BallItem;
struct OnlinePlayer;

// What the match needs of a participant's ball: the ball component on the participant
// template derives from this. Events are raised in subscription order.
class IBall : public Engine::Component {
public:
    // At the release of every throw.
    Engine::Event<> onBallThrow;
    // At each reset of the local player's enabled ball, with the ball item chosen for it.
    Engine::Event<std::shared_ptr<const BallItem>> onBallUpdate;
    // When the round declares the throw lost (the turn timer ran out).
    Engine::Event<> onThrowWasted;
    // During each reset, before the ball is moved back to its spawn point.
    Engine::Event<> onReset;
    // At each collision with a pin, with the world contact point.
    Engine::Event<Engine::Vector3> onPinHit;
    // At each SetInteractable call that is not refused, with the new flag.
    Engine::Event<bool> onSetInteractable;

    // Binds the ball to its participant.
    virtual void InitPlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer) = 0;
    // Touch input on or off (local player only).
    virtual void SetInteractable(bool isInteractable) = 0;
    // Takes part in the current phase or not; with alsoObject the ball's object follows.
    virtual void SetEnabled(bool isEnabled, bool alsoObject) = 0;
    // Puts the ball back in hand after `delay` seconds.
    virtual void Reset(float delay, bool isInteractableCall) = 0;
    // Whether touch input throws the ball now (the last SetInteractable that was not refused).
    virtual bool IsInteractable() const { return false; }
    // Raises onThrowWasted.
    virtual void WasteThrow() { onThrowWasted.Invoke(); }
};
