#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/lane/objects/LaneObject.h"

class PinListener;

// A basket on the lane: a ball rolling into it counts `points` fallen pins into the frame.
// It re-arms 2 s later.
class BallBasketTrigger : public Engine::Component {
public:
    static constexpr float kRearmDelay = 2;

    int points = 0;
    Engine::Ref<PinListener> pinListener;  // the lane's, found in the parents at start
    bool hasBeenTriggered = false;

    void Start() override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    LaneObject::OnceWarning warning_;
};
