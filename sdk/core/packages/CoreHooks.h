#pragma once

namespace Zantry::Moxel::Core {

// Registers the SDK core's load-time hooks with the engine: the bootstrap at subsystem
// registration, the core package before the splash screen and the packages'
// initialisation before the first scene. The app calls it once, before the player boots.
void RegisterCoreHooks();

}  // namespace Zantry::Moxel::Core
