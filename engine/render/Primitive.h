#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace Engine {

class GameObject;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad, BowlingPin };

// The shared built-in mesh of a primitive (built once), and an object that draws it with
// a new lit material. Colliders are physics' business.
std::shared_ptr<Mesh> GetPrimitiveMesh(PrimitiveType type);
GameObject* CreatePrimitive(PrimitiveType type, const std::string& name = "");

}  // namespace Engine
