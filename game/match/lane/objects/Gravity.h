#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/lane/objects/LaneObject.h"

namespace Engine {
class Rigidbody;
}

// A heavier fall for the body it sits on: the world's gravity is switched off for it and
// `gravityForce` times that gravity pulls it instead.
class Gravity : public Engine::Component {
public:
    float gravityForce = 1.2f;
    Engine::Ref<Engine::Rigidbody> rb;

    void Start() override;
    void FixedUpdate() override;

private:
    LaneObject::OnceWarning warning_;
};
