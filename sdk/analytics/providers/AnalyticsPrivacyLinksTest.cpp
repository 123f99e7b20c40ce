// The outside destinations' privacy entries as the privacy module lists them, the GameAnalytics
// settings check, and GameAnalytics built whatever its keys.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/testing/TestWorld.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/analytics/providers/AnalyticsPrivacyLinks.h"
#include "sdk/analytics/providers/GameAnalyticsIntegrationCheck.h"
#include "sdk/analytics/providers/GameAnalyticsProvider.h"
#include "sdk/analytics/providers/testing/ProvidersTestScope.h"
#include "sdk/startup/privacy/PrivacyUtils.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Privacy::PrivacyUtils;
using M = AnalyticsManager;

// Gives each test a temporary resource root and cleared hub, registry, settings and privacy state.
// That state is static, so without the resets one test's registrations would show up in the next.
class AnalyticsPrivacyLinksTest : public ::testing::Test {
protected:
    // The old root is saved in the initializer list, before the body replaces it. `resources` is
    // declared first, so its directory is ready by then.
    AnalyticsPrivacyLinksTest() : shippedRoot(Engine::Resources::root()) {
        // Settings of the test's own, never the shipped ones.
        Engine::Resources::SetRoot(resources.path());
        Reset();
    }
    // The body runs before the members are destroyed, so the root points back at the old place
    // before the temporary directory object goes away.
    ~AnalyticsPrivacyLinksTest() override {
        Reset();
        Engine::Resources::SetRoot(shippedRoot);
    }

    // Also called in the middle of a test, to start again with different settings.
    static void Reset() {
        M::Internal::Reset();
        AnalyticsProviderRegistry::Clear();
        AnalyticsSettings::Reset();
        PrivacyUtils::Reset();
    }
    // Built from the current root on each call, so it follows SetRoot. The platform and store in
    // the file name match those written inside the JSON.
    static std::string Path() {
        return Engine::Resources::root() + "/ZMSettings/AnalyticsSettings_android_worldwide.json";
    }
    // Replaces any earlier content. The temporary stream closes at the end of its statement, so
    // the file is complete before the caller goes on.
    static void WriteSettings(const std::string& json) {
        std::filesystem::create_directories(Engine::Resources::root() + "/ZMSettings");
        std::ofstream(Path()) << json;
    }
    // Joins name and address into one string per entry, so a single vector comparison covers
    // names, addresses and order.
    static std::vector<std::string> Listed() {
        std::vector<std::string> out;
        for (const auto& info : PrivacyUtils::GetAnalyticsPrivacyInfos())
            out.push_back(info.Name + " " + info.PrivacyPolicyUrl);
        return out;
    }

    Engine::Testing::TempDir resources;
    std::string shippedRoot;
    Testing::ProvidersTestScope scope;
};

// The JSON gives the addresses in the reverse of the expected order, so the list order can only
// come from registration, not from the settings file.
TEST_F(AnalyticsPrivacyLinksTest, DestinationsAreListedInHubOrderWithTheirSettingsAddresses) {
    WriteSettings(R"({"platform":"android","store":"worldwide",
        "tiktokPrivacyPolicyUrl":"https://t.test/p","adjustPrivacyPolicyUrl":"https://a.test/p",
        "firebasePrivacyPolicyUrl":"https://f.test/p",
        "gameAnalyticsPrivacyPolicyUrl":"https://g.test/p"})");
    RegisterProviderPrivacyLinks();
    EXPECT_EQ(Listed(), (std::vector<std::string>{
                            "GameAnalytics https://g.test/p", "Firebase https://f.test/p",
                            "Adjust https://a.test/p", "TikTok https://t.test/p"}));
    // Every one is an analytics entry: the ad-network list stays the ads module's.
    EXPECT_TRUE(PrivacyUtils::GetAdsPrivacyInfos().empty());
    // The joined list holds addresses only, separated by commas without spaces, in the same order
    // as the entries.
    EXPECT_EQ(PrivacyUtils::GetPrivacyPolicyList(),
              "https://g.test/p,https://f.test/p,https://a.test/p,https://t.test/p");
}

