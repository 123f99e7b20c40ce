/*
 * Adds one fixed turn per frame while `isRotating` is set and `hasCollided` is not, through the
 * rigidbody if there is one. After a hit, Rotate alone has no effect: Reset must clear the
 * collision flag first.
 */
#include "game/match/round/scenery/ObjectRotate.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"

void ObjectRotate::Awake() {
    if (!rigidBody) rigidBody = GetComponent<Engine::Rigidbody>();
}

void ObjectRotate::Update() {
    if (!isRotating || hasCollided) return;
    const Engine::Quaternion turn = Engine::Quaternion::Euler(kDegreesPerFrame, 0, 0);
    if (rigidBody)
        rigidBody->MoveRotation(rigidBody->rotation() * turn);
    else
        transform()->SetRotation(transform()->rotation() * turn);
}

void ObjectRotate::OnCollisionEnter(const Engine::Collision&) {
    hasCollided = true;
}

void ObjectRotate::Rotate() {
    Engine::Debug::Log("Rotate");
    isRotating = true;
}

void ObjectRotate::Reset() {
    isRotating = false;
    hasCollided = false;
}
