#pragma once

#include "engine/sys/Task.h"

namespace Zantry::Moxel::Core::Threading {

class TaskYieldHelper {
public:
    // True while the task runs; throws the task's exception once it has faulted.
    static bool KeepWaiting(const ::Engine::TaskBase& task) {
        if (task.IsFaulted()) std::rethrow_exception(task.Exception());
        return task.IsValid() && !task.IsCompleted();
    }
};

}  // namespace Zantry::Moxel::Core::Threading
