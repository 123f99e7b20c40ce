#pragma once

namespace Zantry::Moxel {
class ZantrySettings;
}

namespace App {

// The binding slots the app fills itself: what the SDK's lower modules read of the ones above
// them (remote configuration, the facade's version), and the deployment's service addresses
// copied from the SDK settings. Called at load time, after the remote-configuration client
// registered its hook and before the SDK host starts; the host fills the rest of the slots
// when it starts (DefaultZantryMoxelHostServices::BindModules).
void BindServices();

// Copies every outside service address (and the gateway's key) from the settings into the
// modules that use them. Empty fields stay empty: those services are then not reached.
void ApplyServiceAddresses(const Zantry::Moxel::ZantrySettings* settings);

}  // namespace App
