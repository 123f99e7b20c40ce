#pragma once

namespace Engine {

// Installs the per-frame input update (start of the frame, before Start and the fixed
// steps) and starts from a clean input state. Called by the app and by tests.
void RegisterInputHooks();

}  // namespace Engine
