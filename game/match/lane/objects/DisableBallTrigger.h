#pragma once

#include "engine/core/Component.h"
#include "game/match/lane/objects/LaneObject.h"

// A zone that takes the ball entering it out of play (its object stays).
class DisableBallTrigger : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    LaneObject::OnceWarning warning_;
};
