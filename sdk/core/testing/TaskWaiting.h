#pragma once

#include <chrono>

#include "engine/sys/MainThreadContext.h"
#include "engine/sys/Task.h"

namespace Zantry::Moxel::Core::Testing {

// Waits for a task while running the main thread's queue, since a coroutine that awaits on
// the main thread resumes there. False when the task is still running after the limit.
inline bool WaitPumping(const ::Engine::TaskBase& task,
                        std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
        if (::Engine::MainThreadContext::IsMainThread()) ::Engine::MainThreadContext::Drain();
        task.Wait(std::chrono::milliseconds(1));
    }
    if (::Engine::MainThreadContext::IsMainThread()) ::Engine::MainThreadContext::Drain();
    return task.IsCompleted();
}

}  // namespace Zantry::Moxel::Core::Testing
