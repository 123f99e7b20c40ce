/*
 * Checks the default, stored and out-of-range analytics servers, the names and addresses derived
 * from them, and the stored proxy. The Blackboard is static, so the fixture resets it before and
 * after each test; a reset in the middle of a test plays a new launch, which persistent values
 * survive.
 */
#include "sdk/startup/settings/EnvironmentSettings.h"

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/blackboard/Blackboard.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel {
namespace {

using Common::Blackboard;
using Server = EnvironmentSettings::Server;

class EnvironmentSettingsTest : public ::testing::Test {
protected:
    EnvironmentSettingsTest() { Blackboard::ResetForTests(); }
    ~EnvironmentSettingsTest() override { Blackboard::ResetForTests(); }

    Core::Testing::SdkCoreTestEnvironment env;
    Engine::Testing::TestWorld world;
};

TEST_F(EnvironmentSettingsTest, EnvironmentNamesOfServers) {
    // Covers the three servers and a number on either side of the enumeration, 5 and -1, which
    // must both fall through to "unknown".
    const std::vector<std::pair<int, std::string>> cases{
        {0, "production"}, {1, "sandbox"}, {2, "sandbox"}, {5, "unknown"}, {-1, "unknown"}};
    // The number is streamed into the failure message to show which case broke.
    for (const auto& [server, name] : cases)
        EXPECT_EQ(
            EnvironmentSettings::GetLowerCaseEnvironmentFromServer(static_cast<Server>(server)),
            name)
            << server;
}

TEST_F(EnvironmentSettingsTest, TheDefaultServerIsStagingOnlyInADevelopmentBuild) {
    EXPECT_EQ(EnvironmentSettings::DefaultServerFor(true), Server::Staging);
    EXPECT_EQ(EnvironmentSettings::DefaultServerFor(false), Server::Tech);
    // The expectation follows the build type, so the test passes with and without NDEBUG.
    const Server expected = EnvironmentSettings::kDevelopmentBuild ? Server::Staging : Server::Tech;
    EXPECT_EQ(EnvironmentSettings::DefaultServer(), expected);
    // Nothing has been saved here, so the server read next can only be the default.
    EXPECT_FALSE(EnvironmentSettings::IsHaveValueSaved());
    EXPECT_EQ(EnvironmentSettings::GetAnalyticsServer(), expected);
    EXPECT_EQ(EnvironmentSettings::GetAnalyticsURL("https://qel-{0}.zantry.io/push-analytics-v2"),
              "https://qel-" + EnvironmentSettings::ServerName(expected) +
                  ".zantry.io/push-analytics-v2");
}

TEST_F(EnvironmentSettingsTest, TheSavedServerIsKeptAcrossLaunches) {
    EnvironmentSettings::SaveAnalyticsServer(Server::Dev);
    EXPECT_TRUE(EnvironmentSettings::IsHaveValueSaved());
    Blackboard::ResetForTests();  // a new process on the same device

    // Dev is not the default in either kind of build, so getting it back proves that the value was
    // read from storage.
    EXPECT_EQ(EnvironmentSettings::GetAnalyticsServer(), Server::Dev);
    EXPECT_EQ(EnvironmentSettings::GetLowerCaseEnvironmentFromServer(
                  EnvironmentSettings::GetAnalyticsServer()),
              "sandbox");
    EXPECT_EQ(EnvironmentSettings::GetAnalyticsURL("https://{0}.example/"), "https://Dev.example/");

    // A number stored by a newer build names no server here.
    Blackboard::SetPersistent(EnvironmentSettings::kAnalyticsServerKey, 5);
    // The unknown number must survive the read unchanged; falling back to the default would give
    // "production" or "sandbox" here.
    EXPECT_EQ(EnvironmentSettings::GetLowerCaseEnvironmentFromServer(
                  EnvironmentSettings::GetAnalyticsServer()),
              "unknown");
    // With no name for 5, the number itself fills the placeholder.
    EXPECT_EQ(EnvironmentSettings::GetAnalyticsURL("https://{0}.example/"), "https://5.example/");
}

TEST_F(EnvironmentSettingsTest, TheProxyIsEmptyUntilOneIsSaved) {
    EXPECT_EQ(EnvironmentSettings::GetProxyServer(), "");
    EnvironmentSettings::SaveProxyServer("10.0.2.2:8888");
    EXPECT_EQ(EnvironmentSettings::GetProxyServer(), "10.0.2.2:8888");
    // The key is spelled out instead of using the constant, so renaming it, which would lose
    // proxies already stored on devices, fails here.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("ProxyServer"), "10.0.2.2:8888");
}

}  // namespace
}  // namespace Zantry::Moxel
