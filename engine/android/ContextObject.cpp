#include "engine/android/ContextObject.h"

#include "engine/android/ActivityManagerObject.h"
#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidProcess.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/ContentResolverObject.h"
#include "engine/android/SharedPreferencesFile.h"
#include "engine/android/SharedPreferencesObject.h"

namespace Engine::Android {

ContextObject::ContextObject(std::string className, std::weak_ptr<AndroidProcess> process)
    : JavaObject(std::move(className)), process_(std::move(process)) {
    DefineMethod("getApplicationContext", [this](const JavaArgs& a) {
        a.Expect(0);
        return JavaValue(Process()->application);
    });
    DefineMethod("getSharedPreferences", [this](const JavaArgs& a) {
        a.Expect(2);
        const std::string name = a.String(0);
        const int32_t mode = a.Int(1);
        if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
            ThrowJava(JavaExceptions::IllegalArgument,
                      "File " + name + " contains a path separator");
        if (mode & (MODE_WORLD_READABLE | MODE_WORLD_WRITEABLE))
            ThrowJava(JavaExceptions::Security, "MODE_WORLD_READABLE no longer supported");
        auto file =
            SharedPreferencesFile::Open(Process()->dataFolder / "shared_prefs" / (name + ".prefs"));
        return JavaValue(std::make_shared<SharedPreferencesObject>(std::move(file)));
    });
    DefineMethod("getApplicationInfo", [](const JavaArgs& a) {
        a.Expect(0);
        return JavaValue(std::make_shared<ApplicationInfoObject>());
    });
    DefineMethod("getContentResolver", [this](const JavaArgs& a) {
        a.Expect(0);
        return JavaValue(Process()->contentResolver);
    });
    DefineMethod("getSystemService", [this](const JavaArgs& a) {
        a.Expect(1);
        // Android answers null for a service name it does not know.
        if (a.String(0) == "activity") return JavaValue(Process()->activityManager);
        return JavaValue();
    });
}

std::shared_ptr<AndroidProcess> ContextObject::Process() const {
    auto p = process_.lock();
    if (!p) ThrowJava(JavaExceptions::IllegalState, "the process of this context has ended");
    return p;
}

ApplicationInfoObject::ApplicationInfoObject() : JavaObject("android.content.pm.ApplicationInfo") {
    const int32_t flags = AndroidSettings::ApplicationFlags();
    const std::optional<std::string> agent = AndroidSettings::BackupAgentName();
    DefineField("flags", [flags] { return JavaValue(flags); });
    DefineField("backupAgentName", [agent] { return JavaValue(agent); });
}

}  // namespace Engine::Android
