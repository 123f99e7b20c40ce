#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Zantry::Moxel::Internal::Utils {

// Hands work to the main thread. On the main thread Execute runs the action at once;
// anywhere else the action joins a queue that the hidden executor component drains once
// a frame. The queue lock is taken only to append and to swap the queue out, so no action
// ever runs under it. Actions queued before Initialize wait until the component exists.
class EngineThreadExecutor final : public ::Engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* kObjectName = "EngineThreadExecutor";

    // Creates the hidden component once (while the engine is playing) and records the
    // calling thread as the main thread; later calls change nothing.
    static void Initialize();
    static bool IsInitialized();
    static bool IsMainThread();
    static void Execute(Action action);
    // Always queues, also on the main thread: the action runs at the next drain.
    static void ExecuteInUpdate(Action action);
    // Execute inside a guard: an exception is logged and goes no further.
    static void SafeExecute(Action action);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    static void Drain();
};

}  // namespace Zantry::Moxel::Internal::Utils
