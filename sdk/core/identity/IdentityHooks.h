#pragma once

namespace Zantry::Identity {

// Registers the identity package's load-time hooks: at subsystem registration (static state
// cleared, main thread captured, a first try to register) and before the splash screen (a
// second try, for when the registry did not exist yet). Also makes the generated sign-in
// provider list reachable by name. The app calls it once, before the player boots.
void RegisterIdentityHooks();

}  // namespace Zantry::Identity
