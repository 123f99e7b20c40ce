#pragma once

#include <memory>
#include <string>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/AndroidTestScope.h"
#include "engine/android/SharedPreferencesFile.h"
#include "sdk/core/identity/stickyid/AndroidBackedUpGuidStorage.h"
#include "sdk/core/identity/stickyid/AndroidStickyIdBackup.h"
#include "sdk/core/identity/stickyid/EngineMainThread.h"
#include "sdk/core/keychain/IKeychainService.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Identity::Testing {

// A keychain that stores nothing; the identity service only needs one to exist.
class NullKeychain final : public Moxel::Core::Keychain::IKeychainService {
public:
    ::Engine::Task<void> WaitForReady(double, ::Engine::CancellationToken) override { return {}; }
    bool IsReady() override { return true; }
    bool HasKey(const std::string&) override { return false; }
    bool SetString(const std::string&, const std::string&) override { return false; }
    std::string GetString(const std::string&, const std::string& fallback) override {
        return fallback;
    }
    bool DeleteKey(const std::string&) override { return true; }
    void Dispose() override {}
};

// For identity tests: the SDK's state emptied with every log line recorded (Debug and up),
// the Android runtime of a fresh install whose manifest wires the backup agent, this thread
// as the engine main thread, and the sticky-id statics of a new process.
class IdentityTestScope {
public:
    IdentityTestScope() {
        Moxel::Core::Testing::TestLogSettings settings;
        env.AddDiagnostics(settings);
        ::Engine::Android::AndroidSettings::SetApplicationInfo(
            ::Engine::Android::AndroidSettings::FLAG_ALLOW_BACKUP,
            StickyId::Android::AndroidBackedUpGuidStorage::BackupAgentName);
        StickyId::Android::EngineMainThread::Capture();
        ResetProcess();
    }
    ~IdentityTestScope() {
        ResetProcess();
        StickyId::Android::EngineMainThread::Reset();
    }
    IdentityTestScope(const IdentityTestScope&) = delete;
    IdentityTestScope& operator=(const IdentityTestScope&) = delete;

    // A new process of the same install.
    void Restart() {
        ResetProcess();
        ::Engine::Android::AndroidRuntime::SimulateRestart();
    }

    static void ResetProcess() {
        StickyId::Android::AndroidBackedUpGuidStorage::ResetProcessState();
        StickyId::Android::AndroidStickyIdBackup::ResetProcessState();
    }

    // A value of an Android preferences file as it is on disk.
    static std::optional<::Engine::Android::SharedPreferencesFile::Value> OnDisk(
        const std::string& file, const std::string& key) {
        ::Engine::Android::AndroidRuntime::WaitForPendingWrites();
        return ::Engine::Android::SharedPreferencesFile::Load(
                   ::Engine::Android::AndroidRuntime::SharedPreferencesPath(file))
            ->Get(key);
    }
    static std::string StoredStickyId() {
        auto v = OnDisk("zantry_identity", "identity.stickyid");
        auto* s = v ? std::get_if<std::string>(&*v) : nullptr;
        return s ? *s : std::string();
    }
    static int32_t StoredRequestCount() {
        auto v = OnDisk("zantry_identity_backup_metrics", "request_count");
        auto* n = v ? std::get_if<int32_t>(&*v) : nullptr;
        return n ? *n : 0;
    }

    size_t LogCount(const std::string& part) const { return env.engineLog->Count(part); }

    Moxel::Core::Testing::SdkCoreTestEnvironment env;
    ::Engine::Android::AndroidTestScope android;
};

// A GUID in its 36-character lower-case form.
inline bool IsGuidText(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = s[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace Zantry::Identity::Testing
