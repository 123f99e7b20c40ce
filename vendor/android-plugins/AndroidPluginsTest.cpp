/*
 * Drives the Android plug-ins through the Java bridge as the app would, by class and method name,
 * and checks their answers, their failures and the threads they call back on. The fixture
 * registers the plug-ins inside an Android test scope and resets the shared plug-in settings
 * around each test. Tests feed the plug-ins with fake /proc and /sys files or with overrides from
 * the settings classes. Listener calls arrive on another thread, so those tests wait on a
 * condition variable with a deadline.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/android/AndroidJNI.h"
#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/android/AndroidJavaProxy.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/AndroidTestScope.h"
#include "vendor/android-plugins/AndroidPlugins.h"
#include "vendor/android-plugins/DeviceToolsPlugins.h"
#include "vendor/android-plugins/KeychainPlugin.h"
#include "vendor/android-plugins/MemoryUsagePlugin.h"
#include "vendor/android-plugins/NetworkMonitor.h"
#include "vendor/android-plugins/PluginSettings.h"
#include "vendor/android-plugins/ThermalStatePlugin.h"

namespace Vendor::AndroidPlugins {
namespace {

using Engine::Android::AndroidJavaClass;
using Engine::Android::AndroidJavaException;
using Engine::Android::AndroidJavaObject;
using Engine::Android::AndroidRuntime;
using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

// PluginSettings is static state shared by the tests of the process, so it is reset both before
// and after a test; an override left behind would change the next one.
class AndroidPluginsTest : public ::testing::Test {
protected:
    AndroidPluginsTest() {
        PluginSettings::Reset();
        RegisterAndroidPlugins();
    }
    ~AndroidPluginsTest() override { PluginSettings::Reset(); }

    // The activity comes from the player class's static field, the way Java plug-ins are handed
    // their context.
    AndroidJavaObject Activity() {
        return AndroidJavaClass(AndroidRuntime::PlayerClassName)
            .GetStatic<AndroidJavaObject>("currentActivity");
    }

    // Members are built before the constructor's body and destroyed after the destructor's, so
    // registration and both resets happen while the scope is alive.
    Engine::Android::AndroidTestScope scope;
};

TEST_F(AndroidPluginsTest, KeychainKeepsEntriesInAPrivateFile) {
    AndroidJavaObject keychain(KeychainPlugin::ClassName, Activity());
    EXPECT_TRUE(keychain.Call<bool>("isReady"));
    EXPECT_FALSE(keychain.Call<bool>("hasKey", "CompressedFileSystem.EncryptionKey"));
    EXPECT_EQ(keychain.Call<std::string>("getString", "CompressedFileSystem.EncryptionKey", "def"),
              "def");
    EXPECT_TRUE(keychain.Call<bool>("setString", "CompressedFileSystem.EncryptionKey", "k3y"));
    EXPECT_TRUE(keychain.Call<bool>("setString", "other", "x"));
    EXPECT_TRUE(keychain.Call<bool>("deleteKey", "other"));
    // Deleting a key that is absent counts as success, because afterwards the key is not there
    // either way.
    EXPECT_TRUE(keychain.Call<bool>("deleteKey", "never-set"));

    // The restart and the new object make the values come from storage rather than from the first
    // object's memory.
    AndroidRuntime::SimulateRestart();
    AndroidJavaObject again(KeychainPlugin::ClassName, Activity());
    EXPECT_TRUE(again.Call<bool>("hasKey", "CompressedFileSystem.EncryptionKey"));
    EXPECT_EQ(again.Call<std::string>("getString", "CompressedFileSystem.EncryptionKey", ""),
              "k3y");
    EXPECT_FALSE(again.Call<bool>("hasKey", "other"));

    struct stat st {};
    const auto file = KeychainPlugin::DefaultFile();
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The file must be exactly read and write for its owner. For the folder, the 0077 mask below
    // checks just that group and others have no access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);
}

TEST_F(AndroidPluginsTest, KeychainFailuresAnswerFalseAndKeepTheOldValue) {
    AndroidJavaObject keychain(KeychainPlugin::ClassName, Activity());
    ASSERT_TRUE(keychain.Call<bool>("setString", "a", "1"));

    // A failed write must leave the old value visible: "a" still reads "1" after the attempt to
    // store "2", so the new value may not be published before it is saved.
    Engine::Android::AndroidSettings::SetSharedPreferencesWritesFail(true);
    EXPECT_FALSE(keychain.Call<bool>("setString", "a", "2"));
    EXPECT_FALSE(keychain.Call<bool>("deleteKey", "a"));
    EXPECT_EQ(keychain.Call<std::string>("getString", "a", ""), "1");
    Engine::Android::AndroidSettings::SetSharedPreferencesWritesFail(false);

    // While not ready, reads give the caller's default and changes are refused. The stored "1" is
    // back once the keychain is ready, so nothing was erased.
    PluginSettings::SetKeychainReady(false);
    EXPECT_FALSE(keychain.Call<bool>("isReady"));
    EXPECT_FALSE(keychain.Call<bool>("hasKey", "a"));
    EXPECT_FALSE(keychain.Call<bool>("setString", "a", "3"));
    EXPECT_EQ(keychain.Call<std::string>("getString", "a", "fallback"), "fallback");
    EXPECT_FALSE(keychain.Call<bool>("deleteKey", "a"));
    PluginSettings::SetKeychainReady(true);
    EXPECT_EQ(keychain.Call<std::string>("getString", "a", ""), "1");

    // A missing context or key is a caller's error and throws, unlike storage trouble, which
    // answers false.
    EXPECT_THROW(AndroidJavaObject(KeychainPlugin::ClassName, nullptr), AndroidJavaException);
    EXPECT_THROW(keychain.Call<bool>("setString", nullptr, "v"), AndroidJavaException);
}

// Collects onNetworkChange calls; each remembers whether it came on the main thread.
class ListenerRecorder {
public:
    ListenerRecorder()
        : proxy(std::make_shared<Engine::Android::AndroidJavaProxy>(
              NetworkMonitor::ListenerInterface)) {
        // The handler captures this recorder, so the recorder has to outlive the monitor's use of
        // the proxy.
        proxy->DefineMethod("onNetworkChange", [this](const JavaArgs& a) {
            std::lock_guard<std::mutex> lock(mutex);
            // The thread's id is stored, and the test compares it with its own.
            events.push_back({a.Bool(0), std::this_thread::get_id()});
            changed.notify_all();
            return JavaValue();
        });
    }
    // The next event, waiting up to a generous deadline (not a timing check).
    std::optional<std::pair<bool, std::thread::id>> Next() {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate also covers an event that arrived before the wait began, so no
        // notification is lost; nullopt means that the deadline passed.
        if (!changed.wait_for(lock, std::chrono::seconds(10), [&] { return !events.empty(); }))
            return std::nullopt;
        auto e = events.front();
        events.pop_front();
        return e;
    }
    size_t Pending() {
        std::lock_guard<std::mutex> lock(mutex);
        return events.size();
    }

    std::shared_ptr<Engine::Android::AndroidJavaProxy> proxy;

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<bool, std::thread::id>> events;
};

TEST_F(AndroidPluginsTest, NetworkMonitorReportsChangesOnItsOwnThread) {
    // The machine: a default route on eth0, which is up.
    scope.WriteSystemFile("/proc/net/route",
                          "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n"
                          "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\n");
    scope.WriteSystemFile("/sys/class/net/eth0/operstate", "up\n");

    ListenerRecorder listener;
    AndroidJavaObject monitor(NetworkMonitor::ClassName);
    AndroidJavaObject context = Activity().Call<AndroidJavaObject>("getApplicationContext");
    monitor.Call("start", context, listener.proxy);

    // Nothing has changed yet: start itself reports the current state, here taken from the two
    // fake files.
    auto first = listener.Next();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->first);
    EXPECT_NE(first->second, std::this_thread::get_id());

    PluginSettings::SetNetworkConnected(false);
    auto second = listener.Next();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->first);
    EXPECT_NE(second->second, std::this_thread::get_id());

    PluginSettings::SetNetworkConnected(false);  // no change, no call
    PluginSettings::SetNetworkConnected(true);
    // Also proves that the repeated false above was silent: had it been reported, this event would
    // carry false.
    auto third = listener.Next();
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->first);

    // After stop, a change from true to false must not be queued for the listener.
    monitor.Call("stop");
    PluginSettings::SetNetworkConnected(false);
    EXPECT_EQ(listener.Pending(), 0u);

    EXPECT_THROW(monitor.Call("start", context, nullptr), AndroidJavaException);
}

TEST_F(AndroidPluginsTest, NetworkMonitorCanBeStoppedFromItsListener) {
    AndroidJavaObject monitor(NetworkMonitor::ClassName);
    auto stopping =
        std::make_shared<Engine::Android::AndroidJavaProxy>(NetworkMonitor::ListenerInterface);
    std::mutex m;
    std::condition_variable cv;
    bool called = false;
    // The handler runs on the monitor's thread and stops the monitor from there, so stop may not
    // wait for the thread it is called on.
    stopping->DefineMethod("onNetworkChange", [&](const JavaArgs&) {
        monitor.Call("stop");
        // Taken after stop returns. Notifying with the lock held keeps the waiting test from
        // leaving, and destroying the condition variable, before notify_all is done.
        std::lock_guard<std::mutex> lock(m);
        called = true;
        cv.notify_all();
        return JavaValue();
    });
    // Sets the state by hand, so that the first report does not depend on the machine running the
    // test.
    PluginSettings::SetNetworkConnected(true);
    monitor.Call("start", Activity(), stopping);
    std::unique_lock<std::mutex> lock(m);
    EXPECT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return called; }));
}

TEST_F(AndroidPluginsTest, ConnectedMeansADefaultRouteOnAnInterfaceThatIsUp) {
    const std::string header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";
    // Destination and mask are both zero, which makes this the default route; the subnet route
    // below has neither.
    const std::string v4Default = "wlan0\t00000000\t0100A8C0\t0003\t0\t0\t600\t00000000\n";
    const std::string v4Subnet = "wlan0\t0000A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\n";
    const std::string v6Default =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 wlan0\n";
    // It has the same zero destination and prefix length as the default route above, so a check on
    // those alone would wrongly report a connection.
    const std::string v6Reject =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n";
    // An empty route, ipv6Route or carrier means that the file is not created; operstate is
    // written in every case, for wlan0.
    struct Case {
        const char* name;
        std::string route;
        std::string ipv6Route;
        std::string operstate;
        std::string carrier;
        bool connected;
    };
    // The operstate decides when it is "up" or "down"; with "unknown" the carrier does, "1" for
    // connected and "0" for not.
    const std::vector<Case> cases = {
        {"IPv4 default route, up", header + v4Subnet + v4Default, "", "up", "", true},
        {"IPv4 default route, down", header + v4Default, "", "down", "", false},
        {"only a subnet route", header + v4Subnet, "", "up", "", false},
        {"IPv6 default route only", header, v6Default, "up", "", true},
        {"IPv6 reject route on lo", header, v6Reject, "up", "", false},
        {"unknown state with carrier", header + v4Default, "", "unknown", "1", true},
        {"unknown state without carrier", header + v4Default, "", "unknown", "0", false},
        {"no route files", "", "", "up", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new root for each case keeps the files of one case out of the next.
        Engine::Testing::TempDir root;
        Engine::Android::AndroidSettings::SetSystemRoot(root.path());
        auto write = [&](const std::string& path, const std::string& text) {
            // Paths are given without a leading slash, because joining an absolute path with
            // operator/ would drop the temporary root.
            const std::filesystem::path file = std::filesystem::path(root.path()) / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        };
        if (!c.route.empty()) write("proc/net/route", c.route);
        if (!c.ipv6Route.empty()) write("proc/net/ipv6_route", c.ipv6Route);
        write("sys/class/net/wlan0/operstate", c.operstate + "\n");
        if (!c.carrier.empty()) write("sys/class/net/wlan0/carrier", c.carrier + "\n");
        EXPECT_EQ(NetworkMonitor::IsMachineConnected(), c.connected);
    }
    // The last temporary root is gone, so the real one is set again. The override must then win
    // over whatever routes the machine has.
    Engine::Android::AndroidSettings::SetSystemRoot("/");
    PluginSettings::SetNetworkConnected(false);
    EXPECT_FALSE(NetworkMonitor::IsConnected());
}

TEST_F(AndroidPluginsTest, LocaleHelperAndInstallStore) {
    AndroidJavaClass locale(DeviceToolsPlugins::LocaleHelperClassName);
    // The encoding suffix is cut off, and the "C" locale, which names no language or country,
    // becomes en_US.
    Engine::Android::AndroidSettings::SetLocale("pt_BR.UTF-8");
    EXPECT_EQ(locale.CallStatic<std::string>("getCurrentLocaleString"), "pt_BR");
    Engine::Android::AndroidSettings::SetLocale("C");
    EXPECT_EQ(locale.CallStatic<std::string>("getCurrentLocaleString"), "en_US");

    AndroidJavaClass store(DeviceToolsPlugins::InstallStoreClassName);
    // With no installer set the answer is the second argument; once one is set, its name comes
    // back instead.
    EXPECT_EQ(store.CallStatic<std::string>("get", "not_found", "no_source"), "no_source");
    PluginSettings::SetInstaller("com.android.vending");
    EXPECT_EQ(store.CallStatic<std::string>("get", "not_found", "no_source"),
              "com.android.vending");
}

TEST_F(AndroidPluginsTest, MemoryUsageIsTheMemoryTheSystemDoesNotHaveAvailable) {
    // Total minus available: 4194304 - 1048576 = 3145728 kB, which is 3 GiB in bytes.
    scope.WriteSystemFile("/proc/meminfo", "MemTotal: 4194304 kB\nMemAvailable: 1048576 kB\n");
    AndroidJavaClass usage(MemoryUsagePlugin::ClassName);
    EXPECT_EQ(usage.CallStatic<int64_t>("getSystemMemoryUsage", Activity()),
              int64_t{3} * 1024 * 1024 * 1024);
    EXPECT_THROW(usage.CallStatic<int64_t>("getSystemMemoryUsage", AndroidJavaObject()),
                 AndroidJavaException);
    // Unreadable figures give -1, which cannot be mistaken for a real amount; a null context
    // throws instead.
    scope.WriteSystemFile("/proc/meminfo", "nothing useful\n");
    EXPECT_EQ(usage.CallStatic<int64_t>("getSystemMemoryUsage", Activity()), -1);
}

TEST_F(AndroidPluginsTest, PluginsNotRegisteredAreMissing) {
    // Affects this test alone, as the fixture's constructor registers the plug-ins again for the
    // next one.
    Engine::Android::JavaRuntime::UnregisterClass(KeychainPlugin::ClassName);
    try {
        AndroidJavaObject keychain(KeychainPlugin::ClassName, Activity());
        FAIL();
    } catch (const AndroidJavaException& e) {
        // The message has to name the missing class, so that a forgotten registration can be
        // recognised from the log.
        EXPECT_THAT(e.what(), ::testing::HasSubstr(KeychainPlugin::ClassName));
    }
}

TEST_F(AndroidPluginsTest, ThermalStatusMapsTheHottestZoneOrAnswersUnsupported) {
    // Clears any scripted status and the call count, which the count of 3 further down relies on.
    ThermalStatePlugin::Reset();
    // No thermal zone below the fake system root.
    scope.UseFakeSystem();
    AndroidJavaObject service(ThermalStatePlugin::ClassName, Activity());
    EXPECT_EQ(service.Call<int32_t>("tryGetThermalStateValue"), ThermalStatePlugin::Unsupported);

    // The hottest readable zone wins: 72500 gives 3. The zone without a number is skipped, and the
    // cooling device is not a zone; its 99000 would raise the answer, since 80000 already gives 4.
    scope.WriteSystemFile("/sys/class/thermal/thermal_zone0/temp", "41000\n");
    scope.WriteSystemFile("/sys/class/thermal/thermal_zone1/temp", "72500\n");
    scope.WriteSystemFile("/sys/class/thermal/thermal_zone2/temp", "not a number\n");
    scope.WriteSystemFile("/sys/class/thermal/cooling_device0/temp", "99000\n");
    EXPECT_EQ(service.Call<int32_t>("tryGetThermalStateValue"), 3);

    // A scripted status takes precedence over the zone files, which are still in place.
    ThermalStatePlugin::Script(5);
    EXPECT_EQ(service.Call<int32_t>("tryGetThermalStateValue"), 5);
    // Counts the unsupported, the measured and the scripted answer alike.
    EXPECT_EQ(ThermalStatePlugin::CallCount(), 3);
    ThermalStatePlugin::Reset();

    // Pairs such as 49999 and 50000 pin the lower edge of a step as inclusive; -5000 and 150000
    // show that the result stays within 0 to 6.
    const std::pair<int64_t, int32_t> table[] = {{-5000, 0}, {49999, 0}, {50000, 1},  {59999, 1},
                                                 {60000, 2}, {80000, 4}, {100000, 6}, {150000, 6}};
    for (const auto& [millidegrees, status] : table)
        EXPECT_EQ(ThermalStatePlugin::StatusForMillidegrees(millidegrees), status) << millidegrees;
}

}  // namespace
}  // namespace Vendor::AndroidPlugins
