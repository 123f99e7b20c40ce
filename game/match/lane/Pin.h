#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/match/round/PinType.h"

namespace Engine {
class AudioSource;
class Rigidbody;
class Texture;
}  // namespace Engine
class PinListener;
class RoundManager;

// One pin of a rack. It shows one of its three models (a pin, a can or a pool ball),
// counts itself once when its height leaves the band it settled in, and on the local
// player's lane plays the knock sound, particles, camera shake and a light vibration when
// it is hit. The colliders (tagged "Pin") sit on the model children; the body is here.
class Pin : public Engine::Component {
public:
    // Counted when the height rises above or sinks below the settled height by these.
    static constexpr float kRiseThreshold = 0.04f;
    static constexpr float kSinkThreshold = 0.05f;
    // A new pin starts counting this long after its start (the rack settles meanwhile).
    static constexpr float kListenDelay = 0.5f;

    // ---- designer values ----
    Engine::Ref<Engine::GameObject> pin;
    Engine::Ref<Engine::GameObject> can;
    Engine::Ref<Engine::GameObject> poolBall;
    std::vector<std::shared_ptr<Engine::Texture>> poolBallTextures;
    float poolBallMass = 18;
    Engine::Ref<Engine::AudioSource> audioSource;

    // ---- state ----
    Engine::Ref<PinListener> pinListener;
    bool isLocalPlayerLane = false;
    PinType pinType = PinType::Pin;
    bool fellDown = false;
    bool playedEffects = false;
    bool hasBeenCollided = false;
    bool isListeningEvents = false;
    float spawnY = 0;
    Engine::Ref<Engine::Rigidbody> rb;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    // Right after the pin is created, before its first frame.
    void InitPin(PinListener* listener, bool localPlayerLane, PinType type);
    // Pool balls keep their own mass.
    void SetMass(float mass);
    // Knocks the pin over.
    void Fall();
    // A pocket caught it: counts a pool ball (other kinds are left to their height).
    void PinBasketTrigger();
    void LockPhysics(bool locked);
    // The colour of the pin model's meshes, at once (duration 0) or over `duration`.
    void SetColor(Engine::Color colour, float duration);
    // The pin stops counting itself (its map is being replaced).
    void SetIsListeningEvents();

private:
    void TakeBody();
    Engine::Ref<RoundManager> subscribedRound_;
};
