#pragma once

#include <functional>
#include <optional>

#include "sdk/startup/remoteconfig/gate/RemoteConfigSettings.h"

namespace Zantry::Moxel {
class ZantrySettings;
}

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The client's part of the SDK settings asset (none without an asset).
std::optional<RemoteConfigSettings> RemoteConfigSettingsFrom(const ZantrySettings* settings);

// The SDK host's way into remote configuration at start-up.
class RemoteConfigGate {
public:
    // With remote configuration on in the settings, fetches under the UI time-out and calls
    // onDone exactly once, on the main thread: right after a fresh configuration was made
    // live, or at the time-out with the configuration loaded at load time. Without settings,
    // or with remote configuration off, onDone runs at once. Main thread.
    static void Run(const std::optional<RemoteConfigSettings>& settings,
                    std::function<void()> onDone);
};

// Binds the facade's configuration reads to the client: GetItem, GetItemOrDefault, GetItems,
// GetItemsOrDefaults and GetSubclassesItems read the live configuration (the normal reads
// through the read-before-init guard, which names the operation; the early reads without
// it), and IsZantryOrvelReady, the cohort name and the cohort ids and names answer from it.
// Only types registered in the engine's type registry are found.
void InstallZantryOrvelItemReader();

// Binds the facade's backend operations: the switch, the connection, the previous device
// id, sign-in and sign-out, and the sticky device id with its rotation.
void InstallBackendBindings();

// Registers the client's load-time hook: at subsystem registration it takes the settings
// from `settings` (when given), registers the client's record types, loads the local
// configuration, warms the HTTP stack up, installs the facade's item reader and becomes the
// SDK host's start-up gate. The app
// calls it once, after connecting the persistent store.
void RegisterRemoteConfigHooks(std::function<std::optional<RemoteConfigSettings>()> settings = {});

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
