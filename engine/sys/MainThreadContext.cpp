/*
 * Keeps a process-wide queue of actions that any thread may fill and the main thread empties.
 * Drain moves the whole queue out under the mutex and runs it unlocked. An action can therefore
 * call Post without deadlock, and what it posts lands in the next batch.
 */
#include "engine/sys/MainThreadContext.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace Engine {

namespace {
struct ContextState {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
};
ContextState& C() {
    // Never destroyed: worker threads may still post while the process exits.
    static ContextState* state = new ContextState();
    return *state;
}
}  // namespace

void MainThreadContext::Post(std::function<void()> action) {
    // An empty std::function would throw bad_function_call when drained, so it is ignored here.
    if (!action) return;
    std::lock_guard<std::mutex> lock(C().mutex);
    C().queue.push_back(std::move(action));
}

void MainThreadContext::Drain() {
    if (!IsMainThread()) {
        Debug::LogError("MainThreadContext::Drain called off the main thread");
        return;
    }
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard<std::mutex> lock(C().mutex);
        actions.swap(C().queue);
    }
    for (auto& action : actions) {
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogError("A main-thread action ended with an unknown exception");
        }
    }
}

bool MainThreadContext::IsMainThread() {
    return Application::IsMainThread();
}

size_t MainThreadContext::PendingCount() {
    std::lock_guard<std::mutex> lock(C().mutex);
    return C().queue.size();
}

void MainThreadContext::Clear() {
    // Declared before the lock, so it is destroyed after the unlock: destructors of captured
    // objects may then post again without deadlock.
    std::vector<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(C().mutex);
    dropped.swap(C().queue);
}

}  // namespace Engine
