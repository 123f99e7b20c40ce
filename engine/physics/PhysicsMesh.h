#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// Geometry a MeshCollider is built from, in the collider's local space. Only the points
// matter: the collider is their convex hull.
struct PhysicsMesh {
    std::vector<Vector3> vertices;
};

}  // namespace Engine
