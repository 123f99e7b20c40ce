/*
 * Replaces the engine's gravity on one body with a force applied at each physics step.
 */
#include "game/match/lane/objects/Gravity.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

void Gravity::Start() {
    rb = GetComponent<Engine::Rigidbody>();
    if (!rb) {
        warning_.Warn("Gravity: \"" + gameObject()->name + "\" has no rigid body");
        return;
    }
    rb->SetUseGravity(false);
}

void Gravity::FixedUpdate() {
    Engine::Rigidbody* body = rb.Get();
    if (!body) return;
    // Multiplying by mass makes the acceleration independent of it: mass 3, factor 1.2 and gravity
    // -10 give a force of -36, thus -12.
    body->AddForce(Engine::Physics::gravity() * (gravityForce * body->mass()),
                   Engine::ForceMode::Force);
}
