/*
 * Builds each built-in mesh on first request and gives later callers the same shared pointer, and
 * wraps such a mesh in an object that is ready to draw.
 */
#include "engine/render/Primitive.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

std::shared_ptr<Mesh> GetPrimitiveMesh(PrimitiveType type) {
    static std::map<PrimitiveType, std::shared_ptr<Mesh>> cache;
    // operator[] inserts a null pointer for a type not asked for before, so a null slot means "not
    // built yet". Holding a reference lets the switch below fill the cache in place.
    auto& slot = cache[type];
    if (slot) return slot;
    switch (type) {
        case PrimitiveType::Sphere:
            slot = Mesh::CreateSphere();
            break;
        case PrimitiveType::Capsule:
            slot = Mesh::CreateCapsule();
            break;
        case PrimitiveType::Cylinder:
            slot = Mesh::CreateCylinder();
            break;
        case PrimitiveType::Cube:
            slot = Mesh::CreateBox();
            break;
        case PrimitiveType::Plane:
            slot = Mesh::CreatePlane();
            break;
        case PrimitiveType::Quad:
            slot = Mesh::CreateQuad();
            break;
        case PrimitiveType::BowlingPin:
            slot = Mesh::CreateBowlingPin();
            break;
    }
    return slot;
}

GameObject* CreatePrimitive(PrimitiveType type, const std::string& name) {
    auto mesh = GetPrimitiveMesh(type);
    GameObject* go = GameObject::Create(name.empty() ? mesh->name : name);
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    // Each object gets a new material, so recolouring one primitive leaves the others alone. The
    // mesh is shared, so editing it would change every object that uses it.
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
    return go;
}

}  // namespace Engine
