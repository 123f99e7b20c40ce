/*
 * Forwards the static settings and queries to the one process-wide PhysicsWorld, which Get creates
 * on first use. RegisterPhysicsHooks ties the same world to the player loop: FixedUpdate steps it,
 * and PreUpdate then places bodies between their last two step poses. The hooks fetch the world
 * through Existing, so registering them does not create one.
 */
#include "engine/physics/Physics.h"

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using PhysicsDetail::PhysicsWorld;

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics::SetGravity(Vector3 value) {
    PhysicsWorld::Get().SetGravity(value);
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    PhysicsWorld::Get().queriesHitTriggers = value;
}

// The world stores whether two layers collide, hence the negation. It drops layer numbers outside
// 0 to 31.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().SetLayerCollision(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Such a pair cannot be stored by SetLayerCollision, so it is reported as not ignored.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, queryTriggers,
                                       nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggers) {
    // The world fills the hit just on success, so without this reset a miss would leave the
    // caller's previous hit in place.
    hitInfo = RaycastHit{};
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, queryTriggers,
                                       &hitInfo);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction queryTriggers) {
    return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, queryTriggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction queryTriggers) {
    hitInfo = RaycastHit{};
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, layerMask,
                                          queryTriggers, &hitInfo);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction queryTriggers) {
    return PhysicsWorld::Get().OverlapSphere(position, radius, layerMask, queryTriggers);
}

void RegisterPhysicsHooks() {
    PlayerLoop::AddSystem(LoopPhase::FixedUpdate, "Physics", [] {
        // Existing is null before first use and after static teardown, so a late tick neither
        // creates a world nor touches a destroyed one.
        if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Step(Time::fixedDeltaTime());
    });
    // Before Update, so that game code and the cameras that follow a body see its drawn pose.
    PlayerLoop::AddSystem(LoopPhase::PreUpdate, "PhysicsInterpolation", [] {
        // A fraction of 0 shows the pose before the last step, 1 the pose after it; Interpolate
        // clamps values outside that range.
        if (PhysicsWorld* w = PhysicsWorld::Existing())
            w->Interpolate(PlayerLoop::fixedStepFraction());
    });
}

}  // namespace Engine
