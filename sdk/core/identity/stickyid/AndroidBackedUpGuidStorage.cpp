#include "sdk/core/identity/stickyid/AndroidBackedUpGuidStorage.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "sdk/core/identity/IdentityLogger.h"
#include "sdk/core/identity/stickyid/AndroidStickyIdBackup.h"
#include "sdk/core/identity/stickyid/EngineMainThread.h"
#include "sdk/core/identity/stickyid/EnginePlayer.h"

namespace Zantry::Identity::StickyId::Android {

namespace {
using ::Engine::Android::AndroidJavaObject;

constexpr const char* kTag = "[AndroidBackedUpGuidStorage] ";

struct ProcessState {
    std::optional<bool> backupAllowed;
    std::optional<bool> agentWired;
    int32_t backupCheckAttempts = 0;
};
ProcessState& S() {
    static ProcessState state;
    return state;
}

bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

std::optional<bool> AndroidBackedUpGuidStorage::BackupAllowedByManifest() {
    return S().backupAllowed;
}
std::optional<bool> AndroidBackedUpGuidStorage::BackupAgentWiredByManifest() {
    return S().agentWired;
}
void AndroidBackedUpGuidStorage::ResetProcessState() {
    S() = ProcessState();
}

bool AndroidBackedUpGuidStorage::OnMainThread() {
    if (EngineMainThread::IsCurrent()) return true;
    if (!offMainThreadLogged_) {
        offMainThreadLogged_ = true;
        IdentityLogger::StickyId().Warn(
            std::string(kTag) +
            "Called off the Engine main thread; reporting not ready. SharedPreferences (JNI) is "
            "main-thread only here.");
    }
    return false;
}

void AndroidBackedUpGuidStorage::ReportUnavailable(const std::string& reason) {
    if (unavailableLogged_) return;
    unavailableLogged_ = true;
    IdentityLogger::StickyId().Warn(std::string(kTag) + "SharedPreferences unavailable: " + reason);
}

const AndroidJavaObject* AndroidBackedUpGuidStorage::GetPrefs() {
    if (prefs_) {
        if (!S().backupAllowed) VerifyBackupWiringOnce(appContext_);
        return &prefs_;
    }
    try {
        AndroidJavaObject activity = CurrentActivity();
        if (activity.IsNull()) {
            ReportUnavailable("EnginePlayer.currentActivity is null.");
            return nullptr;
        }
        appContext_ = activity.Call<AndroidJavaObject>("getApplicationContext");
        activity.Dispose();
        prefs_ = appContext_.Call<AndroidJavaObject>("getSharedPreferences", PrefsName, 0);
        if (!prefs_) throw std::runtime_error("getSharedPreferences returned null");
    } catch (const std::exception& e) {
        prefs_ = AndroidJavaObject();
        ReportUnavailable(e.what());
        return nullptr;
    }
    VerifyBackupWiringOnce(appContext_);
    if (unavailableLogged_) {
        unavailableLogged_ = false;
        IdentityLogger::StickyId().Info(std::string(kTag) + "SharedPreferences available now.");
    }
    return &prefs_;
}

bool AndroidBackedUpGuidStorage::IsReady() {
    return OnMainThread() && GetPrefs() != nullptr;
}

std::optional<std::string> AndroidBackedUpGuidStorage::Load() {
    if (cached_) return cached_;
    if (!OnMainThread()) return std::nullopt;
    const AndroidJavaObject* prefs = GetPrefs();
    if (!prefs) return std::nullopt;
    std::optional<std::string> value;
    try {
        value = prefs->Call<std::optional<std::string>>("getString", StickyIdKey, "");
    } catch (const std::exception& e) {
        IdentityLogger::StickyId().Warn(std::string(kTag) +
                                        "Could not read the sticky id: " + e.what());
        return std::nullopt;
    }
    if (!value || IsBlank(*value)) return std::nullopt;
    cached_ = value;
    IdentityLogger::StickyId().Info(
        std::string(kTag) + "Sticky id present in zantry_identity prefs (restored or local).");
    return cached_;
}

// putString (or remove without an id), then commit; a bridge failure counts as a failed
// commit.
bool AndroidBackedUpGuidStorage::CommitEdit(const std::optional<std::string>& id,
                                            const char* failure) {
    try {
        AndroidJavaObject editor = prefs_.Call<AndroidJavaObject>("edit");
        if (id)
            editor.Call<AndroidJavaObject>("putString", StickyIdKey, *id);
        else
            editor.Call<AndroidJavaObject>("remove", StickyIdKey);
        if (editor.Call<bool>("commit")) return true;
        IdentityLogger::StickyId().Error(std::string(kTag) + failure +
                                         "SharedPreferences.commit() returned false.");
    } catch (const std::exception& e) {
        IdentityLogger::StickyId().Error(std::string(kTag) + failure + e.what());
    }
    return false;
}

bool AndroidBackedUpGuidStorage::Save(const std::string& id) {
    if (!OnMainThread()) return false;
    if (!GetPrefs()) {
        IdentityLogger::StickyId().Error(std::string(kTag) +
                                         "Sticky id NOT saved: SharedPreferences unavailable.");
        return false;
    }
    if (!CommitEdit(id, "Sticky id NOT saved: ")) return false;
    cached_ = id;
    IdentityLogger::StickyId().Info(std::string(kTag) +
                                    "Sticky id saved to zantry_identity prefs.");
    AndroidStickyIdBackup::RequestBackup();
    return true;
}

bool AndroidBackedUpGuidStorage::Delete() {
    if (!OnMainThread()) return false;
    cached_.reset();
    if (!GetPrefs()) {
        IdentityLogger::StickyId().Error(std::string(kTag) +
                                         "Sticky id NOT deleted: SharedPreferences unavailable.");
        return false;
    }
    if (!CommitEdit(std::nullopt, "Sticky id NOT deleted: ")) return false;
    AndroidStickyIdBackup::RequestBackup();
    return true;
}

void AndroidBackedUpGuidStorage::VerifyBackupWiringOnce(const AndroidJavaObject& appContext) {
    ProcessState& s = S();
    if (s.backupAllowed || s.backupCheckAttempts > 2) return;
    ++s.backupCheckAttempts;
    int32_t flags = 0;
    std::optional<std::string> agent;
    try {
        AndroidJavaObject info = appContext.Call<AndroidJavaObject>("getApplicationInfo");
        flags = info.Get<int32_t>("flags");
        agent = info.Get<std::optional<std::string>>("backupAgentName");
    } catch (const std::exception& e) {
        IdentityLogger::StickyId().Warn(std::string(kTag) +
                                        "Could not read ApplicationInfo: " + e.what());
        return;
    }
    const bool fullBackupOnly = (flags & FlagFullBackupOnly) != 0;
    s.backupAllowed = (flags & FlagAllowBackup) != 0;
    s.agentWired = agent == BackupAgentName && !fullBackupOnly;
    const std::string postProcessor =
        "The identity build post-processor did not take effect (check the launcher manifest and "
        "later build callbacks).";
    if (!*s.backupAllowed) {
        IdentityLogger::StickyId().Error(
            std::string(kTag) +
            "android:allowBackup is FALSE in the merged manifest: the sticky id will not survive "
            "a reinstall or device transfer. " +
            postProcessor);
    } else if (!*s.agentWired) {
        IdentityLogger::StickyId().Error(
            std::string(kTag) +
            "The merged manifest does not run the identity Key/Value backup agent (backupAgent=\"" +
            (agent && !agent->empty() ? *agent : std::string("none")) +
            "\", fullBackupOnly=" + (fullBackupOnly ? "True" : "False") +
            "): the sticky id will not survive a reinstall or device transfer. " + postProcessor);
    } else {
        IdentityLogger::StickyId().Info(
            std::string(kTag) +
            "Merged manifest allows backup and declares the identity Key/Value agent.");
    }
}

}  // namespace Zantry::Identity::StickyId::Android
