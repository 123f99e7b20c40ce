#pragma once

#include "engine/core/Component.h"
#include "game/match/lane/objects/LaneObject.h"

// The catch zone behind and beside the lane: a ball that ends up there goes back in hand a
// second later, and for the local player the camera returns to the bowler.
class GarbageCollector : public Engine::Component {
public:
    static constexpr float kResetDelay = 1;

    void OnTriggerEnter(Engine::Collider* other) override;

private:
    LaneObject::OnceWarning warning_;
};
