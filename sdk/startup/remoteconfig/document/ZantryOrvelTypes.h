#pragma once

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Registers the client's own record types (the A/B and debug records and the client's
// configuration) in the engine's type registry. Safe to call again; the configuration
// manager calls it before its first document.
void RegisterZantryOrvelTypes();

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
