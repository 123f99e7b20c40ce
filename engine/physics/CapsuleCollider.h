/*
 * Describes a capsule to the simulation by centre, radius, height and axis, with each setter
 * reporting its change through GeometryChanged.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule along one local axis; height is end to end, caps included.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) {
        center_ = value;
        GeometryChanged();
    }
    float radius() const { return radius_; }
    void SetRadius(float value) {
        radius_ = value;
        GeometryChanged();
    }
    float height() const { return height_; }
    void SetHeight(float value) {
        height_ = value;
        GeometryChanged();
    }
    // 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void SetDirection(int value) {
        // Values outside 0 to 2 fall back to the y axis: -1 and 3 both become 1.
        direction_ = value < 0 || value > 2 ? 1 : value;
        GeometryChanged();
    }

    ColliderGeometry Geometry() const override {
        ColliderGeometry g;
        g.kind = ColliderGeometry::Kind::Capsule;
        g.center = center_;
        g.radius = radius_;
        g.height = height_;
        g.direction = direction_;
        return g;
    }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    // With a radius of 0.5 the two caps take 1.0 of this, leaving a straight part of 1.0.
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Engine
