#include "sdk/core/identity/stickyid/AndroidStickyIdBackup.h"

#include <cstdint>
#include <exception>
#include <string>

#include "engine/android/AndroidJavaObject.h"
#include "engine/storage/DateTime.h"
#include "sdk/core/identity/IdentityLogger.h"
#include "sdk/core/identity/stickyid/EngineMainThread.h"
#include "sdk/core/identity/stickyid/EnginePlayer.h"

namespace Zantry::Identity::StickyId::Android {

namespace {
using ::Engine::Android::AndroidJavaObject;

constexpr const char* kTag = "[AndroidStickyIdBackup] ";

struct ProcessState {
    AndroidJavaObject appContext;
    AndroidJavaObject metrics;
    AndroidJavaObject backupManager;
    bool offMainThreadLogged = false;
};
// Kept past static destruction: the handles must not be released after the bridge is gone.
ProcessState& S() {
    static ProcessState* state = new ProcessState();
    return *state;
}
}  // namespace

void AndroidStickyIdBackup::ResetProcessState() {
    S() = ProcessState();
}

bool AndroidStickyIdBackup::RequestBackup() {
    ProcessState& s = S();
    if (!EngineMainThread::IsCurrent()) {
        if (!s.offMainThreadLogged) {
            s.offMainThreadLogged = true;
            IdentityLogger::StickyId().Warn(
                std::string(kTag) +
                "Called off the Engine main thread; ignored. SharedPreferences/BackupManager (JNI) "
                "are main-thread only here.");
        }
        return false;
    }
    try {
        if (!s.metrics) {
            AndroidJavaObject activity = CurrentActivity();
            if (activity.IsNull()) {
                IdentityLogger::StickyId().Warn(
                    std::string(kTag) +
                    "EnginePlayer.currentActivity is null; backup metrics unavailable.");
                return false;
            }
            if (!s.appContext)
                s.appContext = activity.Call<AndroidJavaObject>("getApplicationContext");
            s.metrics =
                s.appContext.Call<AndroidJavaObject>("getSharedPreferences", MetricsPrefsName, 0);
            if (!s.metrics) return false;
        }
        const int64_t now = ::Engine::DateTime::UtcNow().ToUnixTimeMilliseconds();
        const int32_t count = s.metrics.Call<int32_t>("getInt", RequestCountKey, 0) + 1;
        {
            AndroidJavaObject editor = s.metrics.Call<AndroidJavaObject>("edit");
            editor.Call<AndroidJavaObject>("putLong", LastRequestedAtKey, now);
            editor.Call<AndroidJavaObject>("putInt", RequestCountKey, count);
            editor.Call("apply");
        }
        if (!s.backupManager)
            s.backupManager = AndroidJavaObject("android.app.backup.BackupManager", s.appContext);
        s.backupManager.Call("dataChanged");
        IdentityLogger::StickyId().Info(std::string(kTag) +
                                        "Key/Value backup requested (request #" +
                                        std::to_string(count) + ").");
        return true;
    } catch (const std::exception& e) {
        IdentityLogger::StickyId().Warn(std::string(kTag) + "Backup request failed: " + e.what());
        return false;
    }
}

}  // namespace Zantry::Identity::StickyId::Android
