#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;           // from the other collider towards this one
    Vector3 impulse;          // applied to this side at this point during the step
    float separation = 0.0f;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision callback receives, seen from the receiving side: every field describes
// the other object. Valid for the duration of the callback only.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;    // the other collider's body, null for a static collider
    GameObject* gameObject = nullptr;  // the body's object, else the collider's
    Transform* transform = nullptr;
    Vector3 relativeVelocity;            // other's velocity minus this side's, before the step
    Vector3 impulse;                     // total impulse on this side from the contact this step
    std::vector<ContactPoint> contacts;  // empty on exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace Engine
