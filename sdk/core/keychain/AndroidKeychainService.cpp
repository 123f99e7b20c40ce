/*
 * Forwards keychain calls to a Java plug-in object over JNI. The constructor obtains the current
 * activity and stores the plug-in handle; the key operations and IsReady then go through Invoke,
 * which turns a missing handle or an exception into a fallback answer. Lookups hold lock_ shared,
 * while changes and disposal hold it exclusively.
 */
#include "sdk/core/keychain/AndroidKeychainService.h"

#include <mutex>

#include "engine/android/AndroidJNI.h"
#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/core/Debug.h"
#include "engine/sys/Tasks.h"

namespace Zantry::Moxel::Core::Keychain {

using ::Engine::Debug;
using ::Engine::Android::AndroidJavaClass;
using ::Engine::Android::AndroidJavaObject;

namespace {
// Looked up once per process, at first use.
const AndroidJavaClass& PlayerClass() {
    // If this construction throws, the static stays uninitialised and the next call tries again.
    static const AndroidJavaClass player(::Engine::Android::AndroidRuntime::PlayerClassName);
    return player;
}

std::string Line(const std::string& text) {
    return std::string(AndroidKeychainService::LogTag) + " " + text;
}
}  // namespace

AndroidKeychainService::AndroidKeychainService() {
    ::Engine::Android::AndroidJNI::AttachCurrentThread();
    AndroidJavaObject activity;
    try {
        activity = PlayerClass().GetStatic<AndroidJavaObject>("currentActivity");
    } catch (const std::exception& e) {
        Debug::LogError(Line("Failed to create native KeychainPlugin on the main thread."));
        Debug::LogException(e);
        return;
    }
    // A null activity raises no exception above, so it is tested separately; plugin_ stays null
    // and later calls answer their fallbacks.
    if (activity.IsNull()) {
        Debug::LogError(
            Line("Cannot create KeychainPlugin: EnginePlayer.currentActivity is null."));
        return;
    }
    try {
        // The handle is published only after the Java object was built, so plugin_ is either null
        // or complete.
        plugin_.store(std::make_shared<const AndroidJavaObject>(PluginClassName, activity));
    } catch (const std::exception& e) {
        Debug::LogError(Line("Failed to create native KeychainPlugin on the main thread."));
        Debug::LogException(e);
    }
    // Reached after success and failure alike, since the handler above does not return.
    activity.Dispose();
}

AndroidKeychainService::~AndroidKeychainService() {
    Dispose();
}

template <class R>
R AndroidKeychainService::Invoke(const char* name, const std::function<R(const Plugin&)>& call,
                                 R fallback) {
    // This local reference keeps the plug-in alive until the call ends, even if Dispose clears
    // plugin_ meanwhile. IsReady depends on it, as it holds no lock.
    const std::shared_ptr<const Plugin> plugin = plugin_.load();
    if (!plugin) {
        Debug::LogError(
            Line(std::string(name) + " skipped: native KeychainPlugin is not initialized."));
        return fallback;
    }
    // Attaching the thread lies inside the try as well, so a failure there also ends in the
    // fallback.
    try {
        ::Engine::Android::AndroidJNI::AttachCurrentThread();
        return call(*plugin);
    } catch (const std::exception& e) {
        Debug::LogError(Line(std::string(name) + " threw."));
        Debug::LogException(e);
        return fallback;
    }
}

::Engine::Task<void> AndroidKeychainService::WaitForReady(double, ::Engine::CancellationToken) {
    return ::Engine::Tasks::CompletedTask();
}

bool AndroidKeychainService::IsReady() {
    // Takes no lock, so a readiness check does not wait behind a slow setString.
    return Invoke<bool>(
        "isReady", [](const Plugin& p) { return p.Call<bool>("isReady"); }, false);
}

bool AndroidKeychainService::HasKey(const std::string& key) {
    std::shared_lock lock(lock_);
    return Invoke<bool>(
        "hasKey", [&](const Plugin& p) { return p.Call<bool>("hasKey", key); }, false);
}

std::string AndroidKeychainService::GetString(const std::string& key,
                                              const std::string& defaultValue) {
    std::shared_lock lock(lock_);
    return Invoke<std::string>(
        "getString",
        [&](const Plugin& p) {
            auto value = p.Call<std::optional<std::string>>("getString", key, defaultValue);
            // An empty optional becomes defaultValue, while a present but empty text is returned
            // as it is.
            return value ? *value : defaultValue;
        },
        defaultValue);
}

bool AndroidKeychainService::SetString(const std::string& key, const std::string& value) {
    std::unique_lock lock(lock_);
    // False means either that the plug-in answered false or that the call failed; only the log
    // tells the two apart.
    return Invoke<bool>(
        "setString", [&](const Plugin& p) { return p.Call<bool>("setString", key, value); }, false);
}

bool AndroidKeychainService::DeleteKey(const std::string& key) {
    std::unique_lock lock(lock_);
    return Invoke<bool>(
        "deleteKey", [&](const Plugin& p) { return p.Call<bool>("deleteKey", key); }, false);
}

void AndroidKeychainService::Dispose() {
    // The exchange lets one caller through, so an explicit Dispose followed by the destructor
    // releases the handle once.
    if (disposed_.exchange(true)) return;
    // Waits for key operations in progress; those that get the lock afterwards find a null handle
    // and answer their fallbacks.
    std::unique_lock lock(lock_);
    // The handle is released with the last reference; a call still running keeps its own.
    ::Engine::Android::AndroidJNI::AttachCurrentThread();
    plugin_.store(nullptr);
}

}  // namespace Zantry::Moxel::Core::Keychain
