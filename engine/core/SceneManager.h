#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

struct Scene {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool isLoaded = false;
    bool IsValid() const { return buildIndex >= 0; }
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A load in progress. Done on a later frame than the request.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.9f; }
    bool allowSceneActivation = true;
    bool KeepWaiting() const { return !done_; }
    // Raised once when done; check isDone() before subscribing late.
    Event<AsyncOperation*> completed;

private:
    friend class SceneManager;
    bool done_ = false;
};

// One scene at a time, built by a registered builder function. Loading destroys every
// object not kept across loads, then builds the new scene in a build scope.
class SceneManager {
public:
    using Builder = std::function<void()>;

    // Build index = registration order.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static int sceneCountInBuildSettings();

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Also completes on the next frame, like the usual engine.
    static void LoadScene(const std::string& name) { LoadSceneAsync(name); }
    static void LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }

    static Scene GetActiveScene();

    // After the new scene's objects were created and awoken.
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();

    // Frame loop: completes a load requested in an earlier frame.
    static void ProcessPendingLoad();
    // Loads at once (start-up's first scene and tests).
    static void LoadSceneNow(const std::string& name);
    static void Reset();
};

}  // namespace Engine
