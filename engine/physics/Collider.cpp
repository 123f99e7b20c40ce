/*
 * Ties a collider's life to the physics world: enabling adds it, disabling or destroying removes
 * it, and changes are reported in between. A non-null sim_ means that it takes part in the
 * simulation.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using PhysicsDetail::PhysicsWorld;

// sim_ stays null, since the record belongs to the source; the material is shared.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), material_(other.material_) {}

Collider::~Collider() {
    if (sim_)
        if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->ColliderChanged(*this);
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    material_ = std::move(material);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* nearest = nullptr;
    for (Transform* t = transform(); t; t = t->parent()) {
        if (Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>()) {
            // A simulated body wins even over a nearer one outside the simulation.
            if (rb->sim_) return rb;
            if (!nearest) nearest = rb;
        }
    }
    // Outside the simulation (not yet enabled) the nearest body is the one it will join.
    return sim_ ? nullptr : nearest;
}

void Collider::GeometryChanged() {
    if (sim_) sim_->shapeDirty = true;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveCollider(*this);
}

}  // namespace Engine
