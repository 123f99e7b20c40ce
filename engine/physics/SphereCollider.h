/*
 * Holds a sphere's centre and radius and packs them into a ColliderGeometry on request; both
 * setters report their change through GeometryChanged.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// The radius scales with the largest axis of the transform's scale.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) {
        center_ = value;
        // Called after the store, so code that asks for Geometry() from here gets the new centre.
        GeometryChanged();
    }
    float radius() const { return radius_; }
    void SetRadius(float value) {
        radius_ = value;
        GeometryChanged();
    }

    ColliderGeometry Geometry() const override {
        ColliderGeometry g;
        g.kind = ColliderGeometry::Kind::Sphere;
        g.center = center_;
        g.radius = radius_;
        return g;
    }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace Engine
