#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/AndroidTestScope.h"
#include "engine/android/ProcessExitLog.h"
#include "engine/core/Application.h"

namespace Engine::Android {
namespace {

using ::testing::HasSubstr;

constexpr const char* kWidevine = "edef8ba9-79d6-4ace-a3c8-27dcd51d21ed";
// Lower-case hex digits and dashes where `shape` has 'x' and '-'.
bool Shaped(const std::string& s, const std::string& shape) {
    if (s.size() != shape.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool hex = std::isxdigit(static_cast<unsigned char>(s[i])) && !std::isupper(s[i]);
        if (shape[i] == 'x' ? !hex : s[i] != shape[i]) return false;
    }
    return true;
}
bool IsUuid4(const std::string& s) {
    return Shaped(s, "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx") &&
           std::string("89ab").find(s[19]) != std::string::npos;
}

class AndroidServicesTest : public ::testing::Test {
protected:
    AndroidJavaObject Activity() {
        return AndroidJavaClass(AndroidRuntime::PlayerClassName)
            .GetStatic<AndroidJavaObject>("currentActivity");
    }
    AndroidJavaObject AppContext() {
        return Activity().Call<AndroidJavaObject>("getApplicationContext");
    }
    std::vector<uint8_t> DrmId() {
        AndroidJavaObject uuid = AndroidJavaClass("java.util.UUID")
                                     .CallStatic<AndroidJavaObject>("fromString", kWidevine);
        AndroidJavaObject drm("android.media.MediaDrm", uuid);
        auto id = drm.Call<std::vector<uint8_t>>("getPropertyByteArray", "deviceUniqueId");
        drm.Call("close");
        return id;
    }
    std::string AndroidId() {
        auto resolver = AppContext().Call<AndroidJavaObject>("getContentResolver");
        return AndroidJavaClass("android.provider.Settings$Secure")
            .CallStatic<std::string>("getString", resolver, "android_id");
    }
    AndroidJavaObject ActivityManager() {
        return Activity().Call<AndroidJavaObject>("getSystemService", "activity");
    }

