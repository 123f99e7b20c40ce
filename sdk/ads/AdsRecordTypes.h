#pragma once

namespace Zantry::Moxel::Internal::Ads {

// Registers the ads module's remote-configuration records with the engine's type registry
// under their full type names, so remote configuration can build them. The app calls it at
// subsystem registration.
void RegisterAdsRecordTypes();

}  // namespace Zantry::Moxel::Internal::Ads
