#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Engine {

// A template (prefab) reference as a designer field: the registered template's name.
struct Template {
    std::string name;
    bool IsSet() const { return !name.empty(); }
    bool operator==(const Template&) const = default;
};

// Templates are builder functions registered by name that create one root object (with
// children) and set its components' designer values. Instantiation runs the builder in a
// build scope, places the root, then Awake runs.
class Templates {
public:
    using Builder = std::function<GameObject*()>;
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static void Clear();

    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    static GameObject* Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // A copy of a live object and its children. Components are copied with their copy
    // constructors; references they hold still point where the original's did. Under a
    // parent the copy keeps the original's local position, rotation and scale; without one
    // it takes the original's world position and rotation.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, Vector3 position,
                                   Quaternion rotation, Transform* parent = nullptr);

private:
    static GameObject* CloneTree(const GameObject* src, Transform* parent);
};

inline GameObject* Instantiate(const Template& t, Transform* parent = nullptr) {
    return Templates::Instantiate(t.name, parent);
}
inline GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    return Templates::Instantiate(t.name, position, rotation, parent);
}
inline GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    return Templates::Instantiate(original, position, rotation, parent);
}

}  // namespace Engine
