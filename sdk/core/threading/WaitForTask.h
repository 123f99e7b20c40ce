#pragma once

#include "engine/core/Routine.h"
#include "engine/sys/Task.h"

namespace Zantry::Moxel::Core::Threading {

// Keeps an engine routine waiting for a task: `co_await WaitForTask(task);`. It waits as a
// nested routine, checked once a frame, so a faulted task's exception is thrown inside the
// routine, which then ends with the exception logged by the engine.
class WaitForTask {
public:
    explicit WaitForTask(::Engine::TaskBase task) : task_(std::move(task)) {}
    operator ::Engine::Routine() const { return Wait(task_); }

    static ::Engine::Routine Wait(::Engine::TaskBase task);

private:
    ::Engine::TaskBase task_;
};

}  // namespace Zantry::Moxel::Core::Threading
