#pragma once

// Internal to engine/physics: the Bullet world behind the components. Only this module's
// sources include it; nothing outside sees Bullet.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Engine::PhysicsDetail {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

struct BodyRecord;

// Every Bullet collision object's user pointer points at one of these.
struct SimObject {
    enum class Kind { Body, Collider };
    explicit SimObject(Kind k) : kind(k) {}
    Kind kind;
    uint32_t layerBits = 0;  // layers of the colliders this object carries
};

struct ColliderRecord : SimObject {
    ColliderRecord() : SimObject(Kind::Collider) {}
    Collider* collider = nullptr;
    // Identifies this placement of the collider in the simulation. A new one is drawn when
    // the collider changes body or trigger role, so contacts tracked before are dropped.
    uint64_t serial = 0;
    BodyRecord* body = nullptr;  // null: static
    bool trigger = false;        // as placed
    int layer = 0;
    bool needResolve = true;
    bool shapeDirty = true;
    std::unique_ptr<btCollisionShape> shape;  // null when the geometry is unusable
    Vector3 builtScale;
    Vector3 center;               // geometry centre the shape was built with
    btVector3 centroid{0, 0, 0};  // of the shape, in shape space
    btScalar volume = 0;
    // Shape pose relative to the body's transform pose (attached colliders).
    btTransform localToBody = btTransform::getIdentity();
    // Own collision object: static colliders and triggers (a trigger on a body follows it).
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
};

struct BodyRecord : SimObject {
    BodyRecord() : SimObject(Kind::Body) {}
    Rigidbody* rb = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  // when the shape is not a single child
    std::unique_ptr<btEmptyShape> empty;        // when it has no solid collider
    std::vector<ColliderRecord*> attached;      // every collider on the body, triggers too
    std::vector<ColliderRecord*> children;      // solid colliders by compound child index
    bool direct = false;                        // the single child's shape is the body's shape
    bool shapeDirty = true;
    bool kinematic = false;          // as placed in the world
    btVector3 com{0, 0, 0};          // centre of mass in the transform's frame
    btVector3 unitInertia{1, 1, 1};  // diagonal inertia for mass 1
    btScalar ccdRadius = 0.1f;
    float dampingStep = -1.0f;  // step the damping was converted for; -1 = stale
    bool hasMoveTarget = false;
    btVector3 movePosition{0, 0, 0};
    bool hasMoveRotation = false;
    btQuaternion moveRotation = btQuaternion::getIdentity();
    // Forces and impulses given since the last step; applied at the step with the mass
    // properties of that moment.
    struct PointPush {
        btVector3 force;
        btVector3 position;  // world
        bool impulse;
    };
    btVector3 pendingForce{0, 0, 0};
    btVector3 pendingAcceleration{0, 0, 0};
    btVector3 pendingImpulse{0, 0, 0};
    btVector3 pendingVelocityChange{0, 0, 0};
    btVector3 pendingTorque{0, 0, 0};
    btVector3 pendingAngularAcceleration{0, 0, 0};
    btVector3 pendingAngularImpulse{0, 0, 0};
    btVector3 pendingAngularVelocityChange{0, 0, 0};
    std::vector<PointPush> pendingPoints;
    bool hasPending = false;
    void ClearPending();
    btVector3 preStepVelocity{0, 0, 0};
    bool movedByTarget = false;  // a kinematic move this step, to be written back
    btTransform written = btTransform::getIdentity();  // last pose given to the transform
    bool hasWritten = false;
    // Interpolate bodies: the poses before and after the last step.
    btTransform previous = btTransform::getIdentity();
    btTransform current = btTransform::getIdentity();
    bool hasStepPoses = false;

    // The transform pose of the body (its COM frame less the centre of mass).
    btTransform Pose() const;
};

class PhysicsWorld {
public:
    // Created on first use; Existing() is null before that and after shutdown.
    static PhysicsWorld& Get();
    static PhysicsWorld* Existing();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Component entry and exit.
    void AddBody(Rigidbody& rb);
    // From a destructor the object may be half torn down: the hierarchy is left alone.
    void RemoveBody(Rigidbody& rb, bool fromDestructor = false);
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void ColliderChanged(Collider& c);

