#include "sdk/core/threading/WaitForTask.h"

#include "sdk/core/threading/TaskYieldHelper.h"

namespace Zantry::Moxel::Core::Threading {

::Engine::Routine WaitForTask::Wait(::Engine::TaskBase task) {
    while (TaskYieldHelper::KeepWaiting(task)) co_await ::Engine::NextFrame{};
}

}  // namespace Zantry::Moxel::Core::Threading
