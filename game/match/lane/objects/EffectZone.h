#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/storage/Record.h"
#include "game/match/lane/objects/LaneObject.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
}  // namespace Engine

enum class EffectType { Boost = 0, Left = 1, Right = 2, Slow = 3, Up = 4, UpImpusle = 5 };
ENGINE_ENUM(EffectType, Boost, Left, Right, Slow, Up, UpImpusle)

// A stretch of lane that acts on the ball while it rolls through: pushes it along the zone's
// forward, right or up axis, slows it, or kicks it up once. Of zones connected to each other
// only one acts at a time: a zone the ball enters while another of them is in use stays
// inert for that pass.
class EffectZone : public Engine::Component {
public:
    // ---- designer values ----
    EffectType effectType = EffectType::Boost;
    // Acceleration (Boost, Left, Right, Up), velocity factor per physics step (Slow) or
    // impulse (UpImpusle).
    float effectValue = 0;
    Engine::Ref<Engine::GameObject> treadmillPlane;  // moving-floor decoration, may be absent
    bool planeIsActive = false;
    Engine::Ref<Engine::ParticleSystem> waterSplashEffect;  // may be absent
    Engine::Ref<Engine::ParticleSystem> waterRippleEffect;  // may be absent
    std::vector<Engine::Ref<EffectZone>> connectedZones;

    // ---- state ----
    bool isUsed = false;

    bool IsUsed() const { return isUsed; }

    void Start() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    Engine::Rigidbody* BodyOf(const Engine::Collider* other);
    LaneObject::OnceWarning warning_;
};
