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

    // Bumped whenever a component or object is added or removed (not on activation).
    static uint64_t componentsGeneration();

private:
    static void ProcessDestroysNoTimers();

    // Every component castable to T, in object creation then component order, whatever its
    // state; rebuilt only when the set of components changed, so a per-frame search costs
    // the matches rather than a cast of every component of the world.
    template <class T>
    static const std::vector<std::pair<const Component*, T*>>& CandidatesOf() {
        static auto* index = new std::pair<uint64_t, std::vector<std::pair<const Component*, T*>>>(
            ~uint64_t{0}, {});
        if (index->first != componentsGeneration()) {
            index->second.clear();
            for (const auto& go : objects())
                for (const auto& c : go->components_)
                    if (auto* t = dynamic_cast<T*>(c.get())) index->second.emplace_back(c.get(), t);
            index->first = componentsGeneration();
        }
        return index->second;
    }
    static bool Found(const Component* c, bool includeInactive) {
        const GameObject* go = c->gameObject_;
        if (go->destroying_ || !go->IsAlive()) return false;
        if (!includeInactive && !go->activeInHierarchy()) return false;
        return !c->destroying_;
    }
};

}  // namespace Engine
