#pragma once

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// The screens read their authored parts by child index, as the layouts are laid out: the
// object at `path` below `root` (child path[0], then its child path[1], ...), or null when
// some step is missing.
inline Engine::GameObject* ChildAt(const Engine::GameObject* root,
                                   std::initializer_list<int> path) {
    Engine::Transform* t = root ? root->transform() : nullptr;
    for (int index : path) {
        if (!t) return nullptr;
        t = t->GetChild(index);
    }
    return t ? t->gameObject() : nullptr;
}

template <class C>
C* ChildComponent(const Engine::GameObject* root, std::initializer_list<int> path) {
    Engine::GameObject* go = ChildAt(root, path);
    return go ? go->GetComponent<C>() : nullptr;
}

inline void SetChildActive(const Engine::GameObject* root, std::initializer_list<int> path,
                           bool active) {
    if (Engine::GameObject* go = ChildAt(root, path)) go->SetActive(active);
}
