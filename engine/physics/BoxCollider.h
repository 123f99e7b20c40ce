/*
 * Stores a box's centre and size and describes them as a ColliderGeometry; each setter reports the
 * change through GeometryChanged.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) {
        center_ = value;
        GeometryChanged();
    }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 value) {
        size_ = value;
        GeometryChanged();
    }

    ColliderGeometry Geometry() const override {
        // Fields a box does not use, such as radius and height, keep their defaults.
        ColliderGeometry g;
        g.kind = ColliderGeometry::Kind::Box;
        g.center = center_;
        g.size = size_;
        return g;
    }

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace Engine
