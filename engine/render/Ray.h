#pragma once

#include "engine/core/Math.h"

namespace Engine {

// A half-line from an origin along a unit direction (camera picking, ray casts).
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
