#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/sys/Task.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/threading/WaitForTask.h"

namespace Zantry::Moxel::Core::Threading {

// Keeps an engine routine waiting until every task has completed; the first failure among
// them, in list order, is thrown inside the routine.
class WaitForTasks {
public:
    explicit WaitForTasks(const std::vector<::Engine::TaskBase>& tasks)
        : all_(::Engine::Tasks::WhenAll(tasks)) {}
    operator ::Engine::Routine() const { return WaitForTask::Wait(all_); }

private:
    ::Engine::TaskBase all_;
};

}  // namespace Zantry::Moxel::Core::Threading
