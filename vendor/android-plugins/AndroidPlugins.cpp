/*
 * Gathers the registration of the Android plug-in classes in one function, so that a single call
 * makes them available to the Java bridge.
 */
#include "vendor/android-plugins/AndroidPlugins.h"

#include "vendor/android-plugins/AppRaterDialog.h"
#include "vendor/android-plugins/DeviceToolsPlugins.h"
#include "vendor/android-plugins/KeychainPlugin.h"
#include "vendor/android-plugins/MemoryUsagePlugin.h"
#include "vendor/android-plugins/NetworkMonitor.h"
#include "vendor/android-plugins/QelEventExportSharePlugin.h"
#include "vendor/android-plugins/ThermalStatePlugin.h"

namespace Vendor {

// Each plug-in registers itself; a new one becomes reachable through this function once its call
// is added here.
void RegisterAndroidPlugins() {
    AndroidPlugins::KeychainPlugin::Register();
    AndroidPlugins::NetworkMonitor::Register();
    AndroidPlugins::DeviceToolsPlugins::Register();
    AndroidPlugins::MemoryUsagePlugin::Register();
    AndroidPlugins::ThermalStatePlugin::Register();
    AndroidPlugins::AppRaterDialog::Register();
    AndroidPlugins::QelEventExportSharePlugin::Register();
}

}  // namespace Vendor
