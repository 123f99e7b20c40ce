/*
 * Obtains the platform's activity manager through JNI and keeps it, with a failure flag, in one
 * process-wide state object guarded by Lock. TryGet leaves taking that lock to its caller, so it
 * can stay held while the returned object is used. The SDK level sits outside the lock in an
 * atomic, where -1 means not read yet.
 */
#include "sdk/analytics/performance/AndroidActivityManager.h"

#include <atomic>
#include <exception>

#include "engine/android/AndroidJNI.h"
#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidRuntime.h"
#include "sdk/analytics/performance/MemoryTelemetryLog.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Engine::Android::AndroidJavaClass;
using Engine::Android::AndroidJavaObject;

struct ManagerState {
    AndroidJavaObject activityManager;
    bool initFailed = false;
};
// Both outlive static destruction: a pool thread may still read memory at exit.
ManagerState& S() {
    static ManagerState* state = new ManagerState();
    return *state;
}
std::atomic<int32_t>& CachedSdkInt() {
    static std::atomic<int32_t> sdkInt{-1};
    return sdkInt;
}
}  // namespace

std::mutex& AndroidActivityManager::Lock() {
    static std::mutex* lock = new std::mutex();
    return *lock;
}

bool AndroidActivityManager::TryGet(AndroidJavaObject& activityManager) {
    // JNI calls need an attached thread, and the caller may go on to use the object on this one,
    // so the attach comes even before the cached answer.
    Engine::Android::AndroidJNI::AttachCurrentThread();
    ManagerState& s = S();
    if (s.activityManager) {
        activityManager = s.activityManager;
        return true;
    }
    if (s.initFailed) return false;
    try {
        AndroidJavaObject activity =
            AndroidJavaClass(Engine::Android::AndroidRuntime::PlayerClassName)
                .GetStatic<AndroidJavaObject>("currentActivity");
        if (!activity) throw std::runtime_error("there is no current activity");
        AndroidJavaObject manager =
            activity.Call<AndroidJavaObject>("getSystemService", "activity");
        if (!manager) throw std::runtime_error("getSystemService(\"activity\") answered null");
        s.activityManager = manager;
        activityManager = manager;
        return true;
    } catch (const std::exception& e) {
        // Covers a null activity or service as well, since both throw above.
        s.initFailed = true;
        MemoryTelemetryLog::Warn(TAG, std::string(UnavailableMessage) + e.what());
        return false;
    }
}

int32_t AndroidActivityManager::SdkInt() {
    const int32_t known = CachedSdkInt().load();
    // A failed read is stored as 0, which also passes this test, so it is not retried. Threads
    // that race here at worst read the level twice.
    if (known >= 0) return known;
    int32_t value = 0;
    try {
        Engine::Android::AndroidJNI::AttachCurrentThread();
        value = AndroidJavaClass("android.os.Build$VERSION").GetStatic<int32_t>("SDK_INT");
        if (value < 0) value = 0;
    } catch (const std::exception&) {
        value = 0;
    }
    CachedSdkInt().store(value);
    return value;
}

// Takes the lock itself; a caller already holding it would deadlock, as std::mutex is not
// recursive.
void AndroidActivityManager::Internal::Reset() {
    std::lock_guard<std::mutex> lock(Lock());
    S().activityManager = AndroidJavaObject();
    S().initFailed = false;
    CachedSdkInt().store(-1);
}

}  // namespace Zantry::Moxel::Internal::Analytics
