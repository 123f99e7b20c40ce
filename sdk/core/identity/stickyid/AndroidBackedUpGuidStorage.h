#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/android/AndroidJavaObject.h"
#include "sdk/core/identity/stickyid/IStickyIdStorage.h"

namespace Zantry::Identity::StickyId::Android {

// The sticky id in the app's shared preferences "zantry_identity", handed to the Key/Value
// backup service after every change. Main thread only: elsewhere it reports not ready and
// makes no Android call. Android failures become log lines and a not-ready, null or false
// answer.
class AndroidBackedUpGuidStorage final : public IStickyIdStorage {
public:
    static constexpr const char* PrefsName = "zantry_identity";
    static constexpr const char* StickyIdKey = "identity.stickyid";
    static constexpr const char* BackupAgentName = "com.zantry.identity.StickyIdBackupAgent";
    static constexpr int32_t FlagAllowBackup = 0x8000;
    static constexpr int32_t FlagFullBackupOnly = 0x4000000;

    bool IsReady() override;
    std::optional<std::string> Load() override;
    bool Save(const std::string& id) override;
    bool Delete() override;

    // What the merged manifest says, once it could be read (shared by every instance).
    static std::optional<bool> BackupAllowedByManifest();
    static std::optional<bool> BackupAgentWiredByManifest();
    // Forgets the process-wide facts and the check's attempts, as a new process starts.
    static void ResetProcessState();

private:
    bool OnMainThread();
    // The open preferences, or null when they cannot be opened now.
    const ::Engine::Android::AndroidJavaObject* GetPrefs();
    void ReportUnavailable(const std::string& reason);
    bool CommitEdit(const std::optional<std::string>& id, const char* failure);
    static void VerifyBackupWiringOnce(const ::Engine::Android::AndroidJavaObject& appContext);

    ::Engine::Android::AndroidJavaObject appContext_;
    ::Engine::Android::AndroidJavaObject prefs_;
    std::optional<std::string> cached_;
    bool unavailableLogged_ = false;
    bool offMainThreadLogged_ = false;
};

}  // namespace Zantry::Identity::StickyId::Android
