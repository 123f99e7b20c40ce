#pragma once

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
        for (const auto& go : objects()) {
            if (go->destroying_ || !go->IsAlive()) continue;
            if (!includeInactive && !go->activeInHierarchy()) continue;
            for (const auto& c : go->components_)
                if (!c->destroying_)
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsByType(bool includeInactive = false) {
        std::vector<T*> out;
        for (const auto& go : objects()) {
            if (go->destroying_ || !go->IsAlive()) continue;
            if (!includeInactive && !go->activeInHierarchy()) continue;
            for (const auto& c : go->components_)
                if (!c->destroying_)
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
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

private:
    static void ProcessDestroysNoTimers();
};

}  // namespace Engine
