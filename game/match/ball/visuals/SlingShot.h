#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/match/ball/ISlingShot.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The sling-shot aim of balls set to sling-shot mode: the finger pulls the pouch and the
// ball back, and two ropes (cylinders) stay stretched between fixed anchors.
class SlingShot : public Engine::Component, public ISlingShot {
public:
    // Editor-set.
    Engine::Ref<Engine::Transform> ball;
    Engine::Ref<Engine::GameObject> slingshot;
    Engine::Ref<Engine::Transform> ballSlot;  // the pouch
    Engine::Ref<Engine::Transform> cylinderRopeR;
    Engine::Ref<Engine::Transform> ropeStartR;
    Engine::Ref<Engine::Transform> ropeEndR;
    Engine::Ref<Engine::Transform> cylinderRopeL;
    Engine::Ref<Engine::Transform> ropeStartL;
    Engine::Ref<Engine::Transform> ropeEndL;
    Engine::Vector2 range{0, 2};  // not read

    // Runtime.
    Engine::Vector3 spawnPoint;

    // Finger travel, as a share of the screen height, over which the pull runs from none to
    // full, and the pull's world z at full stretch.
    static constexpr float kPullTravel = 0.15f;
    static constexpr float kMaxPull = 2;

    void Update() override;

    void UpdateSlingShot(Engine::Vector2 touchPosition,
                         Engine::Vector2 touchStartPosition) override;
    void Show(bool show);
    void SetSpawnpoint(Engine::Vector3 position) override;

    // The pull's world z for a finger at `share` of the screen height above its start.
    static float PullFor(float share);
};
