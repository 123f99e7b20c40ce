/*
 * Adds MainThreadContext::Drain to the Initialization phase under a name that
 * PlayerLoop::HasSystem can look up.
 */
#include "engine/sys/SysHooks.h"

#include "engine/core/PlayerLoop.h"
#include "engine/sys/MainThreadContext.h"

namespace Engine {

void RegisterSysHooks() {
    PlayerLoop::AddSystem(LoopPhase::Initialization, "MainThreadContext",
                          [] { MainThreadContext::Drain(); });
}

}  // namespace Engine
