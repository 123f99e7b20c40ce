#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

// The main thread's synchronisation context. Any thread may post; the frame loop drains
// the queue once a frame (RegisterSysHooks installs that), so posted actions always run on
// the main thread. Actions posted while a drain runs wait for the next frame.
class MainThreadContext {
public:
    static void Post(std::function<void()> action);
    // Runs the actions queued so far. Main thread only; a failing action is logged and
    // the rest still run.
    static void Drain();
    static bool IsMainThread();
    static size_t PendingCount();
    // Drops every queued action (tests and shutdown).
    static void Clear();
};

}  // namespace Engine
