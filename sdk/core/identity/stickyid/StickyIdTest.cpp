// The sticky ids on the Android runtime of this build: the backed-up GUID in shared
// preferences with its backup requests and manifest check, and the legacy hash over the
// hardware ids.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/JavaClassDefinition.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Application.h"
#include "engine/core/SystemInfo.h"
#include "engine/sys/Crypto.h"
#include "sdk/core/identity/stickyid/AndroidBackedUpGuidStorage.h"
#include "sdk/core/identity/stickyid/AndroidLegacyStickyIdProvider.h"
#include "sdk/core/identity/stickyid/AndroidLegacyStickyIdStorage.h"
#include "sdk/core/identity/stickyid/StickyIdServiceFactory.h"
#include "sdk/core/identity/testing/IdentityTestScope.h"

namespace Zantry::Identity::StickyId {
namespace {

using Android::AndroidBackedUpGuidStorage;
using ::Engine::Android::AndroidRuntime;
using ::Engine::Android::AndroidSettings;
using ::Engine::Android::JavaRuntime;
using Testing::IdentityTestScope;
using Testing::IsGuidText;

constexpr const char* kStore = "IdentityLogger.StickyId: [AndroidBackedUpGuidStorage] ";

class StickyIdTest : public ::testing::Test {
protected:
    IdentityTestScope scope;
};

TEST_F(StickyIdTest, FirstStartCommitsAGuidAndRequestsOneBackup) {
    auto service = StickyIdServiceFactory::Get();
    bool persisted = false;
    const auto id = service->GetOrCreate(persisted);
    ASSERT_TRUE(id);
    EXPECT_TRUE(IsGuidText(*id)) << *id;
    EXPECT_TRUE(persisted);
    EXPECT_EQ(IdentityTestScope::StoredStickyId(), *id);
    EXPECT_EQ(IdentityTestScope::StoredRequestCount(), 1);
    auto last = IdentityTestScope::OnDisk("zantry_identity_backup_metrics", "last_requested_at");
    ASSERT_TRUE(last && std::holds_alternative<int64_t>(*last));
    EXPECT_GT(std::get<int64_t>(*last), 1'600'000'000'000);
    EXPECT_EQ(AndroidRuntime::BackupRequestCount(), 1);
    EXPECT_EQ(scope.LogCount("[AndroidStickyIdBackup] Key/Value backup requested (request #1)."),
              1u);
    EXPECT_EQ(scope.LogCount(std::string(kStore) +
                             "Merged manifest allows backup and declares the identity Key/Value "
                             "agent."),
              1u);
    EXPECT_EQ(AndroidBackedUpGuidStorage::BackupAllowedByManifest(), true);
    EXPECT_EQ(AndroidBackedUpGuidStorage::BackupAgentWiredByManifest(), true);

    // The same process answers from its cache; the next process (or a reinstall whose
    // preferences the agent restored) finds the id without another backup.
    EXPECT_EQ(service->GetOrCreate(persisted), id);
    scope.Restart();
    auto next = StickyIdServiceFactory::Get();
    EXPECT_EQ(next->GetOrCreate(persisted), id);
    EXPECT_TRUE(persisted);
    EXPECT_EQ(scope.LogCount(std::string(kStore) +
                             "Sticky id present in zantry_identity prefs (restored or local)."),
              1u);
    EXPECT_EQ(AndroidRuntime::BackupRequestCount(), 0);
    EXPECT_EQ(IdentityTestScope::StoredRequestCount(), 1);
}

TEST_F(StickyIdTest, AFailedCommitOffersTheSameGuidUntilASaveSucceeds) {
    AndroidSettings::SetSharedPreferencesWritesFail(true);
    auto service = StickyIdServiceFactory::Get();
    bool persisted = true;
    const auto first = service->GetOrCreate(persisted);
    ASSERT_TRUE(first);
    EXPECT_FALSE(persisted);
    EXPECT_EQ(service->GetOrCreate(persisted), first);
    EXPECT_FALSE(persisted);
    EXPECT_EQ(scope.LogCount(std::string(kStore) +
                             "Sticky id NOT saved: SharedPreferences.commit() returned false."),
              2u);
    EXPECT_EQ(AndroidRuntime::BackupRequestCount(), 0);
    EXPECT_EQ(IdentityTestScope::StoredStickyId(), "");

    AndroidSettings::SetSharedPreferencesWritesFail(false);
    EXPECT_EQ(service->GetOrCreate(persisted), first);
    EXPECT_TRUE(persisted);
    EXPECT_EQ(IdentityTestScope::StoredStickyId(), *first);
    EXPECT_EQ(AndroidRuntime::BackupRequestCount(), 1);
}

TEST_F(StickyIdTest, OffTheMainThreadTheStoresAreNotReadyAndMakeNoAndroidCall) {
    AndroidBackedUpGuidStorage storage;
    auto provider = std::make_shared<Android::AndroidLegacyStickyIdProvider>();
    Android::AndroidLegacyStickyIdStorage legacy(provider);
    JavaRuntime::ResetCounters();
    std::thread worker([&] {
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(storage.IsReady());
            EXPECT_FALSE(storage.Load());
            EXPECT_FALSE(storage.Save("x"));
            EXPECT_FALSE(storage.Delete());
            EXPECT_FALSE(legacy.IsReady());
            EXPECT_FALSE(legacy.Load());
            EXPECT_FALSE(Android::AndroidStickyIdBackup::RequestBackup());
        }
    });
    worker.join();
    EXPECT_EQ(JavaRuntime::UnattachedCallCount(), 0);
    EXPECT_EQ(scope.LogCount("[AndroidBackedUpGuidStorage] Called off the Engine main thread; "
                             "reporting not ready. SharedPreferences (JNI) is main-thread only "
                             "here."),
              1u);
    EXPECT_EQ(scope.LogCount("[AndroidLegacyStickyIdStorage] Called off the Engine main thread"),
              1u);
    EXPECT_EQ(scope.LogCount("[AndroidStickyIdBackup] Called off the Engine main thread; ignored."),
              1u);
    // On the main thread the same store works.
    EXPECT_TRUE(storage.IsReady());
}

TEST_F(StickyIdTest, NoActivityYetIsNotReadyWithOneWarningUntilOneAppears) {
    AndroidSettings::SetActivityAvailable(false);
    AndroidBackedUpGuidStorage storage;
    EXPECT_FALSE(storage.IsReady());
    EXPECT_FALSE(storage.Save("11111111-2222-4333-8444-555555555555"));
    EXPECT_FALSE(storage.IsReady());
    EXPECT_EQ(
        scope.LogCount(std::string(kStore) +
                       "SharedPreferences unavailable: EnginePlayer.currentActivity is null."),
        1u);
    EXPECT_EQ(
        scope.LogCount(std::string(kStore) + "Sticky id NOT saved: SharedPreferences unavailable."),
        1u);
    EXPECT_FALSE(Android::AndroidStickyIdBackup::RequestBackup());
    EXPECT_EQ(scope.LogCount("[AndroidStickyIdBackup] EnginePlayer.currentActivity is null; backup "
                             "metrics unavailable."),
              1u);

    AndroidSettings::SetActivityAvailable(true);
    EXPECT_TRUE(storage.IsReady());
    EXPECT_TRUE(storage.IsReady());
    EXPECT_EQ(scope.LogCount(std::string(kStore) + "SharedPreferences available now."), 1u);
}

TEST_F(StickyIdTest, TheManifestCheckNamesWhatIsMissingOncePerProcess) {
    constexpr int32_t allow = AndroidSettings::FLAG_ALLOW_BACKUP;
    constexpr int32_t fullOnly = AndroidSettings::FLAG_FULL_BACKUP_ONLY;
    const std::string agent = AndroidBackedUpGuidStorage::BackupAgentName;
    const std::string tail =
        "): the sticky id will not survive a reinstall or device transfer. The identity build "
        "post-processor did not take effect (check the launcher manifest and later build "
        "callbacks).";
    struct Case {
        int32_t flags;
        std::optional<std::string> agent;
        std::string line;
        bool allowed;
        bool wired;
    };
    const Case cases[] = {
        {0, agent,
         "android:allowBackup is FALSE in the merged manifest: the sticky id will not survive a "
         "reinstall or device transfer.",
         false, true},
        {allow, std::nullopt, "(backupAgent=\"none\", fullBackupOnly=False" + tail, true, false},
        {allow, "com.example.OtherAgent",
         "(backupAgent=\"com.example.OtherAgent\", fullBackupOnly=False" + tail, true, false},
        {allow | fullOnly, agent, "(backupAgent=\"" + agent + "\", fullBackupOnly=True" + tail,
         true, false},
        {allow, agent, "Merged manifest allows backup and declares the identity Key/Value agent.",
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        scope.env.engineLog->Clear();
        IdentityTestScope::ResetProcess();
        AndroidSettings::SetApplicationInfo(c.flags, c.agent);
        AndroidBackedUpGuidStorage first;
        AndroidBackedUpGuidStorage second;
        EXPECT_TRUE(first.IsReady());  // the check only logs
        EXPECT_TRUE(first.IsReady());
        EXPECT_TRUE(second.IsReady());
        EXPECT_EQ(scope.LogCount(c.line), 1u);
        EXPECT_EQ(scope.LogCount(kStore), 1u);
        EXPECT_EQ(AndroidBackedUpGuidStorage::BackupAllowedByManifest(), c.allowed);
        if (c.allowed) {
            EXPECT_EQ(AndroidBackedUpGuidStorage::BackupAgentWiredByManifest(), c.wired);
        }
    }
}

TEST_F(StickyIdTest, ApplicationInfoIsReadAtMostThreeTimesAProcess) {
    JavaRuntime::FailCalls(AndroidRuntime::ApplicationClassName, "getApplicationInfo",
                           "java.lang.RuntimeException", "package manager died");
    AndroidBackedUpGuidStorage storage;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(storage.IsReady());
    EXPECT_EQ(scope.LogCount(std::string(kStore) +
                             "Could not read ApplicationInfo: java.lang.RuntimeException: package "
                             "manager died"),
              3u);
    EXPECT_FALSE(AndroidBackedUpGuidStorage::BackupAllowedByManifest());
    EXPECT_FALSE(AndroidBackedUpGuidStorage::BackupAgentWiredByManifest());

    JavaRuntime::ClearFailures();
    AndroidBackedUpGuidStorage later;
    EXPECT_TRUE(later.IsReady());
    EXPECT_EQ(scope.LogCount("Merged manifest allows backup"), 0u);
    EXPECT_FALSE(AndroidBackedUpGuidStorage::BackupAllowedByManifest());
}

TEST_F(StickyIdTest, AResetDeletesTheIdWithABackupAndTheNextCallMakesANewOne) {
    auto service = StickyIdServiceFactory::Get();
    bool persisted = false;
    const auto first = service->GetOrCreate(persisted);
    ASSERT_TRUE(first && persisted);
    EXPECT_TRUE(service->Reset());
    EXPECT_EQ(IdentityTestScope::StoredStickyId(), "");
    EXPECT_EQ(AndroidRuntime::BackupRequestCount(), 2);

    const auto second = service->GetOrCreate(persisted);
    ASSERT_TRUE(second && persisted);
    EXPECT_NE(*second, *first);
    EXPECT_EQ(IdentityTestScope::StoredStickyId(), *second);
    EXPECT_EQ(AndroidRuntime::BackupRequestCount(), 3);
    EXPECT_EQ(IdentityTestScope::StoredRequestCount(), 3);

    // A failing delete reports it and keeps the stored id.
    AndroidSettings::SetSharedPreferencesWritesFail(true);
    EXPECT_FALSE(service->Reset());
    EXPECT_EQ(scope.LogCount(std::string(kStore) +
                             "Sticky id NOT deleted: SharedPreferences.commit() returned false."),
              1u);
    AndroidSettings::SetSharedPreferencesWritesFail(false);
    EXPECT_EQ(service->GetOrCreate(persisted), second);
}

TEST(StickyIdHashTest, TheLegacyHashIsTheSha256OfBundleSourceAndRawId) {
    EXPECT_EQ(Android::AndroidLegacyStickyIdProvider::ComputeHash("com.zantry.bowling", "android",
                                                                  "0123456789abcdef"),
              "e4effdf1e52799db9ee2aa3fcc7ba0f6f76060eb447c5be58761da8c8617ba55");
}

// Which source the legacy id comes from, and whether it counts as persisted.
TEST_F(StickyIdTest, TheLegacyIdUsesTheFirstHardwareIdAvailable) {
    using ::Engine::Android::AndroidJavaClass;
    using ::Engine::Android::AndroidJavaObject;
    const std::string bundle = ::Engine::Application::identifier();
    auto drmHex = [] {
        AndroidJavaObject drm("android.media.MediaDrm",
                              AndroidJavaClass("java.util.UUID")
                                  .CallStatic<AndroidJavaObject>(
                                      "fromString", "edef8ba9-79d6-4ace-a3c8-27dcd51d21ed"));
        return ::Engine::Crypto::ToHex(
            drm.Call<std::vector<uint8_t>>("getPropertyByteArray", "deviceUniqueId"));
    };
    auto androidId = [] {
        return AndroidJavaClass("android.provider.Settings$Secure")
            .CallStatic<std::string>("getString",
                                     AndroidJavaClass(AndroidRuntime::PlayerClassName)
                                         .GetStatic<AndroidJavaObject>("currentActivity")
                                         .Call<AndroidJavaObject>("getContentResolver"),
                                     "android_id");
    };
    auto secureAnswersNull = [] {
        JavaRuntime::RegisterClass(
            ::Engine::Android::JavaClassDefinition("android.provider.Settings$Secure")
                .WithStaticMethod("getString", [](const ::Engine::Android::JavaArgs&) {
                    return ::Engine::Android::JavaValue(std::string("null"));
                }));
    };
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<std::string()> raw;
        const char* label;
        const char* line;
        bool persisted;
    };
    const Case cases[] = {
        {"a DRM id",
         [&] {
             scope.android.WriteSystemFile("/etc/machine-id", "3d1219c7c4c5404aaa1f6d2a48adfda4\n");
         },
         drmHex, "mediadrm", "Using MediaDRM ID", true},
        // Without a DRM system; the services provider has no row here.
        {"no DRM id",
         [&] {
             std::filesystem::remove(scope.android.systemRoot() + "/etc/machine-id");
             scope.android.UseFakeSystem();
         },
         androidId, "android", "Using Android ID", true},
        {"an Android ID of \"null\"",
         [&] {
             scope.android.UseFakeSystem();
             secureAnswersNull();
         },
         [] { return ::Engine::SystemInfo::deviceUniqueIdentifier(); }, "engine",
         "Using Engine deviceUniqueIdentifier (fallback)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Engine::Android::AndroidRuntime::Register();  // the built-in classes again
        scope.env.engineLog->Clear();
        c.arrange();
        auto legacy = StickyIdServiceFactory::GetLegacy();
        const std::string expected =
            Android::AndroidLegacyStickyIdProvider::ComputeHash(bundle, c.label, c.raw());
        bool persisted = !c.persisted;
        EXPECT_EQ(legacy->GetOrCreate(persisted), expected);
        EXPECT_EQ(persisted, c.persisted);
        EXPECT_EQ(legacy->GetOrCreate(persisted), expected);
        // A hardware id is derived once; the engine's id is derived again at every load.
        EXPECT_EQ(scope.LogCount(std::string("[AndroidNativeStickyId] ") + c.line),
                  c.persisted ? 1u : 2u);
    }
    EXPECT_EQ(scope.LogCount("[AndroidNativeStickyId] MediaDRM ID not available: "
                             "android.media.UnsupportedSchemeException"),
              2u);
}

}  // namespace
}  // namespace Zantry::Identity::StickyId
