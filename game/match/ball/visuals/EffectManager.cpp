/*
 * Plays the end-of-round particle systems that are set and hands out the speed effect, which may
 * be null.
 */
#include "game/match/ball/visuals/EffectManager.h"

#include "engine/render/ParticleSystem.h"

void EffectManager::PlayEndRoundParticles() {
    for (const auto& particles : endRoundParticles)
        if (Engine::ParticleSystem* system = particles.Get()) system->Play();
}

Engine::ParticleSystem* EffectManager::GetSpeedEffect() const {
    return speedEffectParticle.Get();
}
