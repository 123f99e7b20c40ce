#pragma once

namespace Engine {

// Hooks engine/sys into the frame loop: the main-thread context is drained in the
// Initialization phase of every frame. The app calls it once at start-up.
void RegisterSysHooks();

}  // namespace Engine
