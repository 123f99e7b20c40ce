/*
 * A ball entering the trigger gets one impulse on its rigid body; the particles and the vibration
 * follow only once that body is found, and each is optional.
 */
#include "game/match/lane/objects/Mine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/shell/VibrationManager.h"

void Mine::OnTriggerEnter(Engine::Collider* other) {
    if (!LaneObject::IsBall(other)) return;
    auto* body = other->gameObject()->GetComponentInParent<Engine::Rigidbody>(true);
    if (!body) {
        warning_.Warn("Mine: the ball on \"" + gameObject()->name + "\" has no rigid body");
        return;
    }
    // At force 100 the ball gets 100 along y and between -20 and 20 along x.
    const float r = Engine::Random::Range(-kSideShare, kSideShare);
    body->AddForce({r * force, force, 0}, Engine::ForceMode::Impulse);
    if (explosionParticles) explosionParticles->Play();
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->LightVibration();
}
