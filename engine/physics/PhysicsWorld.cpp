/*
 * Runs a Bullet simulation behind the engine's colliders and rigidbodies. Component changes mark
 * records, and Sync, which both Step and the queries run first, brings those records in line with
 * the transforms. Solid colliders of a body are merged into the body's shape, while triggers and
 * static colliders get a Bullet object of their own. Step then applies queued moves and pushes,
 * simulates, writes poses back, compares the touching pairs with the previous step's and delivers
 * callbacks. Hits and contacts lead back to records through Bullet's user pointers.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine::PhysicsDetail {

namespace {

// Contacts closer than this count as touching (Bullet keeps manifold points a little
// beyond actual contact).
constexpr btScalar kContactOffset = 0.01f;
// Smallest radius or half extent handed to Bullet, so a collider with zero size or scale becomes
// tiny instead of degenerate. A mesh hull thinner than this is rejected.
constexpr btScalar kMinExtent = 1e-4f;
// Queries default to an infinite distance, which would give the ray an infinite end point; longer
// requests are cut to this length.
constexpr btScalar kMaxRayLength = 1e5f;
constexpr btScalar kSleepLinear = 0.1f;
constexpr btScalar kSleepAngular = 0.1f;
// Bullet's own group and mask test is not used for pairing: OverlapFilter decides instead.
constexpr int kAllFilter = btBroadphaseProxy::AllFilter;

// The world outlives every scene object in normal use; the flag covers static teardown,
// where components may be destroyed after it.
PhysicsWorld* g_world = nullptr;
bool g_shutDown = false;

// Owns the world for the process. The flag and the global pointer change before the world is
// destroyed, so a component that calls Existing during teardown gets null rather than a
// half-destroyed world.
struct Holder {
    std::unique_ptr<PhysicsWorld> world;
    ~Holder() {
        g_shutDown = true;
        g_world = nullptr;
        world.reset();
    }
};
Holder& TheHolder() {
    static Holder h;
    return h;
}

btTransform Translation(const btVector3& v) {
    return btTransform(btQuaternion::getIdentity(), v);
}

// A quaternion and its negation are the same rotation, hence the absolute w. The squared length
// limit of 1e-10 allows an offset of 0.00001 units.
bool NearIdentity(const btTransform& t) {
    const btQuaternion q = t.getRotation();
    return t.getOrigin().length2() < 1e-10f && std::fabs(std::fabs(q.w()) - 1.0f) < 1e-6f;
}

// Tolerates the rounding left by converting poses between transforms and Bullet, which would
// otherwise look like a move and wake bodies or rebuild shapes.
bool NearlyEqual(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10f) return false;
    return std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-7f;
}

// Below what a transform can show; resting bodies that are still awake skip the write.
bool SamePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-12f) return false;
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    // Compared by component, so a rotation and its negated quaternion count as different; that
    // just leads to a write.
    for (int i = 0; i < 4; ++i)
        if (std::fabs(qa[i] - qb[i]) > 1e-6f) return false;
    return true;
}

void MaterialValues(const ColliderRecord& c, float& friction, PhysicMaterialCombine& fm,
                    float& bounce, PhysicMaterialCombine& bm) {
    // A collider without a material behaves like one with a default PhysicMaterial: friction 0.6,
    // no bounce, both averaged.
    const PhysicMaterial* m = c.collider ? c.collider->sharedMaterial().get() : nullptr;
    if (!m) {
        friction = 0.6f;
        bounce = 0.0f;
        fm = bm = PhysicMaterialCombine::Average;
        return;
    }
    friction = m->dynamicFriction;
    bounce = m->bounciness;
    fm = m->frictionCombine;
    bm = m->bounceCombine;
}

// RebuildShape stores the record on each collider's shape. A compound or an empty body shape
// carries no pointer and gives null here.
const ColliderRecord* ShapeOwner(const btCollisionShape* shape) {
    return shape ? static_cast<const ColliderRecord*>(shape->getUserPointer()) : nullptr;
}

// Bullet has one friction and restitution per object; materials are per collider and may
// mix in several ways, so every new contact point gets its values from the two colliders.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                    const btCollisionObjectWrapper* w1, int, int) {
    const ColliderRecord* a = ShapeOwner(w0->getCollisionShape());
    const ColliderRecord* b = ShapeOwner(w1->getCollisionShape());
    // Without both owners the point keeps the values Bullet computed. Bullet calls this for
    // objects flagged CF_CUSTOM_MATERIAL_CALLBACK, which AddBody and PlaceOwnObject set.
    if (!a || !b) return false;
    float fa, fb, ba, bb;
    PhysicMaterialCombine fma, fmb, bma, bmb;
    MaterialValues(*a, fa, fma, ba, bma);
    MaterialValues(*b, fb, fmb, bb, bmb);
    // Materials hold unrestricted floats, so the mix is limited here: friction to zero or more,
    // restitution to 0 to 1. A bounciness of 3 against 0, averaged to 1.5, ends as 1.
    cp.m_combinedFriction = std::max(0.0f, PhysicMaterial::Combine(fa, fma, fb, fmb));
    cp.m_combinedRestitution = Mathf::Clamp01(PhysicMaterial::Combine(ba, bma, bb, bmb));
    return true;
}

// Colliders of one compound body may sit on different layers; this keeps the layer matrix
// exact per collider where the broad phase only sees whole bodies.
bool OnChildPair(const btCollisionShape* s0, const btCollisionShape* s1) {
    const ColliderRecord* a = ShapeOwner(s0);
    const ColliderRecord* b = ShapeOwner(s1);
    // With an owner unknown there is no layer to test, so the pair goes through.
    if (!a || !b || !g_world) return true;
    return g_world->ShouldPairChildren(*a, *b);
}

// Bullet asks this when the bounds of two objects start to overlap and keeps the accepted pair
// afterwards. Whatever ShouldPair depends on (layers, owning body, kinematic state) must therefore
// be followed by taking the object out and adding it again.
struct OverlapFilter : btOverlapFilterCallback {
    explicit OverlapFilter(const PhysicsWorld* w) : world(w) {}
    const PhysicsWorld* world;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* s0 = static_cast<const SimObject*>(o0->getUserPointer());
        auto* s1 = static_cast<const SimObject*>(o1->getUserPointer());
        if (!s0 || !s1) return true;
        return world->ShouldPair(*s0, *s1);
    }
};

// Per-step damping factor matching a drag coefficient: v *= 1 / (1 + drag * dt).
btScalar DampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // Bullet applies damping as v *= (1 - damping)^dt, so the per-step factor is raised to 1 / dt
    // to cancel that power. With drag 1 and dt 0.02 the factor is 0.9804, its 50th power 0.372,
    // and the damping 0.628.
    const double perStep = 1.0 / (1.0 + static_cast<double>(drag) * dt);
    return static_cast<btScalar>(std::clamp(1.0 - std::pow(perStep, 1.0 / dt), 0.0, 1.0));
}

// Direction 0 gives (along, across, across), the half extents of a shape lying along x.
btVector3 AxisVector(int direction, btScalar along, btScalar across) {
    btVector3 v(across, across, across);
    v[direction] = along;
    return v;
}

// Returns the shape centred on the collider's centre, with the scale already built in, so poses
// carry no scale. Volume and centroid feed the body's mass distribution in RebuildBodyShape. A
// null result means the collider has no usable geometry.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderGeometry& g, Vector3 scale,
                                             btVector3& centroid, btScalar& volume,
                                             const Collider& owner) {
    centroid.setZero();
    const btVector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    const int axis = std::clamp(g.direction, 0, 2);
    // Round shapes cannot be scaled unevenly across their axis, so the larger of the two other
    // scales applies: scale (2, 1, 3) along y multiplies the radius by 3.
    auto across = [&](int a) { return std::max(s[(a + 1) % 3], s[(a + 2) % 3]); };
    switch (g.kind) {
        case ColliderGeometry::Kind::Box: {
            btVector3 half(std::fabs(g.size.x) * s.x(), std::fabs(g.size.y) * s.y(),
                           std::fabs(g.size.z) * s.z());
            half *= 0.5f;
            half.setMax(btVector3(kMinExtent, kMinExtent, kMinExtent));
            volume = 8 * half.x() * half.y() * half.z();
            auto box = std::make_unique<btBoxShape>(half);
            // The margin sits inside the box; keep it small against thin boxes.
            box->setMargin(std::min<btScalar>(0.04f, half[half.minAxis()] * 0.2f));
            return box;
        }
        case ColliderGeometry::Kind::Sphere: {
            // A sphere stays a sphere under uneven scale by taking the largest one: radius 0.5
            // with scale (1, 2, 1) becomes 1.
            const btScalar r = std::max(kMinExtent, std::fabs(g.radius) * s[s.maxAxis()]);
            volume = 4.0f / 3.0f * SIMD_PI * r * r * r;
            return std::make_unique<btSphereShape>(r);
        }
        case ColliderGeometry::Kind::Capsule: {
            const btScalar r = std::max(kMinExtent, std::fabs(g.radius) * across(axis));
            const btScalar h = std::fabs(g.height) * s[axis];
            // The engine's height includes both caps while Bullet's is the straight part: height 2
            // with radius 0.5 leaves 1. A height below the diameter leaves 0, which is a sphere.
            const btScalar cyl = std::max<btScalar>(0, h - 2 * r);
            volume = SIMD_PI * r * r * cyl + 4.0f / 3.0f * SIMD_PI * r * r * r;
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
            return std::make_unique<btCapsuleShape>(r, cyl);
        }
        case ColliderGeometry::Kind::Cylinder: {
            const btScalar r = std::max(kMinExtent, std::fabs(g.radius) * across(axis));
            const btScalar hh = std::max(kMinExtent, std::fabs(g.height) * s[axis] * 0.5f);
            volume = SIMD_PI * r * r * 2 * hh;
            // Bullet takes a cylinder as half extents, so the half height goes along the axis and
            // the radius across it.
            const btVector3 half = AxisVector(axis, hh, r);
            std::unique_ptr<btCylinderShape> cyl;
            if (axis == 0)
                cyl = std::make_unique<btCylinderShapeX>(half);
            else if (axis == 2)
                cyl = std::make_unique<btCylinderShapeZ>(half);
            else
                cyl = std::make_unique<btCylinderShape>(half);
            cyl->setMargin(std::min<btScalar>(0.04f, std::min(r, hh) * 0.2f));
            return cyl;
        }
        case ColliderGeometry::Kind::ConvexMesh: {
            std::vector<float> coords;
            if (g.mesh) {
                coords.reserve(g.mesh->vertices.size() * 3);
                for (const Vector3& v : g.mesh->vertices) {
                    coords.push_back(v.x * scale.x);
                    coords.push_back(v.y * scale.y);
                    coords.push_back(v.z * scale.z);
                }
            }
            btConvexHullComputer hull;
            // Twelve coordinates are four points, the least that can enclose a volume. With fewer,
            // or with no mesh, the hull stays empty and the check below rejects it.
            if (coords.size() >= 12)
                hull.compute(coords.data(), 3 * sizeof(float), static_cast<int>(coords.size() / 3),
                             0, 0);
            btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
            for (int i = 0; i < hull.vertices.size(); ++i) {
                lo.setMin(hull.vertices[i]);
                hi.setMax(hull.vertices[i]);
            }
            const btVector3 extent = hi - lo;
            // Catches too few points, flat hulls and hulls thinner than kMinExtent on some axis.
            // The size test comes first because an empty hull leaves lo and hi at their inverted
            // start values.
            if (hull.vertices.size() < 4 || hull.faces.size() < 4 ||
                extent[extent.minAxis()] < kMinExtent) {
                Debug::LogError(
                    "MeshCollider: the mesh has no volume; the collider is left out "
                    "of the simulation",
                    &owner);
                volume = 0;
                return nullptr;
            }
            auto shape = std::make_unique<btConvexHullShape>();
            // Passing false puts off the bounds update, which recalcLocalAabb then does once for
            // the whole hull.
            for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i], false);
            shape->recalcLocalAabb();
            shape->setMargin(0.01f);
            // The bounding box stands in for the hull's own mass distribution.
            centroid = (lo + hi) * 0.5f;
            volume = extent.x() * extent.y() * extent.z();
            return shape;
        }
    }
    return nullptr;
}

}  // namespace

// Drops queued pushes but leaves the move targets, which Step clears separately.
void BodyRecord::ClearPending() {
    pendingForce.setZero();
    pendingAcceleration.setZero();
    pendingImpulse.setZero();
    pendingVelocityChange.setZero();
    pendingTorque.setZero();
    pendingAngularAcceleration.setZero();
    pendingAngularImpulse.setZero();
    pendingAngularVelocityChange.setZero();
    pendingPoints.clear();
    hasPending = false;
}

// Bullet places a body at its centre of mass, the engine at the object's origin; this converts
// back. A standing pin with its centre at y 0.6 has a Bullet transform 0.6 above the pose returned
// here. Code that writes the Bullet transform multiplies by Translation(com) again.
btTransform BodyRecord::Pose() const {
    return body->getWorldTransform() * Translation(com).inverse();
}

// ---- lifetime ----

PhysicsWorld& PhysicsWorld::Get() {
    Holder& h = TheHolder();
    // The world is built on first use; g_world is the same pointer for callers that must not
    // create it.
    if (!h.world) {
        h.world = std::make_unique<PhysicsWorld>();
        g_world = h.world.get();
    }
    return *h.world;
}

PhysicsWorld* PhysicsWorld::Existing() {
    return g_shutDown ? nullptr : g_world;
}

PhysicsWorld::PhysicsWorld() {
    // All 32 bits in each row: every layer pair collides at first. The callbacks set below are
    // Bullet globals, so two worlds alive at once would overwrite each other's. Bullet's own world
    // waits for EnsureBullet.
    collideMask_.fill(0xFFFFFFFFu);
    gContactAddedCallback = &OnContactAdded;
    gCompoundChildShapePairCallback = &OnChildPair;
    gCompoundCompoundChildShapePairCallback = &OnChildPair;
}

PhysicsWorld::~PhysicsWorld() {
    gContactAddedCallback = nullptr;
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
    // Components can outlive the world, so their links are cut first. Bullet objects are then
    // taken out while their shapes still exist, the records that own those shapes are freed, and
    // Bullet itself goes last.
    for (auto& b : bodies_) b->rb->sim_ = nullptr;
    for (auto& c : colliders_) c->collider->sim_ = nullptr;
    for (auto& c : colliders_) RemoveOwnObject(*c);
    for (auto& b : bodies_) dynamics_->removeRigidBody(b->body.get());
    bodies_.clear();
    colliders_.clear();
    ResetBullet();
}

void PhysicsWorld::EnsureBullet() {
    // Called by AddBody and AddCollider, so a world used just for its settings has no simulation.
    // Until then dynamics_ is null, which most entry points check.
    if (dynamics_) return;
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), config_.get());
    dynamics_->setGravity(ToBt(gravity_));
    // Static and sleeping objects get their bounds refreshed when we move them.
    dynamics_->setForceUpdateAllAabbs(false);
    // Installed while the world is still empty, so the first pairs already pass through the
    // filter.
    filter_ = std::make_unique<OverlapFilter>(this);
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
}

// A fresh Bullet world whenever the simulation empties: the broad phase's ids and pair
// order depend on its history, so the same scene built again only behaves the same in a
// world that has seen nothing else.
void PhysicsWorld::MaybeReset() {
    // Held back during a step: a callback may remove the last object while Dispatch is still
    // walking events_, which ResetBullet clears. Step calls this again once it is done.
    if (!stepping_ && bodies_.empty() && colliders_.empty() && dynamics_) ResetBullet();
}

void PhysicsWorld::ResetBullet() {
    // These lists hold pointers to records or belong to the old simulation. Gravity and the layer
    // matrix are kept and apply to the next Bullet world.
    pairs_.clear();
    scratchPairs_.clear();
    contacts_.clear();
    events_.clear();
    retiredShapes_.clear();
    // Torn down in reverse order of creation, because the dynamics world refers to the solver,
    // broad phase, dispatcher and configuration.
    dynamics_.reset();
    filter_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
}

// ---- bodies ----

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.sim_) return;
    EnsureBullet();
    auto rec = std::make_unique<BodyRecord>();
    BodyRecord& b = *rec;
    b.rb = &rb;
    // Stands in until the next Sync builds the real shape, and remains for a body without solid
    // colliders.
    b.empty = std::make_unique<btEmptyShape>();
    // Inertia per unit of mass, here that of a cube with side 1; setMassProps gets it multiplied
    // by the mass.
    b.unitInertia = btVector3(1, 1, 1) / 6.0f;
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.empty.get(), b.unitInertia);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    b.body->setCollisionFlags(b.body->getCollisionFlags() |
                              btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (!rb.autoCenterOfMass_) b.com = ToBt(rb.centerOfMass_);
    Transform* t = rb.transform();
    const btTransform world =
        btTransform(ToBt(t->rotation()), ToBt(t->position())) * Translation(b.com);
    b.body->setWorldTransform(world);
    // Bullet derives a kinematic body's velocity from the difference to this pose. Equal poses
    // mean the body starts without a false push.
    b.body->setInterpolationWorldTransform(world);
    b.kinematic = rb.isKinematic_;
    if (b.kinematic) {
        // Zero mass makes Bullet mark the body static, so that flag has to be removed before the
        // kinematic one is set.
        b.body->setMassProps(0, btVector3(0, 0, 0));
        b.body->setCollisionFlags(
            (b.body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
            btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        // Bullet reads a mass of 0 as static, so a dynamic body gets a tiny one instead.
        const btScalar m = std::max(rb.mass_, 1e-7f);
        b.body->setMassProps(m, b.unitInertia * m);
    }
    b.body->updateInertiaTensor();
    ApplyConstraints(b);
    dynamics_->addRigidBody(b.body.get(), kAllFilter, kAllFilter);
    if (b.kinematic) b.body->forceActivationState(DISABLE_DEACTIVATION);
    // Adding a dynamic body can give it the world's gravity, so the body's own setting is applied
    // afterwards.
    ApplyGravity(b);
    ApplyDetectionMode(b);
    if (!b.kinematic) {
        // Velocities given before the body entered the simulation take effect now, without the
        // components along frozen axes.
        b.body->setLinearVelocity(ToBt(rb.velocity_) * b.body->getLinearFactor());
        b.body->setAngularVelocity(ToBt(rb.angularVelocity_) * b.body->getAngularFactor());
    }
    rb.sim_ = &b;
    bodies_.push_back(std::move(rec));
    // Colliders below now belong to this body.
    for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>(true))
        if (c->sim_) c->sim_->needResolve = true;
}

// The body's colliders stay registered: they lose their pairs without Exit, drop their own Bullet
// objects and look for another body, or become static, at the next Sync. When called from the
// destructor the object's hierarchy is not searched; the attached colliders are already marked by
// then.
void PhysicsWorld::RemoveBody(Rigidbody& rb, bool fromDestructor) {
    BodyRecord* b = rb.sim_;
    if (!b) return;
    for (ColliderRecord* c : b->attached) {
        PurgePairs(*c);
        RemoveOwnObject(*c);
        c->body = nullptr;
        // A new serial makes events queued for the old attachment fail Valid, so they are not
        // delivered.
        c->serial = ++nextSerial_;
        c->needResolve = true;
    }
    b->attached.clear();
    b->children.clear();
    dynamics_->removeRigidBody(b->body.get());
    rb.sim_ = nullptr;
    // AddBody starts from these fields, so a body that is enabled again begins at rest.
    rb.velocity_ = Vector3::zero();
    rb.angularVelocity_ = Vector3::zero();
    std::erase_if(bodies_, [b](const std::unique_ptr<BodyRecord>& p) { return p.get() == b; });
    // Colliders that were below it may find another body further up.
    if (!fromDestructor)
        for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>(true))
            if (c->sim_) c->sim_->needResolve = true;
    MaybeReset();
}

void PhysicsWorld::ApplyKinematic(BodyRecord& b) {
    const bool kinematic = b.rb->isKinematic_;
    // Nothing below may run without a real change, since it stops the body and discards its queued
    // pushes.
    if (kinematic == b.kinematic) return;
    btRigidBody& body = *b.body;
    // The body is out of the world while it changes, because ShouldPair treats kinematic and
    // dynamic bodies differently and pairs already accepted would not be asked again.
    dynamics_->removeRigidBody(&body);
    b.kinematic = kinematic;
    b.ClearPending();
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
    if (kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setInterpolationWorldTransform(body.getWorldTransform());
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        const btScalar m = std::max(b.rb->mass_, 1e-7f);
        // A mass above zero also clears the static flag that zero mass had set.
        body.setMassProps(m, b.unitInertia * m);
    }
    body.updateInertiaTensor();
    dynamics_->addRigidBody(&body, kAllFilter, kAllFilter);
    if (kinematic) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    ApplyGravity(b);
    ApplyDetectionMode(b);
    UpdateAttachedTriggers(b);
}

void PhysicsWorld::ApplyMass(BodyRecord& b) {
    // A kinematic body keeps Bullet mass 0; mass_ takes effect when ApplyKinematic makes it
    // dynamic.
    if (b.kinematic) return;
    const btScalar m = std::max(b.rb->mass_, 1e-7f);
    b.body->setMassProps(m, b.unitInertia * m);
    b.body->updateInertiaTensor();
}

void PhysicsWorld::ApplyGravity(BodyRecord& b) {
    btRigidBody& body = *b.body;
    if (b.rb->useGravity_) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity_));
    } else {
        // Zero gravity alone would not last: without this flag Bullet puts the world's value back
        // when gravity changes or the body is added again.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::ApplyConstraints(BodyRecord& b) {
    const RigidbodyConstraints c = b.rb->constraints_;
    // Bullet multiplies by these factors per axis, so a frozen axis gets 0 and a free one 1.
    auto free = [c](RigidbodyConstraints f) { return HasFlag(c, f) ? 0.0f : 1.0f; };
    const btVector3 linear(free(RigidbodyConstraints::FreezePositionX),
                           free(RigidbodyConstraints::FreezePositionY),
                           free(RigidbodyConstraints::FreezePositionZ));
    const btVector3 angular(free(RigidbodyConstraints::FreezeRotationX),
                            free(RigidbodyConstraints::FreezeRotationY),
                            free(RigidbodyConstraints::FreezeRotationZ));
    btRigidBody& body = *b.body;
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    // The factors gate forces and impulses; motion already under way stops here.
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
}

void PhysicsWorld::ApplyDetectionMode(BodyRecord& b) {
    btRigidBody& body = *b.body;
    if (b.kinematic || b.rb->detectionMode_ == CollisionDetectionMode::Discrete) {
        // A threshold of 0 turns Bullet's swept motion test off.
        body.setCcdMotionThreshold(0);
        body.setCcdSweptSphereRadius(0);
        return;
    }
    // Sweeping starts once a step moves the body more than half its smallest half extent, using a
    // sphere slightly smaller than that extent. A ball of radius 0.5 is swept beyond 0.25 units
    // per step, with a sphere of 0.45.
    body.setCcdMotionThreshold(b.ccdRadius * 0.5f);
    body.setCcdSweptSphereRadius(b.ccdRadius * 0.9f);
}

void PhysicsWorld::ApplyPending(BodyRecord& b, float dt) {
    btRigidBody& body = *b.body;
    const btScalar mass = std::max(b.rb->mass_, 1e-7f);
    // Forces are gathered here and act over the coming step, while the impulses below change the
    // velocity at once. An acceleration becomes a force by multiplying with the mass, so heavy and
    // light bodies respond alike.
    body.applyCentralForce(b.pendingForce + b.pendingAcceleration * mass);
    body.applyTorque(b.pendingTorque);
    body.applyCentralImpulse(b.pendingImpulse);
    body.applyTorqueImpulse(b.pendingAngularImpulse);
    // Writing the velocity directly bypasses the factors that forces and impulses go through, so
    // frozen axes must be masked by hand.
    body.setLinearVelocity(body.getLinearVelocity() +
                           b.pendingVelocityChange * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() +
                            (b.pendingAngularVelocityChange + b.pendingAngularAcceleration * dt) *
                                body.getAngularFactor());
    for (const BodyRecord::PointPush& p : b.pendingPoints) {
        // Bullet wants the offset from the centre of mass; a push off centre also turns the body.
        const btVector3 rel = p.position - body.getCenterOfMassPosition();
        if (p.impulse)
            body.applyImpulse(p.force, rel);
        else
            body.applyForce(p.force, rel);
    }
    // A sleeping body is not integrated, so without waking it the pushes would have no effect.
    body.activate(true);
}

void PhysicsWorld::UpdateDamping(BodyRecord& b, float dt) {
    // The power calculation is skipped while the step length stays the same. Code that changes
    // drag_ or angularDrag_ must therefore invalidate dampingStep as well.
    if (b.dampingStep == dt) return;
    b.body->setDamping(DampingFor(b.rb->drag_, dt), DampingFor(b.rb->angularDrag_, dt));
    b.dampingStep = dt;
}

void PhysicsWorld::SetGravity(Vector3 g) {
    gravity_ = g;
    // Before Bullet exists the value just waits in gravity_, and EnsureBullet hands it over.
    if (!dynamics_) return;
    dynamics_->setGravity(ToBt(g));
    // Bullet only updates awake bodies; sleeping ones need it too.
    for (auto& b : bodies_) ApplyGravity(*b);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    // Both rows are written because ShouldPair reads the row of one side alone. Ignoring (9, 0)
    // clears bit 0 in row 9 and bit 9 in row 0.
    if (collide) {
        collideMask_[a] |= 1u << b;
        collideMask_[b] |= 1u << a;
    } else {
        collideMask_[a] &= ~(1u << b);
        collideMask_[b] &= ~(1u << a);
    }
    // Pairs that already overlap were accepted under the old matrix and have to be asked again.
    RefilterAll();
}

void PhysicsWorld::Readd(BodyRecord& b) {
    btRigidBody& body = *b.body;
    // Removal discards the body's cached pairs and adding it queries the filter afresh. The
    // activation state and gravity are set again because adding can change them.
    dynamics_->removeRigidBody(&body);
    dynamics_->addRigidBody(&body, kAllFilter, kAllFilter);
    if (b.kinematic) body.forceActivationState(DISABLE_DEACTIVATION);
    ApplyGravity(b);
}

void PhysicsWorld::Readd(ColliderRecord& c) {
    if (!c.objectInWorld) return;
    dynamics_->removeCollisionObject(c.object.get());
    dynamics_->addCollisionObject(c.object.get(), kAllFilter, kAllFilter);
}

void PhysicsWorld::RefilterAll() {
    if (!dynamics_) return;
    for (auto& b : bodies_) Readd(*b);
    for (auto& c : colliders_) Readd(*c);
}

// ---- colliders ----

void PhysicsWorld::AddCollider(Collider& c) {
    // Just registers the collider. Its shape, body and place in the world are worked out by the
    // next Sync, when the remaining components and settings of the object are in place.
    if (c.sim_) return;
    EnsureBullet();
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &c;
    // Serials rise with each registration or reattachment. They order contacts and query results
    // the same way in each run, where pointers would not, and reveal outdated events.
    rec->serial = ++nextSerial_;
    rec->layer = -1;  // forces the first placement to take the object's layer
    c.sim_ = rec.get();
    colliders_.push_back(std::move(rec));
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    ColliderRecord* r = c.sim_;
    if (!r) return;
    PurgePairs(*r);
    BodyRecord* body = r->body;
    // Read before DetachCollider, which clears the link to the body.
    const bool solid = body && !r->trigger;
    DetachCollider(*r);
    // The body's shape still points at this collider's; rebuild before it goes.
    if (solid) RebuildBodyShape(*body);
    c.sim_ = nullptr;
    std::erase_if(colliders_,
                  [r](const std::unique_ptr<ColliderRecord>& p) { return p.get() == r; });
    MaybeReset();
}

void PhysicsWorld::ColliderChanged(Collider& c) {
    // Deferred to the next Sync, so several changes in a row cost one update.
    if (c.sim_) c.sim_->needResolve = true;
}

void PhysicsWorld::DetachCollider(ColliderRecord& c) {
    if (BodyRecord* b = c.body) {
        std::erase(b->attached, &c);
        if (!c.trigger) {
            std::erase(b->children, &c);
            // Until RebuildBodyShape runs, Bullet's body still refers to this collider's shape, so
            // the shape must outlive that.
            b->shapeDirty = true;
        }
    }
    RemoveOwnObject(c);
    c.body = nullptr;
}

void PhysicsWorld::PurgePairs(const ColliderRecord& c) {
    // Without the old pair the next comparison has nothing to end, so no Exit is raised. If the
    // two still touch, they count as new and report Enter.
    std::erase_if(pairs_, [&c](const Pair& p) { return p.a == &c || p.b == &c; });
}

BodyRecord* PhysicsWorld::FindBody(const Collider& c) const {
    // The nearest Rigidbody upwards wins, starting at the collider's own object. One that is not
    // in the simulation is passed over, so the collider can belong to a body further up. Null
    // means static.
    for (Transform* t = c.transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>())
            if (rb->sim_) return rb->sim_;
    return nullptr;
}

btTransform PhysicsWorld::ShapePose(const ColliderRecord& c) const {
    const Transform* t = c.collider->transform();
    const Quaternion rot = t->rotation();
    // The centre is scaled and rotated like a child position: centre (1, 0, 0) under scale (2, 1,
    // 1) ends 2 units along the object's x axis. The shape has its scale built in, so the pose
    // needs just rotation and position.
    const Vector3 pos = t->position() + rot * Vector3::Scale(t->lossyScale(), c.center);
    return btTransform(ToBt(rot), ToBt(pos));
}

void PhysicsWorld::RebuildShape(ColliderRecord& c, Vector3 scale) {
    const ColliderGeometry g = c.collider->Geometry();
    c.center = g.center;
    c.builtScale = scale;
    // A compound or collision object may still point at the old shape, so it is kept until the end
    // of Sync, when those have been switched over.
    if (c.shape) retiredShapes_.push_back(std::move(c.shape));
    c.shape = BuildShape(g, scale, c.centroid, c.volume, *c.collider);
    if (c.shape) c.shape->setUserPointer(&c);
}

void PhysicsWorld::RemoveOwnObject(ColliderRecord& c) {
    // Does nothing for a record without an object, so callers need not check.
    if (c.objectInWorld && dynamics_) dynamics_->removeCollisionObject(c.object.get());
    c.objectInWorld = false;
    c.object.reset();
}

// Handles triggers and static colliders; a body's solid colliders live inside the body's shape.
// Creates the object on first use and otherwise updates shape, pose and layer in place.
void PhysicsWorld::PlaceOwnObject(ColliderRecord& c) {
    if (!c.shape) {
        RemoveOwnObject(c);
        return;
    }
    if (!c.object) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setUserPointer(&c);
    }
    btCollisionObject& o = *c.object;
    int flags =
        btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // Bullet then still finds contacts for the trigger but does not push anything apart.
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    if (o.getCollisionShape() != c.shape.get()) {
        o.setCollisionShape(c.shape.get());
        // Cached contacts were computed for the previous shape, so they are dropped and found
        // anew.
        if (c.objectInWorld)
            dynamics_->getPairCache()->cleanProxyFromPairs(o.getBroadphaseHandle(),
                                                           dispatcher_.get());
    }
    // A trigger on a body follows the simulated pose rather than its transform; Sync moves it
    // again if code has moved the body.
    const btTransform pose = c.body ? c.body->Pose() * c.localToBody : ShapePose(c);
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    const uint32_t bits = 1u << c.layer;
    // Bullet asks the filter once per pair, so a new layer needs the object to be added again.
    const bool refilter = c.objectInWorld && bits != c.layerBits;
    c.layerBits = bits;
    if (!c.objectInWorld) {
        dynamics_->addCollisionObject(&o, kAllFilter, kAllFilter);
        c.objectInWorld = true;
    } else if (refilter) {
        Readd(c);
    }
    // Bullet skips pairs in which neither object is active. A trigger shares its body's state and
    // a static collider counts as asleep, so resting scenes cost little.
    o.forceActivationState(c.body && c.body->body->isActive() ? ACTIVE_TAG : ISLAND_SLEEPING);
    // Bounds of objects that are not active are not refreshed by Bullet, so a move has to update
    // them here.
    dynamics_->updateSingleAabb(&o);
}

void PhysicsWorld::ResolveCollider(ColliderRecord& c) {
    Collider& col = *c.collider;
    Transform* t = col.transform();
    // The layer is used as a shift count and a mask index, so it must stay within 0 to 31.
    const int layer = std::clamp(col.gameObject()->layer, 0, 31);
    // The usual way out for a collider that nobody touched: no body lookup and no pose
    // calculation.
    if (!c.needResolve && !c.shapeDirty && !t->hasChanged && layer == c.layer) return;

    BodyRecord* body = FindBody(col);
    const bool trigger = col.isTrigger();
    // A collider marked for resolving is detached even if its body stays the same, which ends its
    // pairs and gives it a new serial. On first placement it has neither body nor object, so it
    // keeps the serial from AddCollider.
    if (c.needResolve || body != c.body || trigger != c.trigger) {
        if (c.body || c.objectInWorld) {
            PurgePairs(c);
            DetachCollider(c);
            c.serial = ++nextSerial_;
        }
        c.body = body;
        c.trigger = trigger;
        if (body) {
            body->attached.push_back(&c);
            if (!trigger) body->shapeDirty = true;
        }
    }
    const Vector3 ls = t->lossyScale();
    const Vector3 scale(std::fabs(ls.x), std::fabs(ls.y), std::fabs(ls.z));
    // Size is built into the shape, so a change of scale means a new one; a mere move keeps it.
    if (c.shapeDirty || !(scale == c.builtScale)) {
        RebuildShape(c, scale);
        if (body && !trigger) body->shapeDirty = true;
    }
    if (layer != c.layer) {
        c.layer = layer;
        // The body's layer bits combine those of its solid colliders, so they have to be gathered
        // again.
        if (body && !trigger) body->shapeDirty = true;
    }
    if (body) {
        Transform* bt = body->rb->transform();
        const btTransform bodyPose(ToBt(bt->rotation()), ToBt(bt->position()));
        // Moving the whole body leaves this relative pose as it was, within tolerance, so the
        // compound is rebuilt just when the collider shifts within its body.
        const btTransform local = bodyPose.inverse() * ShapePose(c);
        if (!trigger && !NearlyEqual(local, c.localToBody)) body->shapeDirty = true;
        c.localToBody = local;
    }
    if (trigger || !body) PlaceOwnObject(c);
    c.needResolve = false;
    c.shapeDirty = false;
}

void PhysicsWorld::RebuildBodyShape(BodyRecord& b) {
    btRigidBody& body = *b.body;
    // Taken before the centre of mass changes. It is used below to place the body again, so the
    // object stays where it is even if its centre moves.
    const btTransform pose = b.Pose();

    std::vector<ColliderRecord*> solids;
    for (ColliderRecord* c : b.attached)
        if (!c->trigger && c->shape) solids.push_back(c);
    // Contacts name a child by its index in this list. Sorting by serial makes that order
    // independent of the order in which colliders were attached.
    std::sort(solids.begin(), solids.end(), [](const ColliderRecord* x, const ColliderRecord* y) {
        return x->serial < y->serial;
    });

    // Mass spread by volume over the colliders.
    btScalar total = 0;
    btVector3 com(0, 0, 0);
    for (ColliderRecord* c : solids) {
        // The centre of mass is the average of the colliders' centres weighted by volume: two
        // equal boxes at x 0 and 2 put it at x 1. A manually set centre replaces it below.
        com += (c->localToBody * c->centroid) * c->volume;
        total += c->volume;
    }
    if (total > 0) com /= total;
    if (!b.rb->autoCenterOfMass_) com = ToBt(b.rb->centerOfMass_);

    btMatrix3x3 inertia(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (ColliderRecord* c : solids) {
        // The shares add up to 1, which makes this inertia per unit of mass; ApplyMass scales it.
        // Without volume the colliders share equally.
        const btScalar m = total > 0 ? c->volume / total : btScalar(1) / solids.size();
        btVector3 local;
        c->shape->calculateLocalInertia(m, local);
        const btMatrix3x3 r(c->localToBody.getRotation());
        // Turns the collider's inertia from its own axes into the body's: R * diag(local) * R
        // transposed.
        btMatrix3x3 part = r.scaled(local) * r.transpose();
        const btVector3 d = c->localToBody * c->centroid - com;
        const btScalar d2 = d.length2();
        // Parallel axis theorem: a part away from the centre of mass resists turning more. With m
        // 0.5 and d (1, 0, 0) it adds 0.5 to the y and z terms and nothing to x.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) part[i][j] += m * ((i == j ? d2 : 0) - d[i] * d[j]);
        inertia = inertia + part;
    }
    // Bullet takes three values along the body's axes, so the off-diagonal terms are dropped.
    btVector3 unit = solids.empty() ? btVector3(1, 1, 1) / 6.0f
                                    : btVector3(inertia[0][0], inertia[1][1], inertia[2][2]);
    // Bullet uses the inverse, which a zero inertia would make infinite or disable.
    unit.setMax(btVector3(1e-6f, 1e-6f, 1e-6f));

    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = b.empty.get();
    b.direct = false;
    // A single collider sitting on the centre of mass without rotation needs no compound. Contacts
    // then carry no child index, which the direct flag tells ColliderAt.
    if (solids.size() == 1 && NearIdentity(Translation(-com) * solids[0]->localToBody)) {
        shape = solids[0]->shape.get();
        b.direct = true;
    } else if (!solids.empty()) {
        // False leaves out Bullet's tree over the children.
        compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solids.size()));
        for (ColliderRecord* c : solids)
            compound->addChildShape(Translation(-com) * c->localToBody, c->shape.get());
        shape = compound.get();
    }
    // The body must switch first: assigning b.compound on the next line frees the old compound.
    body.setCollisionShape(shape);
    b.compound = std::move(compound);
    b.children = std::move(solids);
    b.com = com;
    b.unitInertia = unit;
    const btTransform world = pose * Translation(com);
    body.setWorldTransform(world);
    body.setInterpolationWorldTransform(world);
    ApplyMass(b);

    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    // The smallest half extent decides how far the body may move before it could pass through
    // something. A body without colliders gets a nominal 0.1.
    b.ccdRadius = b.children.empty() ? btScalar(0.1f) : std::max(kMinExtent, half[half.minAxis()]);
    ApplyDetectionMode(b);

    uint32_t bits = 0;
    // Colliders on layers 0 and 9 give a body bits 0 and 9. The filter accepts it if either layer
    // matches, and ShouldPairChildren then decides for the individual colliders.
    for (ColliderRecord* c : b.children) bits |= 1u << c->layer;
    const bool refilter = bits != b.layerBits;
    b.layerBits = bits;
    if (refilter) {
        Readd(b);
    } else {
        // Cached contacts refer to the former shape and child indices, so they go even if the
        // filter result is unchanged. In the other branch Readd has the same effect.
        dynamics_->getPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(),
                                                       dispatcher_.get());
    }
    dynamics_->updateSingleAabb(&body);
    // What the body rested on may no longer touch its new shape, so it must not stay asleep.
    if (!b.kinematic) body.activate(true);
    b.shapeDirty = false;
    UpdateAttachedTriggers(b);
}

void PhysicsWorld::UpdateAttachedTriggers(BodyRecord& b) {
    const bool active = b.body->isActive();
    bool any = false;
    // Most bodies may have no triggers; checking first saves computing their pose.
    for (ColliderRecord* c : b.attached) any = any || (c->trigger && c->objectInWorld);
    if (!any) return;
    const btTransform pose = b.Pose();
    for (ColliderRecord* c : b.attached) {
        if (!c->trigger || !c->objectInWorld) continue;
        // A trigger is a separate Bullet object that does not follow its body by itself, so
        // whatever moves or wakes the body has to call this.
        const btTransform t = pose * c->localToBody;
        c->object->setWorldTransform(t);
        c->object->setInterpolationWorldTransform(t);
        c->object->forceActivationState(active ? ACTIVE_TAG : ISLAND_SLEEPING);
        dynamics_->updateSingleAabb(c->object.get());
    }
}

// ---- sync and step ----

void PhysicsWorld::Sync() {
    if (!dynamics_) return;
    // Colliders go first, because resolving them sets shapeDirty and the local poses that the body
    // loop below relies on.
    for (size_t i = 0; i < colliders_.size(); ++i) ResolveCollider(*colliders_[i]);
    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        Transform* t = b.rb->transform();
        bool moved = false;
        if (t->hasChanged) {
            const btTransform pose(ToBt(t->rotation()), ToBt(t->position()));
            // The changed flag may be set without a real move. Without this comparison the body
            // would be teleported by rounding noise and woken.
            if (!NearlyEqual(pose, b.Pose())) {
                const btTransform world = pose * Translation(b.com);
                b.body->setWorldTransform(world);
                b.body->setInterpolationWorldTransform(world);
                if (!b.kinematic) b.body->activate(true);
                dynamics_->updateSingleAabb(b.body.get());
                moved = true;
            }
        }
        if (b.shapeDirty)
            RebuildBodyShape(b);
        else if (moved)
            UpdateAttachedTriggers(b);
    }
    // Cleared after both loops, since a collider and a body can share one transform and each has
    // to see the flag.
    for (auto& c : colliders_) c->collider->transform()->hasChanged = false;
    for (auto& b : bodies_) b->rb->transform()->hasChanged = false;
    // Each body and object now uses its new shape, so nothing refers to the replaced ones.
    retiredShapes_.clear();
}

void PhysicsWorld::Step(float dt) {
    // With no body in the simulation nothing can move, so the step is skipped.
    if (!dynamics_ || dt <= 0.0f || bodies_.empty()) return;
    // Stops MaybeReset and Interpolate from working on the world while callbacks run.
    stepping_ = true;
    Sync();
    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        btRigidBody& body = *b.body;
        const bool move = b.hasMoveTarget || b.hasMoveRotation;
        if (move) {
            btTransform pose = b.Pose();
            // A target for position or rotation alone keeps the other part of the current pose.
            // Targets are given for the object's origin, so the centre of mass is added again
            // below.
            if (b.hasMoveTarget) pose.setOrigin(b.movePosition);
            if (b.hasMoveRotation) pose.setRotation(b.moveRotation);
            const btTransform world = pose * Translation(b.com);
            body.setWorldTransform(world);
            if (b.kinematic) {
                // Bullet derives the push velocity from the previous pose.
                b.movedByTarget = true;
            } else {
                body.setInterpolationWorldTransform(world);
                body.activate(true);
            }
            dynamics_->updateSingleAabb(&body);
            UpdateAttachedTriggers(b);
        }
        b.hasMoveTarget = b.hasMoveRotation = false;
        if (!b.kinematic) {
            UpdateDamping(b, dt);
            if (b.hasPending) ApplyPending(b, dt);
            // Capped before the step integrates it, so a body never turns faster than its
            // limit for a step.
            ClampAngularVelocity(b);
            // Kept for the relative velocity in callbacks: after the step it would already include
            // the bounce.
            b.preStepVelocity = body.getLinearVelocity();
        }
        // Runs for kinematic bodies too, so pushes queued on one are discarded rather than saved
        // for later.
        b.ClearPending();
        // After any teleport above: a body placed by code is not drawn sliding there.
        b.previous = b.Pose();
    }

    // With zero substeps Bullet advances once by exactly dt, instead of collecting time for a
    // fixed rate of its own. The player loop has already divided time into steps.
    dynamics_->stepSimulation(dt, 0, dt);

    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        btRigidBody& body = *b.body;
        bool write = false;
        b.current = b.Pose();
        b.hasStepPoses = true;
        if (!b.kinematic) {
            // A sleeping body has not moved, so its transform is left alone.
            if (body.isActive()) {
                // Contacts solved in the step may have spun it past the limit again.
                ClampAngularVelocity(b);
                write = true;
            }
        } else if (b.movedByTarget) {
            b.movedByTarget = false;
            write = true;
        }
        if (write) {
            const btTransform pose = b.Pose();
            // Compared with the last pose written, so a resting body that is still awake does not
            // mark its transform as changed in each step.
            if (b.hasWritten && SamePose(pose, b.written)) {
                write = false;
            } else {
                b.written = pose;
                b.hasWritten = true;
            }
        }
        if (write) {
            const btTransform& pose = b.written;
            Transform* t = b.rb->transform();
            t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
            // The flag stands for moves made by code. If it stayed set, the next Sync would take
            // the simulation's own result for a teleport.
            t->hasChanged = false;
            for (ColliderRecord* c : b.attached) c->collider->transform()->hasChanged = false;
        }
        UpdateAttachedTriggers(b);
    }

    // Runs after the poses are written, so callbacks see transforms that match the contacts.
    CollectContacts();
    Dispatch();
    // Has to be cleared first, or MaybeReset would refuse to act.
    stepping_ = false;
    MaybeReset();
}

void PhysicsWorld::ClampAngularVelocity(BodyRecord& b) {
    btRigidBody& body = *b.body;
    const btVector3 w = body.getAngularVelocity();
    const btScalar max = std::max(0.0f, b.rb->maxAngularVelocity_);
    // Shortens the vector but keeps the axis: with a limit of 7, (0, 14, 0) becomes (0, 7, 0). The
    // test fails for a body at rest even with a limit of 0, so there is no division by zero.
    if (w.length2() > max * max) body.setAngularVelocity(w * (max / w.length()));
}

void PhysicsWorld::Interpolate(float alpha) {
    if (!dynamics_ || stepping_) return;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        if (b.kinematic || !b.hasStepPoses ||
            b.rb->interpolation_ != RigidbodyInterpolation::Interpolate)
            continue;
        Transform* t = b.rb->transform();
        // Moved by code since the step: that pose stands.
        if (t->hasChanged) continue;
        // Blends the poses around the last step: alpha 0.25 shows a body that went from x 0 to x 2
        // at 0.5. The Bullet body itself is not touched.
        const btVector3 origin = b.previous.getOrigin().lerp(b.current.getOrigin(), alpha);
        const btQuaternion rotation =
            b.previous.getRotation().slerp(b.current.getRotation(), alpha);
        t->SetPositionAndRotation(FromBt(origin), FromBt(rotation));
        // The drawn pose is not a move by code: the next step goes on from the body's own.
        t->hasChanged = false;
        for (ColliderRecord* c : b.attached) c->collider->transform()->hasChanged = false;
        // The transform now shows a blended pose, so the next step must write its result even if
        // the body's own pose has not changed.
        b.hasWritten = false;
    }
}

// ---- contacts and callbacks ----

ColliderRecord* PhysicsWorld::ColliderAt(const btCollisionObject* object, int childIndex) const {
    // Turns a Bullet object and child index into a collider record. The object is either a
    // collider's own, whose record is returned directly, or a body, whose children are in the same
    // order as in the compound.
    auto* s = static_cast<SimObject*>(object->getUserPointer());
    // Objects without a record, such as the probe in OverlapSphere, give null.
    if (!s) return nullptr;
    if (s->kind == SimObject::Kind::Collider) return static_cast<ColliderRecord*>(s);
    auto* b = static_cast<BodyRecord*>(s);
    if (b->children.empty()) return nullptr;
    if (b->direct) return b->children[0];
    if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size()))
        return b->children[childIndex];
    // Points without a child index (swept contacts) are only placeable on a single child.
    return b->children.size() == 1 ? b->children[0] : nullptr;
}

bool PhysicsWorld::ShouldPair(const SimObject& a, const SimObject& b) const {
    auto owner = [](const SimObject& s) -> const BodyRecord* {
        return s.kind == SimObject::Kind::Body ? static_cast<const BodyRecord*>(&s)
                                               : static_cast<const ColliderRecord&>(s).body;
    };
    auto trigger = [](const SimObject& s) {
        return s.kind == SimObject::Kind::Collider && static_cast<const ColliderRecord&>(s).trigger;
    };
    const BodyRecord* ba = owner(a);
    const BodyRecord* bb = owner(b);
    if (ba == bb) return false;  // same body, or both static
    const bool dynamic = (ba && !ba->kinematic) || (bb && !bb->kinematic);
    // Two bodies that the solver cannot push, such as a kinematic one and a static wall, matter to
    // each other just when one side is a trigger.
    if (!dynamic && !trigger(a) && !trigger(b)) return false;
    // Visits the set bits one at a time, as bits & (bits - 1) clears the lowest. For layers 0 and
    // 2 (binary 101) it reads rows 0 and 2 and accepts the first match.
    for (uint32_t bits = a.layerBits; bits; bits &= bits - 1)
        if (collideMask_[std::countr_zero(bits)] & b.layerBits) return true;
    return false;
}

bool PhysicsWorld::ShouldPairChildren(const ColliderRecord& a, const ColliderRecord& b) const {
    // The null check matters: two static colliders share a null body but not the same one.
    if (a.body && a.body == b.body) return false;
    return LayersCollide(a.layer, b.layer);
}

void PhysicsWorld::CollectContacts() {
    // Works in three passes: gather contact points from Bullet, group them into collider pairs
    // sorted by serial, then compare those pairs with the last step's to produce events.
    raw_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const bool trigger = ((o0->getCollisionFlags() | o1->getCollisionFlags()) &
                              btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
        // A trigger needs real overlap, whereas solid shapes held apart by the solver count as
        // touching within the offset.
        const btScalar limit = trigger ? 0 : kContactOffset;
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // A swept (predictive) contact the solver pushed on counts: the impact happened
            // this step even though the shapes never overlapped.
            if (p.getDistance() > limit && p.m_appliedImpulse <= 0) continue;
            ColliderRecord* c0 = ColliderAt(o0, p.m_index0);
            ColliderRecord* c1 = ColliderAt(o1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // The point lies midway between the two surfaces. Bullet's normal points from the
            // second object towards the first, so from b to a.
            PairContact pc{(p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f, p.m_normalWorldOnB,
                           p.getDistance(), p.m_appliedImpulse};
            // Bullet may report the same two objects in either order. Putting the lower serial
            // first gives each pair one form, and the normal is flipped to keep pointing from b to
            // a.
            if (c1->serial < c0->serial) {
                std::swap(c0, c1);
                pc.normal = -pc.normal;
            }
            raw_.push_back({c0, c1, trigger, pc});
        }
    }
    // Makes the event order independent of Bullet's manifold order. Being stable, it keeps a
    // pair's points in the order they were found.
    std::stable_sort(raw_.begin(), raw_.end(), [](const RawContact& x, const RawContact& y) {
        return x.a->serial != y.a->serial ? x.a->serial < y.a->serial : x.b->serial < y.b->serial;
    });

    contacts_.clear();
    scratchPairs_.clear();
    for (size_t i = 0; i < raw_.size();) {
        size_t j = i;
        Pair p{raw_[i].a,
               raw_[i].b,
               raw_[i].a->serial,
               raw_[i].b->serial,
               raw_[i].trigger,
               static_cast<int>(contacts_.size()),
               0};
        // Takes the whole run of one pair, which may come from several manifolds. The points go
        // into contacts_ as one block that the pair remembers by start and count.
        for (; j < raw_.size() && raw_[j].a == p.a && raw_[j].b == p.b; ++j) {
            contacts_.push_back(raw_[j].c);
            p.trigger = p.trigger || raw_[j].trigger;
        }
        p.count = static_cast<int>(j - i);
        scratchPairs_.push_back(p);
        i = j;
    }

    auto velocity = [](const ColliderRecord* c) {
        if (!c->body) return Vector3::zero();
        const BodyRecord& b = *c->body;
        // Dynamic bodies report the speed they had before the solver changed it. A kinematic body
        // is not changed by contacts, so Bullet's derived velocity is used.
        return FromBt(b.kinematic ? b.body->getLinearVelocity() : b.preStepVelocity);
    };
    // A kinematic body counts as awake while it moves.
    auto awake = [](const ColliderRecord* c) {
        if (!c->body) return false;
        const btRigidBody& body = *c->body->body;
        if (c->body->kinematic)
            return !body.getLinearVelocity().fuzzyZero() || !body.getAngularVelocity().fuzzyZero();
        return body.isActive();
    };
    // Both lists are in this order (PurgePairs removes without reordering), which is what the
    // merge below depends on.
    auto less = [](const Pair& x, const Pair& y) {
        return x.sa != y.sa ? x.sa < y.sa : x.sb < y.sb;
    };
    events_.clear();
    auto emit = [&](EventType type, const Pair& p) {
        const bool exit = type == EventType::Exit;
        // Holds references and serials instead of records, since an earlier callback may remove a
        // collider before its event is delivered. Reading p.a and p.b here is fine even for old
        // pairs, because a record's pairs are purged before it goes.
        events_.push_back({type, p.trigger, Ref<Collider>(p.a->collider),
                           Ref<Collider>(p.b->collider), p.sa, p.sb, exit ? 0 : p.first,
                           exit ? 0 : p.count, velocity(p.a), velocity(p.b)});
    };
    size_t i = 0, j = 0;
    // Walks both sorted lists together. Old pairs (1,2), (1,3) against new pairs (1,3), (2,4) give
    // Exit for (1,2), Stay for (1,3) and Enter for (2,4).
    while (i < pairs_.size() || j < scratchPairs_.size()) {
        if (j == scratchPairs_.size() || (i < pairs_.size() && less(pairs_[i], scratchPairs_[j]))) {
            emit(EventType::Exit, pairs_[i++]);
        } else if (i == pairs_.size() || less(scratchPairs_[j], pairs_[i])) {
            emit(EventType::Enter, scratchPairs_[j++]);
        } else {
            const Pair& p = scratchPairs_[j];
            // Resting objects that went to sleep stop reporting until they move again.
            if (awake(p.a) || awake(p.b)) emit(EventType::Stay, p);
            ++i;
            ++j;
        }
    }
    // Happens before Dispatch, so a collider removed in a callback is purged from the list the
    // next step compares with.
    pairs_.swap(scratchPairs_);
}

bool PhysicsWorld::Valid(const Ref<Collider>& c, uint64_t serial) const {
    const Collider* col = c.Get();
    // Being alive is not enough: a collider that was disabled, reattached or changed has no record
    // or a new serial, and its old events no longer apply.
    return col && col->sim_ && col->sim_->serial == serial;
}

void PhysicsWorld::Dispatch() {
    // Callbacks may destroy, deactivate, move or create objects; every delivery re-checks
    // that both colliders are still where the contact was found.
    for (size_t i = 0; i < events_.size(); ++i) {
        // Side a has the lower serial, so its receivers hear of the contact first.
        DeliverSide(events_[i], true);
        DeliverSide(events_[i], false);
    }
}

void PhysicsWorld::DeliverSide(const Event& e, bool sideA) {
    const Ref<Collider>& self = sideA ? e.a : e.b;
    const Ref<Collider>& other = sideA ? e.b : e.a;
    const uint64_t ss = sideA ? e.sa : e.sb;
    const uint64_t os = sideA ? e.sb : e.sa;
    if (!Valid(self, ss) || !Valid(other, os)) return;
    Collider* me = self.Get();
    Collider* them = other.Get();

    Ref<GameObject> targets[2];
    targets[0].Reset(me->gameObject());
    // The body's object is a second target when the collider sits below it, as with a pin and its
    // collider child. If both are the same object it is told once.
    if (BodyRecord* mb = me->sim_->body)
        if (mb->rb->gameObject() != me->gameObject()) targets[1].Reset(mb->rb->gameObject());

    if (!e.trigger) {
        // One Collision is reused for all deliveries, which is why a receiver must copy what it
        // wants to keep.
        Collision& col = collision_;
        BodyRecord* ob = them->sim_->body;
        col.collider = them;
        col.rigidbody = ob ? ob->rb : nullptr;
        col.gameObject = ob ? ob->rb->gameObject() : them->gameObject();
        col.transform = col.gameObject->transform();
        col.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
        col.impulse = Vector3::zero();
        col.contacts.clear();
        for (int k = 0; k < e.count; ++k) {
            const PairContact& pc = contacts_[e.first + k];
            ContactPoint cp;
            cp.point = FromBt(pc.point);
            // Stored normals point from b to a, which suits side a; side b sees the reverse. An
            // impulse of 2 along an upward normal thus becomes (0, 2, 0) for a and (0, -2, 0) for
            // b.
            cp.normal = FromBt(sideA ? pc.normal : -pc.normal);
            cp.impulse = cp.normal * pc.impulse;
            cp.separation = pc.separation;
            cp.thisCollider = me;
            cp.otherCollider = them;
            col.impulse += cp.impulse;
            col.contacts.push_back(cp);
        }
    }

    for (const Ref<GameObject>& target : targets) {
        GameObject* go = target.Get();
        if (!go || !go->activeInHierarchy()) continue;
        // Callbacks never reach another delivery, so the scratch lists are safe to reuse.
        receivers_ = go->GetAllComponents();
        receiverLives_.clear();
        // A callback may destroy a component further down the list. Its token can still be read
        // then, which the pointer would not allow.
        for (Component* c : receivers_) receiverLives_.push_back(c->LifeToken());
        for (size_t k = 0; k < receivers_.size(); ++k) {
            Component* c = receivers_[k];
            // The token must be checked before c is used at all.
            if (!*receiverLives_[k] || !c->IsBehaviour()) continue;
            // Once the pair is no longer valid, the remaining receivers of both targets are
            // skipped. A target that merely becomes inactive ends its own loop below, and the
            // other target is still told.
            if (!Valid(self, ss) || !Valid(other, os)) return;
            if (!target.Get() || !go->activeInHierarchy()) break;
            // An exception is logged and stays here, so the other receivers get their callback and
            // Step reaches the line that clears stepping_.
            try {
                if (e.trigger) {
                    if (e.type == EventType::Enter)
                        c->OnTriggerEnter(them);
                    else if (e.type == EventType::Stay)
                        c->OnTriggerStay(them);
                    else
                        c->OnTriggerExit(them);
                } else {
                    if (e.type == EventType::Enter)
                        c->OnCollisionEnter(collision_);
                    else if (e.type == EventType::Stay)
                        c->OnCollisionStay(collision_);
                    else
                        c->OnCollisionExit(collision_);
                }
            } catch (const std::exception& ex) {
                Debug::LogException(ex, c);
            } catch (...) {
                Debug::LogError("Unknown exception in a physics callback", c);
            }
        }
    }
}

// ---- queries ----

namespace {

bool MaskHas(int mask, int layer) {
    // Shifting as unsigned makes AllLayers (-1) plain ones, so layer 31 works like the rest.
    return (static_cast<uint32_t>(mask) >> layer) & 1u;
}

bool ObjectPasses(const btCollisionObject* o, int mask, bool triggers) {
    auto* s = static_cast<const SimObject*>(o->getUserPointer());
    if (!s) return false;
    if (s->kind == SimObject::Kind::Collider) {
        auto* c = static_cast<const ColliderRecord*>(s);
        return (triggers || !c->trigger) && MaskHas(mask, c->layer);
    }
    // A coarse test for bodies: one matching layer among its colliders is enough. ColliderPasses
    // checks the collider that was actually hit.
    return (s->layerBits & static_cast<uint32_t>(mask)) != 0;
}

bool ColliderPasses(const ColliderRecord* c, int mask, bool triggers) {
    return c && (triggers || !c->trigger) && MaskHas(mask, c->layer);
}

void FillHit(RaycastHit& hit, const ColliderRecord& c, const btVector3& point,
             const btVector3& normal, btScalar distance) {
    hit.point = FromBt(point);
    // A zero normal is passed on as it is, since normalising it would divide by zero.
    hit.normal = FromBt(normal.length2() > 0 ? normal.normalized() : normal);
    hit.distance = distance;
    hit.collider = c.collider;
    hit.rigidbody = c.body ? c.body->rb : nullptr;
    // For a collider on a body this is the body's transform, even if the collider sits on a child.
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : c.collider->transform();
}

// Collects ray hits in two ways. For the nearest hit, each accepted one lowers the closest
// fraction, so Bullet disregards whatever lies beyond; with all set, the fraction is left alone
// and every accepted hit is stored.
struct RayQuery : btCollisionWorld::RayResultCallback {
    RayQuery(const PhysicsWorld& w, int m, bool t, bool a, btVector3 f, btVector3 to)
        : world(w), mask(m), triggers(t), all(a), from(f), to(to) {}
    const PhysicsWorld& world;
    int mask;
    bool triggers;
    bool all;
    btVector3 from, to;
    struct Found {
        ColliderRecord* collider;
        btScalar fraction;
        btVector3 normal;
    };
    std::vector<Found> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                            triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For compounds Bullet reports the child index in this field; -1 suits bodies with a
        // single shape and colliders with their own object.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* c = world.ColliderAt(r.m_collisionObject, child);
        // Returning the fraction unchanged ignores this hit and lets the ray go on, for instance
        // past a child on a masked layer.
        if (!ColliderPasses(c, mask, triggers)) return m_closestHitFraction;
        const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() *
                                                r.m_hitNormalLocal;
        // A ray from inside a shape reports it at the origin with no usable normal.
        if (r.m_hitFraction <= 0 && n.length2() < 1e-8f) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        if (all) {
            found.push_back({c, r.m_hitFraction, n});
            return m_closestHitFraction;
        }
        // Replaces the earlier hit, which was farther away.
        found.assign(1, {c, r.m_hitFraction, n});
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

struct SweepQuery : btCollisionWorld::ConvexResultCallback {
    SweepQuery(const PhysicsWorld& w, int m, bool t) : world(w), mask(m), triggers(t) {}
    const PhysicsWorld& world;
    int mask;
    bool triggers;
    ColliderRecord* hit = nullptr;
    btVector3 point{0, 0, 0}, normal{0, 0, 0};
    btScalar fraction = 1;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                            triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* c = world.ColliderAt(r.m_hitCollisionObject, child);
        if (!ColliderPasses(c, mask, triggers)) return m_closestHitFraction;
        if (r.m_hitFraction <= 0) return m_closestHitFraction;  // overlapping at the start
        hit = c;
        fraction = r.m_hitFraction;
        // From here on Bullet passes over contacts beyond this one, so the last accepted hit is
        // the nearest.
        m_closestHitFraction = r.m_hitFraction;
        point = r.m_hitPointLocal;
        normal = normalInWorld
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

struct OverlapQuery : btCollisionWorld::ContactResultCallback {
    OverlapQuery(const PhysicsWorld& w, const btCollisionObject* s, int m, bool t)
        : world(w), self(s), mask(m), triggers(t) {}
    const PhysicsWorld& world;
    const btCollisionObject* self;
    int mask;
    bool triggers;
    std::vector<ColliderRecord*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                            triggers);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Bullet may put the probe on either side, so the found collider and its index are taken
        // from the other one.
        const bool first = w0->getCollisionObject() == self;
        const btCollisionObjectWrapper* other = first ? w1 : w0;
        // The shape usually names its collider directly, even inside a compound; the index is the
        // fallback.
        auto* c = const_cast<ColliderRecord*>(ShapeOwner(other->getCollisionShape()));
        if (!c) c = world.ColliderAt(other->getCollisionObject(), first ? i1 : i0);
        // Called per contact point, so one collider can be added several times; OverlapSphere
        // removes the repeats.
        if (ColliderPasses(c, mask, triggers)) found.push_back(c);
        return 0;
    }
};

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction q, RaycastHit* hit) {
    // Applies transform and component changes made since the last step, so the query sees the
    // scene as it is now.
    Sync();
    const Vector3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused as well. A zero direction
    // has no ray to follow.
    if (!dynamics_ || !(maxDistance > 0) || dir.sqrMagnitude() == 0) return false;
    const btScalar length = std::min<btScalar>(maxDistance, kMaxRayLength);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayQuery query(*this, layerMask, HitTriggers(q), false, from, to);
    dynamics_->rayTest(from, to, query);
    if (query.found.empty()) return false;
    if (hit) {
        const auto& f = query.found[0];
        // Bullet measures along the ray from 0 to 1: fraction 0.25 of a 20 unit ray is a distance
        // of 5.
        FillHit(*hit, *f.collider, from.lerp(to, f.fraction), f.normal, f.fraction * length);
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction q) {
    Sync();
    std::vector<RaycastHit> hits;
    const Vector3 dir = direction.normalized();
    if (!dynamics_ || !(maxDistance > 0) || dir.sqrMagnitude() == 0) return hits;
    const btScalar length = std::min<btScalar>(maxDistance, kMaxRayLength);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayQuery query(*this, layerMask, HitTriggers(q), true, from, to);
    dynamics_->rayTest(from, to, query);
    // Bullet reports hits in the order it visits objects, not by distance. Equal fractions keep
    // that order.
    std::stable_sort(
        query.found.begin(), query.found.end(),
        [](const RayQuery::Found& a, const RayQuery::Found& b) { return a.fraction < b.fraction; });
    for (const auto& f : query.found) {
        RaycastHit h;
        FillHit(h, *f.collider, from.lerp(to, f.fraction), f.normal, f.fraction * length);
        hits.push_back(h);
    }
    return hits;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction q, RaycastHit* hit) {
    Sync();
    const Vector3 dir = direction.normalized();
    if (!dynamics_ || !(maxDistance > 0) || !(radius > 0) || dir.sqrMagnitude() == 0) return false;
    const btScalar length = std::min<btScalar>(maxDistance, kMaxRayLength);
    btSphereShape sphere(radius);
    const btTransform from = Translation(ToBt(origin));
    const btTransform to = Translation(ToBt(origin + dir * length));
    SweepQuery query(*this, layerMask, HitTriggers(q));
    // The sphere moves without turning, so both transforms carry just a position.
    dynamics_->convexSweepTest(&sphere, from, to, query, 0);
    if (!query.hit) return false;
    if (hit) FillHit(*hit, *query.hit, query.point, query.normal, query.fraction * length);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                   QueryTriggerInteraction q) {
    Sync();
    std::vector<Collider*> out;
    if (!dynamics_ || !(radius > 0)) return out;
    btSphereShape sphere(radius);
    // The probe is not added to the world, so it forms no pairs and leaves the simulation
    // unchanged.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Translation(ToBt(position)));
    OverlapQuery query(*this, &probe, layerMask, HitTriggers(q));
    dynamics_->contactTest(&probe, query);
    // Brings the repeats of a collider together, which std::unique needs, and gives an order that
    // does not depend on memory addresses.
    std::sort(
        query.found.begin(), query.found.end(),
        [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
    query.found.erase(std::unique(query.found.begin(), query.found.end()), query.found.end());
    for (ColliderRecord* c : query.found) out.push_back(c->collider);
    return out;
}

}  // namespace Engine::PhysicsDetail
