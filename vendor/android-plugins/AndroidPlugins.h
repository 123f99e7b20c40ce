#pragma once

namespace Vendor {

// Registers the publisher's Android plug-in stand-ins with the bridge: the keychain, the
// network monitor, the locale helper, the install store, the memory usage and
// the rating dialog.
void RegisterAndroidPlugins();

}  // namespace Vendor
