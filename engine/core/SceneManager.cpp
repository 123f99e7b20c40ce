/*
 * Keeps one active scene and replaces it by running another scene's registered builder.
 * Asynchronous requests only join a queue; on a later frame ProcessPendingLoad picks the newest
 * ready one and passes its index to Build, the step LoadSceneNow takes at once. The scene list,
 * active scene, queue and events share one state object without a lock, so requests and the frame
 * loop belong on one thread.
 */
#include "engine/core/SceneManager.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
struct Entry {
    std::string name;
    SceneManager::Builder builder;
};
struct Pending {
    int buildIndex;
    int requestFrame;
    std::shared_ptr<AsyncOperation> op;
};
struct SceneState {
    std::vector<Entry> scenes;
    Scene active;
    // Raised before use, so the first scene gets handle 2, while a default Scene has 0. Reset
    // leaves it alone, so later scenes don't reuse earlier handles.
    int nextHandle = 1;
    std::vector<Pending> pending;
    Event<Scene, LoadSceneMode> loaded;
    Event<Scene> unloaded;
};
SceneState& S() {
    static SceneState s;
    return s;
}

int IndexOf(const std::string& name) {
    for (size_t i = 0; i < S().scenes.size(); ++i)
        if (S().scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

void Build(int index) {
    SceneState& s = S();
    if (s.active.isLoaded) {
        // Handlers of sceneUnloaded get this copy after the old objects are destroyed;
        // GetActiveScene still returns the old scene while they run.
        Scene old = s.active;
        World::DestroySceneObjects();
        s.unloaded.InvokeGuarded(old);
    }
    Scene scene{s.scenes[index].name, index, ++s.nextHandle, false};
    World::SetActiveSceneId(scene.handle);
    s.active = scene;
    {
        // The scope closes before sceneLoaded is raised, so the new objects are awake by then. A
        // std::exception from the builder is logged and the scene still counts as loaded, with
        // whatever was built.
        World::BuildScope scope;
        try {
            s.scenes[index].builder();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    s.active.isLoaded = true;
    s.loaded.InvokeGuarded(s.active, LoadSceneMode::Single);
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    // A known name gets the new builder but keeps its index, so queued requests still mean the
    // same scene.
    int i = IndexOf(name);
    if (i >= 0)
        S().scenes[i].builder = std::move(builder);
    else
        S().scenes.push_back({name, std::move(builder)});
}

bool SceneManager::HasScene(const std::string& name) {
    return IndexOf(name) >= 0;
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(S().scenes.size());
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
    int i = IndexOf(name);
    if (i < 0) {
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    return LoadSceneAsync(i, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build settings");
        return nullptr;
    }
    if (mode == LoadSceneMode::Additive)
        Debug::LogWarning("Additive scene loads are not supported; loading as single");
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back({buildIndex, Time::frameCount(), op});
    return op;
}

Scene SceneManager::GetActiveScene() {
    return S().active;
}
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return S().loaded;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    return S().unloaded;
}

void SceneManager::ProcessPendingLoad() {
    SceneState& s = S();
    if (s.pending.empty()) return;
    const int frame = Time::frameCount();
    // Requests of an earlier frame; the last one wins, the others complete with it.
    std::vector<Pending> ready, later;
    // With scenes 0 and 2 requested on frame 5, both are ready on frame 6: only scene 2 is built,
    // then both operations are marked done. A request made on frame 6 stays queued.
    for (auto& p : s.pending) (p.requestFrame < frame ? ready : later).push_back(p);
    if (ready.empty()) return;
    // The queue is replaced before building, so a load requested by the builder or a handler waits
    // for a later frame.
    s.pending = std::move(later);
    Build(ready.back().buildIndex);
    for (auto& p : ready) {
        p.op->done_ = true;
        p.op->completed.InvokeGuarded(p.op.get());
    }
}

void SceneManager::LoadSceneNow(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) {
        Debug::LogError("Scene '" + name + "' is not registered");
        return;
    }
    Build(i);
}

void SceneManager::Reset() {
    SceneState& s = S();
    s.pending.clear();
    s.active = Scene{};
    s.loaded.Clear();
    s.unloaded.Clear();
}

}  // namespace Engine
