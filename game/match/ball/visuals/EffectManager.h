#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/round/IEndRoundEffects.h"

namespace Engine {
class ParticleSystem;
}

// The scene's holder of two match effects: the particles played at the end of a round and
// the speed effect the local player's ball shows while it travels.
class EffectManager : public Engine::Component, public IEndRoundEffects {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> endRoundParticles;
    Engine::Ref<Engine::ParticleSystem> speedEffectParticle;

    void PlayEndRoundParticles() override;
    Engine::ParticleSystem* GetSpeedEffect() const;
};
