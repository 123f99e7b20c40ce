#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// World settings and queries. Layers are the game objects' layers (names in LayerMask); a
// mask has bit n set for layer n. Queries see transforms as they are at the call.
// The settings belong to the process and outlive scenes and test worlds.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;

    // Default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(Vector3 value);
    // Default true.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // The layer collision matrix: every pair collides until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // A ray starting inside a collider does not hit that collider.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    // The first collider a sphere moved along the ray touches; colliders the sphere already
    // overlaps at the origin are not reported.
    static bool SphereCast(
        Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo,
        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, each once, in a fixed order.
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
};

// Adds the simulation step to the player loop's fixed update (after the components'
// FixedUpdate): it moves the bodies by Time::fixedDeltaTime, writes their poses to the
// transforms and then raises the collision and trigger callbacks. Safe to call again.
//
// Callbacks: a pair of colliders reports Enter when they start touching, Stay at each step
// while they touch and one of them is awake, Exit when they part; a collider that leaves the
// simulation (disabled, deactivated, destroyed) ends its pairs without Exit. Collision
// callbacks need a non-kinematic body on one side, trigger callbacks a body of any kind; each
// side's callback goes to every component of the collider's object and, when the collider sits
// below its body, of the body's object, enabled or not, while the object is active.
void RegisterPhysicsHooks();

}  // namespace Engine
