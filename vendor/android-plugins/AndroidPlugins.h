#pragma once

namespace Vendor {

// Registers the publisher's Android plug-in stand-ins with the bridge: the keychain, the
// network monitor, the locale helper and the install store.
void RegisterAndroidPlugins();

}  // namespace Vendor
