#pragma once

namespace Zantry::Moxel::Internal {

// Registers the log settings' load-time hook: after the first scene has loaded, the stored
// module mask and debug level are applied to the log categories. The app calls it once,
// before the player boots.
void RegisterLogSettingsHooks();

}  // namespace Zantry::Moxel::Internal