    AndroidTestScope scope;
};

TEST_F(AndroidServicesTest, PlayerActivityAndContexts) {
    AndroidJavaObject activity = Activity();
    ASSERT_FALSE(activity.IsNull());
    EXPECT_EQ(activity.className(), AndroidRuntime::PlayerActivityClassName);
    AndroidJavaObject app = activity.Call<AndroidJavaObject>("getApplicationContext");
    EXPECT_EQ(app.className(), "android.app.Application");
    EXPECT_EQ(app.Call<AndroidJavaObject>("getApplicationContext").GetRawObject(),
              app.GetRawObject());
    EXPECT_FALSE(app.Call<AndroidJavaObject>("getContentResolver").IsNull());
    EXPECT_FALSE(app.Call<AndroidJavaObject>("getSystemService", "activity").IsNull());
    EXPECT_TRUE(app.Call<AndroidJavaObject>("getSystemService", "vibrator").IsNull());

    AndroidSettings::SetActivityAvailable(false);
    EXPECT_TRUE(Activity().IsNull());
}

TEST_F(AndroidServicesTest, ApplicationInfoCarriesTheManifestFacts) {
    AndroidJavaObject info = AppContext().Call<AndroidJavaObject>("getApplicationInfo");
    EXPECT_EQ(info.Get<int32_t>("flags"), AndroidSettings::FLAG_ALLOW_BACKUP);
    EXPECT_FALSE(info.Get<std::optional<std::string>>("backupAgentName").has_value());

    AndroidSettings::SetApplicationInfo(
        AndroidSettings::FLAG_ALLOW_BACKUP | AndroidSettings::FLAG_FULL_BACKUP_ONLY,
        "com.example.Agent");
    info = AppContext().Call<AndroidJavaObject>("getApplicationInfo");
    EXPECT_EQ(info.Get<int32_t>("flags"), 0x8000 | 0x4000000);
    EXPECT_EQ(info.Get<std::string>("backupAgentName"), "com.example.Agent");
}

TEST_F(AndroidServicesTest, BuildFactsComeFromTheMachineOrTheSettings) {
    AndroidJavaClass version("android.os.Build$VERSION");
    EXPECT_EQ(version.GetStatic<int32_t>("SDK_INT"), 34);
    AndroidSettings::SetSdkInt(29);
    EXPECT_EQ(version.GetStatic<int32_t>("SDK_INT"), 29);

    AndroidJavaClass build("android.os.Build");
    scope.UseFakeSystem();
    EXPECT_EQ(build.GetStatic<std::string>("MANUFACTURER"), "unknown");
    EXPECT_EQ(build.GetStatic<std::string>("MODEL"), "unknown");
    scope.WriteSystemFile("/sys/class/dmi/id/sys_vendor", "Acme Computers\n");
    scope.WriteSystemFile("/sys/class/dmi/id/product_name", "Roadrunner 3000\n");
    EXPECT_EQ(build.GetStatic<std::string>("MANUFACTURER"), "Acme Computers");
    EXPECT_EQ(build.GetStatic<std::string>("MODEL"), "Roadrunner 3000");
    AndroidSettings::SetModel("Pixel Test");
    EXPECT_EQ(build.GetStatic<std::string>("MODEL"), "Pixel Test");
}

TEST_F(AndroidServicesTest, BackupManagerCountsDataChanged) {
    AndroidJavaObject backup("android.app.backup.BackupManager", AppContext());
    EXPECT_EQ(AndroidRuntime::BackupRequestCount(), 0);
    backup.Call("dataChanged");
    backup.Call("dataChanged");
    EXPECT_EQ(AndroidRuntime::BackupRequestCount(), 2);
    EXPECT_THROW(AndroidJavaObject("android.app.backup.BackupManager", nullptr),
                 AndroidJavaException);
}

TEST_F(AndroidServicesTest, UuidParsesOnlyUuids) {
    AndroidJavaClass uuid("java.util.UUID");
    EXPECT_EQ(
        uuid.CallStatic<AndroidJavaObject>("fromString", "EDEF8BA9-79D6-4ACE-A3C8-27DCD51D21ED")
            .Call<std::string>("toString"),
        kWidevine);
    try {
        uuid.CallStatic<AndroidJavaObject>("fromString", "not-a-uuid");
        FAIL();
    } catch (const AndroidJavaException& e) {
        EXPECT_STREQ(e.what(),
                     "java.lang.IllegalArgumentException: Invalid UUID string: not-a-uuid");
    }
}

TEST_F(AndroidServicesTest, DrmDeviceIdIsDerivedFromMachineAndApp) {
    scope.WriteSystemFile("/etc/machine-id", "3D1219C7C4C5404AAA1F6D2A48ADFDA4\n");
    const auto id = DrmId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DrmId(), id);

    const std::string app = Engine::Application::identifier();
    Engine::Application::SetIdentity("com.example.other", Engine::Application::version(),
                                     Engine::Application::productName(),
                                     Engine::Application::companyName());
    const auto other = DrmId();
    Engine::Application::SetIdentity(app, Engine::Application::version(),
                                     Engine::Application::productName(),
                                     Engine::Application::companyName());
    EXPECT_NE(other, id);

    scope.WriteSystemFile("/etc/machine-id", "3d1219c7c4c5404aaa1f6d2a48adfda5\n");
    EXPECT_NE(DrmId(), id);

