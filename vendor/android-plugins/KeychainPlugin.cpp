#include "vendor/android-plugins/KeychainPlugin.h"

#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/android/JavaRuntime.h"
#include "vendor/android-plugins/PluginSettings.h"

namespace Vendor::AndroidPlugins {

using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;
using Engine::Android::SharedPreferencesFile;

namespace {
std::optional<std::string> Stored(const SharedPreferencesFile& store, const std::string& key) {
    auto v = store.Get(key);
    if (!v) return std::nullopt;
    if (auto s = std::get_if<std::string>(&*v)) return *s;
    return std::nullopt;
}
}  // namespace

KeychainPlugin::KeychainPlugin(std::filesystem::path file)
    : JavaObject(ClassName), store_(SharedPreferencesFile::Open(file)) {
    DefineMethod("isReady", [](const JavaArgs& a) {
        a.Expect(0);
        return JavaValue(PluginSettings::KeychainReady());
    });
    DefineMethod("hasKey", [this](const JavaArgs& a) {
        a.Expect(1);
        const std::string key = a.String(0);
        return JavaValue(PluginSettings::KeychainReady() && Stored(*store_, key).has_value());
    });
    DefineMethod("setString", [this](const JavaArgs& a) {
        a.Expect(2);
        const std::string key = a.String(0);
        const auto value = a.NullableString(1);
        if (!PluginSettings::KeychainReady() || !value) return JavaValue(false);
        return JavaValue(store_->Commit({{key, SharedPreferencesFile::Value(*value)}}));
    });
    DefineMethod("getString", [this](const JavaArgs& a) {
        a.Expect(2);
        const std::string key = a.String(0);
        auto fallback = a.NullableString(1);
        if (!PluginSettings::KeychainReady()) return JavaValue(fallback);
        auto stored = Stored(*store_, key);
        return JavaValue(stored ? stored : fallback);
    });
    DefineMethod("deleteKey", [this](const JavaArgs& a) {
        a.Expect(1);
        const std::string key = a.String(0);
        if (!PluginSettings::KeychainReady()) return JavaValue(false);
        if (!store_->Get(key)) return JavaValue(true);
        return JavaValue(store_->Commit({{key, std::nullopt}}));
    });
}

std::filesystem::path KeychainPlugin::DefaultFile() {
    return Engine::Android::AndroidRuntime::DataFolder() / "files" / "zantry_keychain.prefs";
}

void KeychainPlugin::Register() {
    Engine::Android::JavaRuntime::RegisterClass(
        Engine::Android::JavaClassDefinition(ClassName).WithConstructor([](const JavaArgs& a) {
            a.Expect(1);
            if (!a.Object(0))
                Engine::Android::ThrowJava(Engine::Android::JavaExceptions::NullPointer,
                                           "activity is null");
            return std::make_shared<KeychainPlugin>(DefaultFile());
        }));
}

}  // namespace Vendor::AndroidPlugins
