/*
 * Keeps a body's settings in the component and passes them to its simulation record, sim_, which
 * is null while the body is outside the simulation. OnEnable and OnDisable ask the physics world
 * to add and remove the body. Setters store the value first, then have the world apply it or mark
 * the record as out of date. Pushes and move targets are queued in the record for the next step,
 * while velocities go straight to the Bullet body, or to stored fields when there is no record.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using PhysicsDetail::FromBt;
using PhysicsDetail::PhysicsWorld;
using PhysicsDetail::ToBt;

// sim_, velocity_ and angularVelocity_ are left at their defaults. A copied sim_ would have two
// components removing the same record.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      autoCenterOfMass_(other.autoCenterOfMass_),
      centerOfMass_(other.centerOfMass_),
      constraints_(other.constraints_),
      detectionMode_(other.detectionMode_),
      interpolation_(other.interpolation_) {}

Rigidbody::~Rigidbody() {
    // Existing() may give null, so a body can be destroyed when there is no world left to remove
    // it from.
    if (sim_)
        if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveBody(*this, true);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveBody(*this);
}

void Rigidbody::SetMass(float value) {
    // The floor keeps the mass positive: 0 would make Bullet treat the body as static.
    mass_ = std::max(value, 1e-7f);
    if (sim_) PhysicsWorld::Get().ApplyMass(*sim_);
}

void Rigidbody::SetDrag(float value) {
    drag_ = std::max(0.0f, value);
    // No real step has a negative length, so the damping counts as out of date.
    if (sim_) sim_->dampingStep = -1.0f;
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag_ = std::max(0.0f, value);
    if (sim_) sim_->dampingStep = -1.0f;
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    if (sim_) {
        PhysicsWorld::Get().ApplyGravity(*sim_);
        // Bullet does not move a sleeping body, so one resting in mid-air would ignore gravity
        // turned back on.
        sim_->body->activate();
    }
}

void Rigidbody::SetIsKinematic(bool value) {
    isKinematic_ = value;
    if (sim_) PhysicsWorld::Get().ApplyKinematic(*sim_);
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    maxAngularVelocity_ = std::max(0.0f, value);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    if (sim_) PhysicsWorld::Get().ApplyConstraints(*sim_);
}

void Rigidbody::SetFreezeRotation(bool value) {
    const int rotation = static_cast<int>(RigidbodyConstraints::FreezeRotation);
    const int c = static_cast<int>(constraints_);
    // Only the three rotation bits change. With FreezePositionY (4), true gives 4 | 112 = 116 and
    // false gives 116 & ~112 = 4.
    SetConstraints(static_cast<RigidbodyConstraints>(value ? c | rotation : c & ~rotation));
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode value) {
    detectionMode_ = value;
    if (sim_) PhysicsWorld::Get().ApplyDetectionMode(*sim_);
}

Vector3 Rigidbody::velocity() const {
    return sim_ ? FromBt(sim_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 value) {
    if (!sim_) {
        velocity_ = value;
        return;
    }
    // The value is dropped, not kept for when the body turns dynamic.
    if (sim_->kinematic) return;
    btRigidBody& b = *sim_->body;
    // Setting a velocity in Bullet bypasses the linear factor, so it is applied here: a factor of
    // (1, 0, 1) turns (3, 2, 0) into (3, 0, 0).
    b.setLinearVelocity(ToBt(value) * b.getLinearFactor());
    // A zero velocity leaves a sleeping body asleep.
    if (value.sqrMagnitude() > 0) b.activate();
}

Vector3 Rigidbody::angularVelocity() const {
    return sim_ ? FromBt(sim_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (!sim_) {
        angularVelocity_ = value;
        return;
    }
    if (sim_->kinematic) return;
    btRigidBody& b = *sim_->body;
    b.setAngularVelocity(ToBt(value) * b.getAngularFactor());
    if (value.sqrMagnitude() > 0) b.activate();
}

Vector3 Rigidbody::centerOfMass() const {
    if (!autoCenterOfMass_) return centerOfMass_;
    // Without a record there is no computed centre, so the transform's origin stands in.
    return sim_ ? FromBt(sim_->com) : Vector3::zero();
}

void Rigidbody::SetCenterOfMass(Vector3 value) {
    autoCenterOfMass_ = false;
    centerOfMass_ = value;
    // Bullet keeps the centre of mass at the body's origin, so a new centre means shifting the
    // shapes; the flag leaves that for later.
    if (sim_) sim_->shapeDirty = true;
}

void Rigidbody::ResetCenterOfMass() {
    autoCenterOfMass_ = true;
    if (sim_) sim_->shapeDirty = true;
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (sim_) return FromBt(sim_->body->getCenterOfMassPosition());
    return transform()->position() + transform()->rotation() * centerOfMass();
}

Vector3 Rigidbody::position() const {
    // This is the simulated pose, which can differ from the transform's while that is drawn
    // between two steps.
    return sim_ ? FromBt(sim_->Pose().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return sim_ ? FromBt(sim_->Pose().getRotation()) : transform()->rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!sim_) return;
    // Position and rotation have separate flags, so either can be moved alone. A later call before
    // the step replaces the target.
    sim_->hasMoveTarget = true;
    sim_->movePosition = ToBt(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!sim_) return;
    sim_->hasMoveRotation = true;
    sim_->moveRotation = ToBt(rotation.normalized());
}

// Pushes wait for the step, as the colliders (and so the mass properties) of a body built
// this frame are only known then.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // Leaving on a zero force also keeps an empty push from waking the body.
    if (!sim_ || sim_->kinematic || force.sqrMagnitude() == 0) return;
    PhysicsDetail::BodyRecord& b = *sim_;
    const btVector3 f = ToBt(force);
    // Calls in the same mode add up until the step. The modes have separate sums because each is
    // scaled differently by step and mass.
    switch (mode) {
        case ForceMode::Force:
            b.pendingForce += f;
            break;
        case ForceMode::Acceleration:
            b.pendingAcceleration += f;
            break;
        case ForceMode::Impulse:
            b.pendingImpulse += f;
            break;
        case ForceMode::VelocityChange:
            b.pendingVelocityChange += f;
            break;
    }
    b.hasPending = true;
    b.body->activate();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!sim_ || sim_->kinematic || torque.sqrMagnitude() == 0) return;
    PhysicsDetail::BodyRecord& b = *sim_;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b.pendingTorque += t;
            break;
        case ForceMode::Acceleration:
            b.pendingAngularAcceleration += t;
            break;
        case ForceMode::Impulse:
            b.pendingAngularImpulse += t;
            break;
        case ForceMode::VelocityChange:
            b.pendingAngularVelocityChange += t;
            break;
    }
    b.hasPending = true;
    b.body->activate();
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!sim_ || sim_->kinematic || force.sqrMagnitude() == 0) return;
    PhysicsDetail::BodyRecord& b = *sim_;
    const bool massFree = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const bool impulse = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // Mass-free modes are multiplied by the mass so that the later division cancels out: an
    // acceleration of 3 on mass 2 is queued as a force of 6.
    b.pendingPoints.push_back({ToBt(massFree ? force * mass_ : force), ToBt(position), impulse});
    b.hasPending = true;
    b.body->activate();
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (!sim_ || sim_->kinematic) return;
    const Vector3 center = worldCenterOfMass();
    const float distance = Vector3::Distance(center, explosionPosition);
    if (explosionRadius > 0 && distance > explosionRadius) return;
    // With radius 10, a centre 4 away gets 0.6 of the force.
    const float falloff = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
    // Only the direction uses the lowered point. For a blast at the origin, a centre at (3, 0, 0)
    // and a modifier of 4, it is (3, 4, 0) normalized, or (0.6, 0.8, 0).
    Vector3 dir = (center - (explosionPosition - Vector3::up() * upwardsModifier)).normalized();
    // A centre exactly on the lowered point gives no direction, so the push goes up.
    if (dir.sqrMagnitude() == 0) dir = Vector3::up();
    AddForce(dir * (explosionForce * falloff), mode);
}

void Rigidbody::Sleep() {
    if (!sim_ || sim_->kinematic) return;
    btRigidBody& b = *sim_->body;
    // Velocities are cleared first, or the body would carry on moving when woken.
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (sim_ && !sim_->kinematic) sim_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return sim_ && !sim_->kinematic && !sim_->body->isActive();
}

}  // namespace Engine
