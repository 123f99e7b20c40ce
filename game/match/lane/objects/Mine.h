#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/lane/objects/LaneObject.h"

namespace Engine {
class ParticleSystem;
}

// A mine on the lane: every ball rolling onto it is blown up and a little aside.
class Mine : public Engine::Component {
public:
    static constexpr float kSideShare = 0.2f;  // the sideways push, at most this share of force

    float force = 100;
    Engine::Ref<Engine::ParticleSystem> explosionParticles;

    void OnTriggerEnter(Engine::Collider* other) override;

private:
    LaneObject::OnceWarning warning_;
};
