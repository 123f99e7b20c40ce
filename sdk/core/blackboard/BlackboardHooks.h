#pragma once

namespace Zantry::Moxel::Common {

// Registers the Blackboard's load-time hook: after code load it keeps the persistent data
// folder, read on the main thread. The app calls it once, before the player boots.
void RegisterBlackboardHooks();

}  // namespace Zantry::Moxel::Common
