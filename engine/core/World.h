#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {

// The set of live objects and the frame loop's bookkeeping: creation order, pending Start
// calls, deferred destruction and the build scopes that hold Awake back until a scene or
// template is complete.
class World {
public:
    // Objects in creation order (destroyed ones removed at the end of the frame).
    static const std::vector<std::unique_ptr<GameObject>>& objects();

    template <class T>
    static T* FindFirstObjectByType(bool includeInactive = false) {
        for (const auto& [c, t] : CandidatesOf<T>())
            if (Found(c, includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsByType(bool includeInactive = false) {
        std::vector<T*> out;
        for (const auto& [c, t] : CandidatesOf<T>())
            if (Found(c, includeInactive)) out.push_back(t);
        return out;
    }

    // Awake/OnEnable of everything created inside a build scope run when the outermost
    // scope closes, in creation order, so designer values set after AddComponent are in
    // place when Awake reads them.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    static bool InBuildScope();

    static void Destroy(Object* object, float delay);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

    // Frame-loop steps, called by the player loop.
    static void RunPendingStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void ProcessDestroys();
    // Destroys every object of the scene (not those kept across loads).
    static void DestroySceneObjects();
    static void DestroyAll();

    static void BroadcastFocus(bool focused);
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    static int activeSceneId();
    static void SetActiveSceneId(int id);

    // Internals used by GameObject and Component.
    static void Register(std::unique_ptr<GameObject> go);
    static void OnComponentAdded(Component* c);
    static void ActivateComponent(Component* c);    // Awake (once) and OnEnable if due
    static void DeactivateComponent(Component* c);  // OnDisable if OnEnable ran
    static void PropagateActive(GameObject* go);
    // The type indices behind the searches by type.
    struct TypeIndexBase {
        virtual ~TypeIndexBase() = default;
        virtual void Added(Component* c, bool onNewestObject) = 0;
        virtual void Removed(const Component* c) = 0;
    };
    static void RegisterIndex(TypeIndexBase* index);
    static void NotifyAdded(Component* c);
    static void NotifyRemoved(const GameObject* go);

private:
    static void ProcessDestroysNoTimers();
    // The frame passes walk only the components that can act in them: started, enabled and
    // alive, in creation order. They join when they become so and leave when they stop.
    static void JoinPasses(Component* c);
    static void LeavePasses(Component* c);
    template <void (Component::*Method)()>
    static void RunPass(int index, unsigned char idleBit);

    // Every component castable to T, in object creation then component order, whatever its
    // state. Kept up to date as components come and go (a component added to an object
    // that is not the newest makes the list be built again at its next use), so a search
    // costs the matches rather than a cast of every component of the world.
    template <class T>
    struct TypeIndex final : TypeIndexBase {
        std::vector<std::pair<const Component*, T*>> items;
        bool stale = true;
        void Added(Component* c, bool onNewestObject) override {
            if (stale) return;
            if (auto* t = dynamic_cast<T*>(c)) {
                if (onNewestObject)
                    items.emplace_back(c, t);
                else
                    stale = true;
            }
        }
        void Removed(const Component* c) override {
            if (stale) return;
            for (auto it = items.begin(); it != items.end(); ++it)
                if (it->first == c) {
                    items.erase(it);
                    return;
                }
        }
    };

    template <class T>
    static const std::vector<std::pair<const Component*, T*>>& CandidatesOf() {
        static TypeIndex<T>* index = [] {
            auto* created = new TypeIndex<T>();  // lives for the process, as the world does
            RegisterIndex(created);
            return created;
        }();
        if (index->stale) {
            index->items.clear();
            for (const auto& go : objects())
                for (const auto& c : go->components_)
                    if (auto* t = dynamic_cast<T*>(c.get())) index->items.emplace_back(c.get(), t);
            index->stale = false;
        }
        return index->items;
    }
    static bool Found(const Component* c, bool includeInactive) {
        const GameObject* go = c->gameObject_;
        if (go->destroying_ || !go->IsAlive()) return false;
        if (!includeInactive && !go->activeInHierarchy()) return false;
        return !c->destroying_;
    }
};

}  // namespace Engine
