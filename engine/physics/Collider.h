#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsMesh.h"

namespace Engine {

class Rigidbody;

namespace PhysicsDetail {
struct ColliderRecord;
class PhysicsWorld;
}  // namespace PhysicsDetail

// The shape a collider type describes, in its transform's unscaled local space; the
// simulation applies the transform's lossy scale.
struct ColliderGeometry {
    enum class Kind { Box, Sphere, Capsule, Cylinder, ConvexMesh };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size = Vector3::one();  // box
    float radius = 0.5f;            // sphere, capsule, cylinder
    float height = 2.0f;            // capsule (end to end), cylinder
    int direction = 1;              // axis of a capsule or cylinder: 0 x, 1 y, 2 z
    std::shared_ptr<const PhysicsMesh> mesh;
};

// Base of every collider. A collider belongs to the nearest Rigidbody on its own object or
// above it (several colliders below one body form one compound body); without one it is
// static. It takes part in the simulation while it is enabled and its object is active.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);

    // Null means the default material (friction 0.6, bounciness 0, averaged).
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);

    Rigidbody* attachedRigidbody() const;

    virtual ColliderGeometry Geometry() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Collider types call this when a value of their geometry changes.
    void GeometryChanged();

private:
    friend class PhysicsDetail::PhysicsWorld;
    bool isTrigger_ = false;
    std::shared_ptr<PhysicMaterial> material_;
    PhysicsDetail::ColliderRecord* sim_ = nullptr;  // owned by the physics world
};

}  // namespace Engine
