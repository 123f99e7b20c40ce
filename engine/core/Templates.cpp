/*
 * Makes object trees, either by running the builder registered under a name or by copying a live
 * tree. Both ways add "(Clone)" to the root's name, and the overloads taking a position call the
 * plain ones and then move the root. Build scopes hold back Awake until the tree is complete and
 * placed.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
std::map<std::string, Templates::Builder>& Registry() {
    static std::map<std::string, Templates::Builder> r;
    return r;
}
}  // namespace

// Copies one object, then calls itself for each child with the new object as parent. It opens no
// build scope itself and relies on the caller's, so that Awake waits for the whole tree.
GameObject* Templates::CloneTree(const GameObject* src, Transform* parent) {
    GameObject* dst = GameObject::Create(src->name);
    dst->tag = src->tag;
    dst->layer = src->layer;
    dst->hideFlags = src->hideFlags;
    Transform* st = src->transform();
    Transform* dt = dst->transform();
    if (parent) dt->SetParent(parent, false);
    // Set after parenting, so the values are relative to the new parent.
    dt->SetLocalPosition(st->localPosition());
    dt->SetLocalRotation(st->localRotation());
    dt->SetLocalScale(st->localScale());
    for (Component* c : src->GetAllComponents()) {
        // Components that aren't behaviours are passed over without a warning.
        if (!c->IsBehaviour()) continue;
        auto cloner = c->cloner_;
        if (!cloner) {
            Debug::LogWarning("Instantiate: a component of '" + src->name +
                              "' can't be copied and was left out");
            continue;
        }
        // The cloner is handed on, so the copy can itself be copied.
        dst->Attach(cloner(*c), cloner);
    }
    for (Transform* child : st->children()) CloneTree(child->gameObject(), dt);
    // Switched off last, once its components and children are attached.
    if (!src->activeSelf()) dst->SetActive(false);
    return dst;
}

void Templates::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    Registry()[name] = std::move(builder);
}
bool Templates::Has(const std::string& name) {
    return Registry().count(name) > 0;
}
void Templates::Clear() {
    Registry().clear();
}

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Debug::LogError("The template '" + name + "' is not registered");
        return nullptr;
    }
    World::BuildScope scope;
    GameObject* root = it->second();
    if (!root) return nullptr;
    root->name = root->name + "(Clone)";
    if (parent) root->transform()->SetParent(parent, false);
    return root;
}

GameObject* Templates::Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                   Transform* parent) {
    // This scope outlasts the one in the inner call, so Awake sees the final position and not the
    // builder's.
    World::BuildScope scope;
    GameObject* root = Instantiate(name, parent);
    if (!root) return nullptr;
    root->transform()->SetPositionAndRotation(position, rotation);
    return root;
}

GameObject* Templates::Instantiate(const GameObject* original, Transform* parent) {
    if (!original || !original->IsAlive()) {
        Debug::LogError("Instantiate: the object to copy is null or destroyed");
        return nullptr;
    }
    World::BuildScope scope;
    GameObject* root = CloneTree(original, nullptr);
    // Only the root is renamed. Copying "Row(Clone)" gives "Row(Clone)(Clone)".
    root->name = original->name + "(Clone)";
    Transform* t = root->transform();
    if (parent) {
        // Under a parent the copy keeps the original's local placement, as a row copied
        // into a list must: a world placement kept would carry the template's scale in.
        t->SetParent(parent, false);
        return root;
    }
    // CloneTree gave the root the original's local values, which would be wrong without its
    // parent. An original at local x 1 under an unscaled, unrotated parent at x 10 gives a copy at
    // 11. The scale stays the original's local one.
    t->SetPosition(original->transform()->position());
    t->SetRotation(original->transform()->rotation());
    return root;
}

GameObject* Templates::Instantiate(const GameObject* original, Vector3 position,
                                   Quaternion rotation, Transform* parent) {
    World::BuildScope scope;
    GameObject* root = Instantiate(original, parent);
    if (!root) return nullptr;
    root->transform()->SetPositionAndRotation(position, rotation);
    return root;
}

}  // namespace Engine
