#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMesh.h"

namespace Engine {

// The convex hull of a mesh's points. Without a usable mesh (fewer than four points not in
// one plane) the collider takes no part in the simulation.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const PhysicsMesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const PhysicsMesh> mesh) {
        mesh_ = std::move(mesh);
        GeometryChanged();
    }

    ColliderGeometry Geometry() const override {
        ColliderGeometry g;
        g.kind = ColliderGeometry::Kind::ConvexMesh;
        g.mesh = mesh_;
        return g;
    }

private:
    std::shared_ptr<const PhysicsMesh> mesh_;
};

}  // namespace Engine
