/*
 * Checks which connectivity provider and trusted time behaviour the core package produces from a
 * given CoreSettings.json. The fixture writes that file to a temporary folder, makes it the
 * resources root and boots the player through the real hooks. Tests then fetch the services from
 * the container and step the Android test world to let time pass. One test uses the shipped
 * settings, the other enables the service and serves the time from a local server.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/android/AndroidTestScope.h"
#include "engine/core/Engine.h"
#include "engine/sys/SysHooks.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/core/net/AndroidConnectivityProvider.h"
#include "sdk/core/net/ApplicationReachabilityProvider.h"
#include "sdk/core/net/ConnectivityService.h"
#include "sdk/core/packages/CoreHooks.h"
#include "sdk/core/settings/CoreSettings.h"
#include "sdk/core/settings/SettingsAsset.h"
#include "sdk/core/testing/RealTimeStepping.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/trustedtime/TrustedTimeService.h"
#include "vendor/android-plugins/AndroidPlugins.h"
#include "vendor/android-plugins/PluginSettings.h"

namespace Zantry::Moxel::Core {
namespace {

using Testing::SdkCoreTestEnvironment;

// Boots the core package over a resources folder holding only the given core settings.
class CorePackageServicesTest : public ::testing::Test {
protected:
    // The shipped root is remembered here, before Boot replaces it, for ShippedSettings and for
    // the destructor.
    CorePackageServicesTest() {
        ::Engine::RegisterSysHooks();
        Vendor::AndroidPlugins::PluginSettings::Reset();
        Vendor::RegisterAndroidPlugins();
        shipped = ::Engine::Resources::root();
    }
    // Shuts down here as well, so that a test ended early by a failed assertion does not leave the
    // player running. The root is restored before the settings are reset, so the next load reads
    // the shipped file.
    ~CorePackageServicesTest() override {
        ShutDown();
        ::Engine::LoadStages::Clear();
        ::Engine::Resources::SetRoot(shipped);
        Settings::SettingsAsset<Settings::CoreSettings>::Reset();
        Vendor::AndroidPlugins::PluginSettings::Reset();
    }

    // The file and the root must be in place before the boot, because CorePackage::Initialize
    // loads the settings during it. The player gets the world's clock through a shared pointer
    // whose deleter does nothing, as the world keeps ownership.
    void Boot(const std::string& coreSettingsJson) {
        std::ofstream(resources.path() + "/CoreSettings.json") << coreSettingsJson;
        ::Engine::Resources::SetRoot(resources.path());
        Settings::SettingsAsset<Settings::CoreSettings>::Reset();
        ::Engine::LoadStages::Clear();
        ::Engine::SceneManager::RegisterScene("CorePackageServicesTestScene", [] {});
        RegisterCoreHooks();
        // On the world's clock, so its frames count time.
        ::Engine::Player::Boot(
            "CorePackageServicesTestScene",
            std::shared_ptr<::Engine::IClock>(&android.world().clock(), [](::Engine::IClock*) {}));
        booted = true;
    }
    // The flag makes a second call harmless: a test may shut down itself and the destructor then
    // skips the player.
    void ShutDown() {
        if (booted) ::Engine::Player::Shutdown();
        booted = false;
    }
    // Reads from the remembered path, so the result does not depend on where the resources root
    // points at the time.
    std::string ShippedSettings() const {
        std::ifstream in(shipped + "/CoreSettings.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    ::Engine::Android::AndroidTestScope android;
    SdkCoreTestEnvironment env;
    ::Engine::Testing::TempDir resources;
    std::string shipped;
    bool booted = false;
};

TEST_F(CorePackageServicesTest,
       TheShippedSettingsGiveAPollThatNeverStartsAndAClockThatSendsNothing) {
    Boot(ShippedSettings());
    std::shared_ptr<Net::IConnectivityService> connectivity;
    ASSERT_TRUE(ZantryMoxelServices::TryGet(connectivity));
    auto* service = dynamic_cast<Net::ConnectivityService*>(connectivity.get());
    ASSERT_NE(service, nullptr);
    EXPECT_NE(dynamic_cast<Net::ApplicationReachabilityProvider*>(service->Provider().get()),
              nullptr);
    // The service is registered and usable although its monitoring has not started.
    EXPECT_FALSE(service->IsStarted());
    // Nothing has been monitored, and the service answers an unknown state as Connected.
    EXPECT_EQ(connectivity->CurrentState(), Net::NetworkState::Connected);

    std::shared_ptr<TrustedTime::ITrustedTimeService> clock;
    ASSERT_TRUE(ZantryMoxelServices::TryGet(clock));
    android.world().Step(2);
    EXPECT_FALSE(clock->Trusted());
    // The count is exact: a missing address is reported once, not again with each step.
    EXPECT_EQ(env.engineLog->Count("[TrustedTime] ERROR in Trusted Time: no address is set in "
                                   "CoreSettings.TrustedTimeDateSourceUrl. Falling back."),
              1u);
}

TEST_F(CorePackageServicesTest, AnEnabledServiceStartsTheAndroidMonitorAndTheClockAsksItsSource) {
    Vendor::AndroidPlugins::PluginSettings::SetNetworkConnected(true);
    ::Engine::Testing::LoopbackServer timeSource;
    // The reply carries just a Date header, which is enough for the clock to become trusted.
    timeSource.On("/", [](const ::Engine::Testing::LoopbackServer::Seen&) {
        ::Engine::Testing::LoopbackServer::Reply r;
        r.Header("Date", "Wed, 01 Jan 2031 10:00:00 GMT");
        return r;
    });
    // The pieces join into one JSON object: the first literal ends with the opening quote of the
    // address, the last one closes the quote and the object.
    Boot(R"({"EnableConnectivityService": true, "TrustedTimeDateSourceUrl": ")" +
         timeSource.Url("/") + R"("})");
    std::shared_ptr<Net::IConnectivityService> connectivity;
    ASSERT_TRUE(ZantryMoxelServices::TryGet(connectivity));
    auto* service = dynamic_cast<Net::ConnectivityService*>(connectivity.get());
    ASSERT_NE(service, nullptr);
    auto* monitor = dynamic_cast<Net::AndroidConnectivityProvider*>(service->Provider().get());
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(service->IsStarted());
    EXPECT_TRUE(monitor->IsMonitoring());

    std::shared_ptr<TrustedTime::ITrustedTimeService> clock;
    ASSERT_TRUE(ZantryMoxelServices::TryGet(clock));
    // The reply comes through a real loopback request, so the number of frames it takes is not
    // fixed; the world is stepped until the clock is trusted.
    ASSERT_TRUE(Testing::StepUntil(android.world(), [&] { return clock->Trusted(); }));
    // Stepping on while the reply is pending must not send further requests.
    EXPECT_EQ(timeSource.RequestCount(), 1u);

    // Shutting down disposes both: the monitor stops.
    ShutDown();
    // The service pointer is still valid after the shutdown, because the local connectivity
    // pointer shares ownership.
    EXPECT_FALSE(service->IsStarted());
    EXPECT_FALSE(monitor->IsMonitoring());
}

}  // namespace
}  // namespace Zantry::Moxel::Core
