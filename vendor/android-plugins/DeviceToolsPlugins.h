#pragma once

namespace Vendor::AndroidPlugins {

// The publisher's small device-tools plug-ins:
// - io.zantry.tools.deviceutils.LocaleHelper.getCurrentLocaleString(): the default
//   locale as "language_COUNTRY" ("en_US"; just the language when there is no country);
// - io.zantry.tools.installstore.InstallStore.get(notFound, noSource): the installing
//   store's package name, or noSource when the app was not installed from a store.
class DeviceToolsPlugins {
public:
    static constexpr const char* LocaleHelperClassName = "io.zantry.tools.deviceutils.LocaleHelper";
    static constexpr const char* InstallStoreClassName =
        "io.zantry.tools.installstore.InstallStore";

    static void Register();
};

}  // namespace Vendor::AndroidPlugins