    // Body settings changed through the component.
    void ApplyKinematic(BodyRecord& b);
    void ApplyMass(BodyRecord& b);
    void ApplyGravity(BodyRecord& b);
    void ApplyConstraints(BodyRecord& b);
    void ApplyDetectionMode(BodyRecord& b);
    void MarkBodyShapeDirty(BodyRecord& b) { b.shapeDirty = true; }

    // Brings Bullet in line with the transforms and components.
    void Sync();
    void Step(float dt);
    // Shows each Interpolate body at `alpha` (0..1) of the way from its pose before the
    // last step to the one after it; once a frame, after the frame's steps.
    void Interpolate(float alpha);

    // Settings.
    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g);
    bool queriesHitTriggers = true;
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return (collideMask_[a] >> b) & 1u; }

    // Queries (Sync first).
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction q, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       int layerMask, QueryTriggerInteraction q);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                    int layerMask, QueryTriggerInteraction q, RaycastHit* hit);
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask,
                                         QueryTriggerInteraction q);

    // Used by Bullet callbacks.
    bool ShouldPair(const SimObject& a, const SimObject& b) const;
    bool ShouldPairChildren(const ColliderRecord& a, const ColliderRecord& b) const;
    ColliderRecord* ColliderAt(const btCollisionObject* object, int childIndex) const;
    bool HitTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide ||
               (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    }

    btDiscreteDynamicsWorld* dynamics() const { return dynamics_.get(); }

private:
    struct PairContact {
        btVector3 point;
        btVector3 normal;  // towards a
        btScalar separation;
        btScalar impulse;
    };
    struct Pair {
        ColliderRecord* a;  // lower serial
        ColliderRecord* b;
        uint64_t sa, sb;
        bool trigger;
        int first, count;  // range in contacts_
    };
    enum class EventType { Enter, Stay, Exit };
    struct Event {
        EventType type;
        bool trigger;
        Ref<Collider> a, b;
        uint64_t sa, sb;
        int first, count;
        Vector3 velocityA, velocityB;
    };

    void EnsureBullet();
    void MaybeReset();
    void ResetBullet();

    void ResolveCollider(ColliderRecord& c);
    void DetachCollider(ColliderRecord& c);
    void RebuildShape(ColliderRecord& c, Vector3 scale);
    void PlaceOwnObject(ColliderRecord& c);
    void RemoveOwnObject(ColliderRecord& c);
    void RebuildBodyShape(BodyRecord& b);
    void UpdateAttachedTriggers(BodyRecord& b);
    void Readd(BodyRecord& b);
    void Readd(ColliderRecord& c);
    void RefilterAll();
    void UpdateDamping(BodyRecord& b, float dt);
    void ClampAngularVelocity(BodyRecord& b);
    void ApplyPending(BodyRecord& b, float dt);
    void PurgePairs(const ColliderRecord& c);
    BodyRecord* FindBody(const Collider& c) const;
    btTransform ShapePose(const ColliderRecord& c) const;

    void CollectContacts();
    void Dispatch();
    bool Valid(const Ref<Collider>& c, uint64_t serial) const;
    void DeliverSide(const Event& e, bool sideA);

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, 32> collideMask_;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes_;
    uint64_t nextSerial_ = 0;
    bool attachmentDirty_ = false;
    bool stepping_ = false;

    std::vector<PairContact> contacts_;
    std::vector<Pair> pairs_;  // touching after the last step, sorted by serials
    std::vector<Pair> scratchPairs_;
    struct RawContact {
        ColliderRecord* a;
        ColliderRecord* b;
        bool trigger;
        PairContact c;
    };
    std::vector<RawContact> raw_;
    std::vector<Event> events_;
    Collision collision_;
    std::vector<Component*> receivers_;
    std::vector<std::shared_ptr<const bool>> receiverLives_;
};

}  // namespace Engine::PhysicsDetail