// GameAnalytics has an address but is excluded, while Adjust is included but has an empty address.
// Both routes end in an empty address, so two of the four registered entries remain.
TEST_F(AnalyticsPrivacyLinksTest, AnEmptyAddressOrAnExcludedSdkLeavesItsEntryOut) {
    WriteSettings(R"({"platform":"android","store":"worldwide","excludeGameAnalyticsSDK":true,
        "gameAnalyticsPrivacyPolicyUrl":"https://g.test/p","adjustPrivacyPolicyUrl":"",
        "firebasePrivacyPolicyUrl":"https://f.test/p","tiktokPrivacyPolicyUrl":"https://t.test/p"})");
    RegisterProviderPrivacyLinks();
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"Firebase https://f.test/p", "TikTok https://t.test/p"}));
}

TEST_F(AnalyticsPrivacyLinksTest, WithoutAnalyticsSettingsNoEntryIsListed) {
    // Removing a file that does not exist is not an error, so this works whether or not one is
    // there.
    std::filesystem::remove(Path());
    RegisterProviderPrivacyLinks();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(PrivacyUtils::GetPrivacyPolicyList(), "");
}

TEST_F(AnalyticsPrivacyLinksTest, GameAnalyticsIsBuiltWithoutKeysAndDroppedOnlyWhenExcluded) {
    WriteSettings(R"({"platform":"android","store":"worldwide","gameAnalyticsGameKey":"",
                      "gameAnalyticsSecretKey":""})");
    // Both keys are empty here, yet the logger must still be built: missing keys alone do not drop
    // the destination.
    GameAnalyticsProvider::Register({});
    ASSERT_TRUE(M::GetProviderLoggerWithEnum(AnalyticsProvider::GameAnalytics));
    EXPECT_TRUE(M::MissingProviders().empty());

    // Clears the first half's provider and settings, so the lookup below reflects the new file.
    Reset();
    WriteSettings(R"({"platform":"android","store":"worldwide","excludeGameAnalyticsSDK":true})");
    GameAnalyticsProvider::Register({});
    M::Instantiate("fake");
    EXPECT_FALSE(M::GetProviderLoggerWithEnum(AnalyticsProvider::GameAnalytics));
    // Excluded is not asked for, so nothing is reported missing.
    EXPECT_TRUE(M::MissingProviders().empty());
}

// Android needs both keys or neither, so exactly one is an error. iOS warns as soon as either is
// absent, even when both are. Exclusion silences both platforms. The settings are filled in
// directly, so no fixture or file is needed.
TEST(GameAnalyticsIntegrationCheckTest, FlagsHalfSetAndroidKeysAndMissingIosKeys) {
    struct Case {
        const char* platform;
        const char* game;
        const char* secret;
        bool excluded;
        std::vector<std::string> expected;
    };
    const std::string android = GameAnalyticsIntegrationCheck::kHalfAndroidKeys;
    const std::string ios = GameAnalyticsIntegrationCheck::kMissingIosKeys;
    const Case cases[] = {
        {"android", "", "", false, {}},
        {"android", "g", "s", false, {}},
        {"android", "g", "", false, {"ERROR " + android}},
        {"android", "", "s", false, {"ERROR " + android}},
        {"android", "g", "", true, {}},
        {"ios", "g", "s", false, {}},
        {"ios", "", "", false, {"WARNING " + ios}},
        {"ios", "g", "", false, {"WARNING " + ios}},
        {"ios", "", "", true, {}},
    };
    for (const Case& c : cases) {
        // A new object for each row keeps one row's keys from leaking into the next.
        AnalyticsSettings settings;
        settings.platform = c.platform;
        settings.gameAnalyticsGameKey = c.game;
        settings.gameAnalyticsSecretKey = c.secret;
        settings.excludeGameAnalyticsSDK = c.excluded;
        std::vector<std::string> found;
        for (const auto& m : GameAnalyticsIntegrationCheck::Check(settings))
            found.push_back(m.type + " " + m.text);
        EXPECT_EQ(found, c.expected)
            << c.platform << " game '" << c.game << "' secret '" << c.secret << "'";
    }
    // The table builds its expectations from the constants themselves, so it would still pass if
    // their wording changed; these two comparisons pin the text.
    EXPECT_EQ(android,
              "ZantryMoxel Settings needs both Android game and secret keys! Leave both fields "
              "empty to disable Android analytics");
    EXPECT_EQ(ios, "ZantryMoxel Settings is missing iOS GameAnalytics keys");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