    // Another scheme is not supported; and a closed object cannot be used.
    AndroidJavaObject clearKey =
        AndroidJavaClass("java.util.UUID")
            .CallStatic<AndroidJavaObject>("fromString", "e2719d58-a985-b3c9-781a-b030af78d30e");
    try {
        AndroidJavaObject drm("android.media.MediaDrm", clearKey);
        FAIL();
    } catch (const AndroidJavaException& e) {
        EXPECT_EQ(e.javaClassName(), JavaExceptions::UnsupportedScheme);
    }
    AndroidJavaObject drm(
        "android.media.MediaDrm",
        AndroidJavaClass("java.util.UUID").CallStatic<AndroidJavaObject>("fromString", kWidevine));
    drm.Call("close");
    EXPECT_THROW(drm.Call<std::vector<uint8_t>>("getPropertyByteArray", "deviceUniqueId"),
                 AndroidJavaException);
}

TEST_F(AndroidServicesTest, DrmIsAbsentWithoutAMachineId) {
    scope.UseFakeSystem();
    try {
        DrmId();
        FAIL();
    } catch (const AndroidJavaException& e) {
        EXPECT_EQ(e.javaClassName(), JavaExceptions::UnsupportedScheme);
    }
}

TEST_F(AndroidServicesTest, ServicesProviderAnswersNoRow) {
    AndroidJavaObject uri =
        AndroidJavaClass("android.net.Uri")
            .CallStatic<AndroidJavaObject>("parse", "content://com.google.android.gsf.gservices");
    EXPECT_EQ(uri.Call<std::string>("toString"), "content://com.google.android.gsf.gservices");
    AndroidJavaObject resolver = AppContext().Call<AndroidJavaObject>("getContentResolver");
    AndroidJavaObject cursor = resolver.Call<AndroidJavaObject>(
        "query", uri, nullptr, nullptr, std::vector<std::string>{"android_id"}, nullptr);
    ASSERT_FALSE(cursor.IsNull());
    EXPECT_FALSE(cursor.Call<bool>("moveToFirst"));
    EXPECT_EQ(cursor.Call<int32_t>("getColumnCount"), 2);
    try {
        cursor.Call<std::string>("getString", 1);
        FAIL();
    } catch (const AndroidJavaException& e) {
        EXPECT_EQ(e.javaClassName(), JavaExceptions::CursorIndexOutOfBounds);
    }
    cursor.Call("close");
    EXPECT_THROW(cursor.Call<bool>("moveToFirst"), AndroidJavaException);

    AndroidJavaObject other = AndroidJavaClass("android.net.Uri")
                                  .CallStatic<AndroidJavaObject>("parse", "content://nobody/x");
    EXPECT_TRUE(resolver
                    .Call<AndroidJavaObject>("query", other, nullptr, nullptr,
                                             std::vector<std::string>{}, nullptr)
                    .IsNull());
}

TEST_F(AndroidServicesTest, AndroidIdIsMadeOncePerInstall) {
    const std::string id = AndroidId();
    EXPECT_TRUE(Shaped(id, "xxxxxxxxxxxxxxxx")) << id;
    EXPECT_EQ(AndroidId(), id);
    AndroidRuntime::SimulateRestart();
    EXPECT_EQ(AndroidId(), id);

    auto resolver = AppContext().Call<AndroidJavaObject>("getContentResolver");
    EXPECT_FALSE(
        AndroidJavaClass("android.provider.Settings$Secure")
            .CallStatic<std::optional<std::string>>("getString", resolver, "bluetooth_name")
            .has_value());
}

TEST_F(AndroidServicesTest, AndroidIdChangesWithAReinstall) {
    const std::string first = AndroidId();
    AndroidRuntime::WaitForPendingWrites();
    // A fresh data folder is a fresh install.
    Engine::Testing::TempDir reinstall;
    Engine::Application::SetPersistentDataPath(reinstall.path());
    AndroidRuntime::Register();
    const std::string second = AndroidId();
    AndroidRuntime::WaitForPendingWrites();
    Engine::Application::SetPersistentDataPath(scope.dataPath());
    AndroidRuntime::Register();
    EXPECT_NE(first, second);
    EXPECT_EQ(AndroidId(), first);
}

TEST_F(AndroidServicesTest, AdvertisingIdHonoursLimitAdTracking) {
    AndroidJavaClass client("com.google.android.gms.ads.identifier.AdvertisingIdClient");
    AndroidJavaObject info =
        client.CallStatic<AndroidJavaObject>("getAdvertisingIdInfo", AppContext());
    const std::string id = info.Call<std::string>("getId");
    EXPECT_TRUE(IsUuid4(id)) << id;
    EXPECT_FALSE(info.Call<bool>("isLimitAdTrackingEnabled"));
    EXPECT_EQ(client.CallStatic<AndroidJavaObject>("getAdvertisingIdInfo", AppContext())
                  .Call<std::string>("getId"),
              id);

    AndroidSettings::SetLimitAdTracking(true);
    info = client.CallStatic<AndroidJavaObject>("getAdvertisingIdInfo", AppContext());
    EXPECT_EQ(info.Call<std::string>("getId"), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(info.Call<bool>("isLimitAdTrackingEnabled"));

    AndroidSettings::SetLimitAdTracking(false);
    AndroidSettings::SetAdvertisingId("11111111-2222-4333-8444-555555555555");
    EXPECT_EQ(client.CallStatic<AndroidJavaObject>("getAdvertisingIdInfo", AppContext())
                  .Call<std::string>("getId"),
              "11111111-2222-4333-8444-555555555555");
}

TEST_F(AndroidServicesTest, AppSetIdThroughTasksAwait) {
    AndroidJavaObject client = AndroidJavaClass("com.google.android.gms.appset.AppSet")
                                   .CallStatic<AndroidJavaObject>("getClient", AppContext());
    AndroidJavaObject task = client.Call<AndroidJavaObject>("getAppSetIdInfo");
    AndroidJavaObject info = AndroidJavaClass("com.google.android.gms.tasks.Tasks")
                                 .CallStatic<AndroidJavaObject>("await", task);
    EXPECT_TRUE(IsUuid4(info.Call<std::string>("getId")));
    EXPECT_EQ(info.Call<int32_t>("getScope"), 1);

    AndroidSettings::SetAppSetScope(2);
    AndroidSettings::SetAppSetId("abc");
    info = AndroidJavaClass("com.google.android.gms.tasks.Tasks")
               .CallStatic<AndroidJavaObject>("await",
                                              client.Call<AndroidJavaObject>("getAppSetIdInfo"));
    EXPECT_EQ(info.Call<std::string>("getId"), "abc");
    EXPECT_EQ(info.Call<int32_t>("getScope"), 2);

    // Without the services on the device the class is missing.
    JavaRuntime::UnregisterClass("com.google.android.gms.appset.AppSet");
    EXPECT_THROW(AndroidJavaClass("com.google.android.gms.appset.AppSet"), AndroidJavaException);
}

TEST_F(AndroidServicesTest, DefaultLocale) {
    struct Case {
        const char* posix;
        const char* language;
        const char* country;
        const char* text;
    };
    for (const Case& c : {Case{"fr_CA.UTF-8", "fr", "CA", "fr_CA"}, Case{"C", "en", "US", "en_US"},
                          Case{"de", "de", "", "de"}, Case{"sr_RS@latin", "sr", "RS", "sr_RS"}}) {
        SCOPED_TRACE(c.posix);
        AndroidSettings::SetLocale(c.posix);
        AndroidJavaObject locale =
            AndroidJavaClass("java.util.Locale").CallStatic<AndroidJavaObject>("getDefault");
        EXPECT_EQ(locale.Call<std::string>("getLanguage"), c.language);
        EXPECT_EQ(locale.Call<std::string>("getCountry"), c.country);
        EXPECT_EQ(locale.Call<std::string>("toString"), c.text);
    }
}

TEST_F(AndroidServicesTest, MemoryInfoFromProcMeminfo) {
    scope.WriteSystemFile("/proc/meminfo",
                          "MemTotal:        8000000 kB\nMemFree:  100 kB\n"
                          "MemAvailable:    2000000 kB\n");
    AndroidJavaObject info("android.app.ActivityManager$MemoryInfo");
    ActivityManager().Call("getMemoryInfo", info);
    EXPECT_EQ(info.Get<int64_t>("availMem"), int64_t{2000000} * 1024);
    EXPECT_EQ(info.Get<int64_t>("totalMem"), int64_t{8000000} * 1024);
    EXPECT_FALSE(info.Get<bool>("lowMemory"));

    scope.WriteSystemFile("/proc/meminfo", "MemTotal: 8000000 kB\nMemAvailable: 300000 kB\n");
    ActivityManager().Call("getMemoryInfo", info);
    EXPECT_TRUE(info.Get<bool>("lowMemory"));
    EXPECT_LT(info.Get<int64_t>("availMem"), info.Get<int64_t>("threshold"));
}

TEST_F(AndroidServicesTest, ExitHistoryReadsAKilledRunAndAQuit) {
    const std::string package = Engine::Application::identifier();
    auto history = [&] {
        AndroidJavaObject list = ActivityManager().Call<AndroidJavaObject>(
            "getHistoricalProcessExitReasons", package, 0, 0);
        std::vector<AndroidJavaObject> out;
        for (int32_t i = 0; i < list.Call<int32_t>("size"); ++i)
            out.push_back(list.Call<AndroidJavaObject>("get", i));
        return out;
    };
    EXPECT_TRUE(history().empty());

    const std::string summary = "v1|rv|Net|812|455|1700000000000";
    ActivityManager().Call("setProcessStateSummary",
                           std::vector<uint8_t>(summary.begin(), summary.end()));
    AndroidRuntime::SimulateRestart();  // the run ends without a record of its own

    auto first = history();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Call<int32_t>("getReason"), ProcessExitLog::REASON_SIGNALED);
    EXPECT_EQ(first[0].Call<int32_t>("getImportance"), 100);
    EXPECT_GT(first[0].Call<int64_t>("getTimestamp"), 0);
    EXPECT_GE(first[0].Call<int64_t>("getRss"), 0);
    const auto bytes = first[0].Call<std::vector<uint8_t>>("getProcessStateSummary");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), summary);

    // This run quits the normal way.
    Engine::Application::Quit(3);
    Engine::Application::quitting().Invoke();
    Engine::Application::ResetQuit();
    AndroidRuntime::SimulateRestart();
    auto second = history();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].Call<int32_t>("getReason"), ProcessExitLog::REASON_EXIT_SELF);
    EXPECT_EQ(second[0].Call<int32_t>("getStatus"), 3);
    EXPECT_TRUE(second[0].Call<std::vector<uint8_t>>("getProcessStateSummary").empty());
    EXPECT_EQ(second[1].Call<int32_t>("getReason"), ProcessExitLog::REASON_SIGNALED);
    EXPECT_THROW(ActivityManager()
                     .Call<AndroidJavaObject>("getHistoricalProcessExitReasons", package, 0, 0)
                     .Call<AndroidJavaObject>("get", 2),
                 AndroidJavaException);

    // Filters: another package has none; maxNum caps the list.
    EXPECT_EQ(ActivityManager()
                  .Call<AndroidJavaObject>("getHistoricalProcessExitReasons", "com.other", 0, 0)
                  .Call<int32_t>("size"),
              0);
    EXPECT_EQ(ActivityManager()
                  .Call<AndroidJavaObject>("getHistoricalProcessExitReasons", package, 0, 1)
                  .Call<int32_t>("size"),
              1);
}

TEST_F(AndroidServicesTest, ExitInfoNeedsApi30AndASmallSummary) {
    EXPECT_THROW(ActivityManager().Call("setProcessStateSummary", std::vector<uint8_t>(129, 'x')),
                 AndroidJavaException);
    AndroidSettings::SetSdkInt(29);
    for (const char* method : {"getHistoricalProcessExitReasons", "setProcessStateSummary"}) {
        SCOPED_TRACE(method);
        try {
            if (std::string(method) == "setProcessStateSummary")
                ActivityManager().Call(method, std::vector<uint8_t>{1});
            else
                ActivityManager().Call<AndroidJavaObject>(method, "p", 0, 0);
            FAIL();
        } catch (const AndroidJavaException& e) {
            EXPECT_EQ(e.javaClassName(), JavaExceptions::NoSuchMethod);
            EXPECT_THAT(e.what(), HasSubstr(method));
        }
    }
}

}  // namespace
}  // namespace Engine::Android
