#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Zantry::QUAV::Internal {

// Runs queued actions on the main thread once a frame, so callbacks arriving on the
// plug-in's threads reach engine and host state safely. The component sits on a hidden
// object kept across loads; the queue is static, so it outlives the component and actions
// queued before the first InitializeIfNeeded wait for it. An empty queue costs the frame
// one atomic read and no lock.
class QuavEngineThreadExecutor final : public Engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* ExecutorName = "QuavEngineThreadExecutor";

    // Creates the executor when none is alive and the engine is playing. Main thread only.
    static void InitializeIfNeeded();
    // True when a main thread was recorded and this is it.
    static bool IsMainThread();
    // Runs now on the main thread, otherwise queues.
    static void Execute(Action action);
    // Always queues; the action runs at the next per-frame step. Null is ignored.
    static void ExecuteOnUpdate(Action action);

    // Creation hook: records the main thread and keeps the object across loads.
    void Awake() override;
    // The per-frame step: drains what was queued before it started.
    void Update() override;
    void OnDisable() override;

private:
    static void Enqueue(Action action);
    static void SafeInvoke(const Action& action);
};

}  // namespace Zantry::QUAV::Internal
