/*
 * Applies a force or a velocity factor to a ball's rigid body, driven by the physics callbacks.
 * Entry claims the zone by setting isUsed, the stay callback acts at each physics step while that
 * flag holds, and exit releases it. Connected zones read each other's flag at entry, so a zone
 * refused then also skips its stay and exit work. Water effects follow the same three stages.
 */
#include "game/match/lane/objects/EffectZone.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/match/ball/Ball.h"

using Engine::Vector3;

namespace {

// The effect's own height at the collider's x and z.
void MoveOver(Engine::ParticleSystem* effect, const Engine::Collider* other) {
    const Vector3 at = other->transform()->position();
    Engine::Transform* t = effect->transform();
    t->SetPosition({at.x, t->position().y, at.z});
}

}  // namespace

void EffectZone::Start() {
    if (treadmillPlane) treadmillPlane->SetActive(planeIsActive);
}

// Prefers the body attached to the collider and falls back on the one the Ball holds; callers must
// accept null.
Engine::Rigidbody* EffectZone::BodyOf(const Engine::Collider* other) {
    if (Engine::Rigidbody* body = other->attachedRigidbody()) return body;
    if (Ball* ball = LaneObject::BallOf(other))
        if (Engine::Rigidbody* body = ball->rigidbody()) return body;
    warning_.Warn("EffectZone: the ball in \"" + gameObject()->name + "\" has no rigid body");
    return nullptr;
}

void EffectZone::OnTriggerEnter(Engine::Collider* other) {
    // Runs before any state changes, so a refused ball leaves isUsed false for its whole pass,
    // even if the other zone is left first. Empty entries and a link to itself are skipped.
    for (const auto& zone : connectedZones)
        if (zone && zone.Get() != this && zone->IsUsed()) return;
    if (!LaneObject::IsBall(other)) return;
    if (waterSplashEffect) {
        MoveOver(waterSplashEffect.Get(), other);
        waterSplashEffect->Play();
    }
    if (waterRippleEffect) waterRippleEffect->Play();
    isUsed = true;
    // The kick belongs to entry; in the stay callback it would be repeated at every step.
    if (effectType == EffectType::UpImpusle)
        if (Engine::Rigidbody* body = BodyOf(other))
            body->AddForce(transform()->up() * effectValue, Engine::ForceMode::Impulse);
}

void EffectZone::OnTriggerStay(Engine::Collider* other) {
    if (!isUsed || !LaneObject::IsBall(other)) return;
    Engine::Rigidbody* body = BodyOf(other);
    if (body) {
        constexpr auto kAcceleration = Engine::ForceMode::Acceleration;
        switch (effectType) {
            case EffectType::Boost:
                body->AddForce(transform()->forward() * effectValue, kAcceleration);
                break;
            case EffectType::Left:
                body->AddForce(-transform()->right() * effectValue, kAcceleration);
                break;
            case EffectType::Right:
                body->AddForce(transform()->right() * effectValue, kAcceleration);
                break;
            case EffectType::Slow:
                // The factor compounds: 0.9 leaves about 0.35 of the speed after ten steps, and 1
                // changes nothing.
                body->SetVelocity(body->velocity() * effectValue);
                break;
            case EffectType::Up:
                body->AddForce(transform()->up() * effectValue, kAcceleration);
                break;
            case EffectType::UpImpusle:
                break;
        }
    }
    if (Engine::ParticleSystem* ripple = waterRippleEffect.Get()) {
        // A ball below the ripple's height has sunk under the surface, so the ripple stops;
        // otherwise it follows the ball in x and z.
        if (other->transform()->position().y < ripple->transform()->position().y)
            ripple->Stop();
        else
            MoveOver(ripple, other);
    }
}

void EffectZone::OnTriggerExit(Engine::Collider* other) {
    if (!isUsed || !LaneObject::IsBall(other)) return;
    if (waterRippleEffect) waterRippleEffect->Stop();
    if (waterSplashEffect) waterSplashEffect->Stop();
    isUsed = false;
}
