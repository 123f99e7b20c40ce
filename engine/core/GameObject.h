/*
 * Gives a scene object its component list and the typed searches over it: on the object itself,
 * down through its children and up through its parents. The searches match with dynamic_cast, so
 * asking for a base type finds derived components, and components being destroyed are passed over.
 * AddComponent builds the component, notes how to copy it and hands ownership to Attach. The
 * Component templates at the end forward to the owning object and need its complete type, so they
 * are defined here.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Engine {

// An object of the scene: a name, tag, layer, active flag, a transform and components.
// Game objects are owned by the world; create them with GameObject::Create and remove
// them with Object::Destroy.
class GameObject : public Object {
public:
    static GameObject* Create(const std::string& name = "GameObject");
    ~GameObject() override;

    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }
    // Objects kept across scene loads report true.
    bool isKeptAcrossLoads() const { return sceneId_ < 0; }
    int sceneId() const { return sceneId_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const {
        // The transform is answered from its own pointer, without a search or a test for
        // destruction.
        if constexpr (std::is_same_v<T, Transform>) return transform_;
        // With several matches the earliest in the list wins.
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        // out is overwritten on failure too, with null.
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Tested again at each level, so an inactive object hides its whole subtree, children with
        // their own flag set included.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        // Starts with this object. An inactive ancestor is skipped but the climb goes on, unlike
        // the downward search, which gives up the whole branch.
        for (Transform* t = transform_; t; t = t->parent()) {
            GameObject* go = t->gameObject();
            if (!includeInactive && !go->activeInHierarchy_) continue;
            if (auto* c = go->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Transform* t = transform_; t; t = t->parent()) {
            GameObject* go = t->gameObject();
            if (!includeInactive && !go->activeInHierarchy_) continue;
            auto here = go->GetComponents<T>();
            out.insert(out.end(), here.begin(), here.end());
        }
        return out;
    }

    std::vector<Component*> GetAllComponents() const;

    // First active object with this name (a path "a/b" looks below a root of that name).
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class World;
    friend class Transform;
    friend class Templates;
    // Private, so outside code has to go through Create and cannot put a game object on the stack.
    GameObject();

    // One vector is passed through the whole recursion, so results come parents first, then each
    // child's branch in turn.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        auto here = GetComponents<T>();
        out.insert(out.end(), here.begin(), here.end());
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component, Component::Cloner cloner);

    Transform* transform_ = nullptr;
    // Owns the components; the raw pointers handed out by the searches and by AddComponent are
    // valid only as long as the entry here.
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    // Negative for objects kept across scene loads.
    int sceneId_ = 0;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every game object has its transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move below empties the unique_ptr.
    T* raw = component.get();
    Component::Cloner cloner = nullptr;
    // T is fixed in the lambda's code, so its static_cast is right only for a component created by
    // this same instantiation. A type that cannot be copied keeps a null cloner, which code that
    // clones has to expect.
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    Attach(std::move(component), cloner);
    return raw;
}

template <class T>
T* Component::GetComponent() const {
    // A component without a game object finds nothing instead of failing; the forwards below
    // likewise answer null or an empty vector.
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
bool Component::TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive)
                       : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace Engine
