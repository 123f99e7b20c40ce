#include "vendor/android-plugins/DeviceToolsPlugins.h"

#include "engine/android/JavaRuntime.h"
#include "engine/android/MachineFacts.h"
#include "vendor/android-plugins/PluginSettings.h"

namespace Vendor::AndroidPlugins {

using Engine::Android::JavaArgs;
using Engine::Android::JavaClassDefinition;
using Engine::Android::JavaRuntime;
using Engine::Android::JavaValue;

void DeviceToolsPlugins::Register() {
    JavaRuntime::RegisterClass(
        JavaClassDefinition(LocaleHelperClassName)
            .WithStaticMethod("getCurrentLocaleString", [](const JavaArgs& a) {
                a.Expect(0);
                const auto locale = Engine::Android::MachineFacts::Locale();
                return JavaValue(locale.country.empty() ? locale.language
                                                        : locale.language + "_" + locale.country);
            }));

    JavaRuntime::RegisterClass(
        JavaClassDefinition(InstallStoreClassName).WithStaticMethod("get", [](const JavaArgs& a) {
            a.Expect(2);
            a.NullableString(0);
            auto noSource = a.NullableString(1);
            auto installer = PluginSettings::Installer();
            if (installer && !installer->empty()) return JavaValue(*installer);
            return JavaValue(noSource);
        }));
}

}  // namespace Vendor::AndroidPlugins
