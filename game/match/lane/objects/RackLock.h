#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/lane/objects/LaneObject.h"

class LaneMiscTrigger;

// Holds the standing pins of its lane still (kinematic) until the LaneMiscTrigger on its
// object has acted: a rack that nothing reaching the deck before the ball can topple.
class RackLock : public Engine::Component {
public:
    Engine::Ref<LaneMiscTrigger> trigger;  // this object's when unset

    void Start() override;
    void FixedUpdate() override;

private:
    LaneObject::OnceWarning warning_;
};
