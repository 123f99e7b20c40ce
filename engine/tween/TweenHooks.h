#pragma once

namespace Engine {

// Installs the per-frame tween update (after the components' Update and the routines) and
// drops every tween left from before. Called by the app and by tests.
void RegisterTweenHooks();

}  // namespace Engine
