#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Rigidbody;
}

// A lane prop that spins about its own x axis once started, until the first thing hits it.
class ObjectRotate : public Engine::Component {
public:
    static constexpr float kDegreesPerFrame = -20;

    bool isRotating = false;
    bool hasCollided = false;
    Engine::Ref<Engine::Rigidbody> rigidBody;  // this object's when unset

    void Awake() override;
    // Per frame, not per second.
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void Rotate();
    void Reset();
};
