#include "sdk/startup/privacy/sourcepoint/Sourcepoint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/android/AndroidSettings.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/blackboard/Blackboard.h"
#include "sdk/core/diagnostics/DiagnosticsService.h"
#include "sdk/core/diagnostics/LogContext.h"
#include "sdk/core/packages/CoreHooks.h"
#include "sdk/core/packages/IPackageRegistry.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/settings/CoreSettings.h"
#include "sdk/core/settings/SettingsAsset.h"
#include "sdk/startup/privacy/sourcepoint/PersistentPercentage.h"
#include "sdk/startup/privacy/sourcepoint/PrivacyPackage.h"
#include "sdk/startup/privacy/testing/PrivacyTestWorld.h"
#include "vendor/consent/ConsentPlatformStandIn.h"

namespace Zantry::Moxel::Privacy::Sourcepoint {
namespace {

using Vendor::Consent::ConsentPlatformStandIn;

class SourcepointTest : public ::testing::Test {
protected:
    // Members are built before this body, so the test world has already reset the settings cache,
    // the bindings and the platform. The 2 s time-out makes the wait's limit 2 + 5 = 7 s of
    // virtual time.
    SourcepointTest() {
        settings = ZantrySettings::FromJson(
            R"({"sourcepointAndroidConfiguration": {"accountId": 10, "propertyId": 20,
                "privacyManagerId": 30, "propertyName": "asset.example",
                "messageTimeoutInSeconds": 2}})");
    }

    // Each wrapper starts uninitialised, so a second Make in a test behaves like a new process:
    // its first request initialises the platform again.
    std::shared_ptr<Sourcepoint> Make() {
        auto source = settings;
        return std::make_shared<Sourcepoint>([source] { return source; });
    }
    // Asks for the consent; `player` acts once the platform's screen is up (when it comes).
    CmpConsent Consent(const std::shared_ptr<Sourcepoint>& wrapper, int environment,
                       const std::function<void()>& player = {}) {
        // A wrapper keeps the callback of its first request; repeated requests still report
        // correctly here because each callback appends to the same list.
        auto task = wrapper->GetConsent(
            environment, [this](bool s) { shown.push_back(s); }, std::nullopt);
        if (player) {
            EXPECT_TRUE(t.PumpUntil([] { return ConsentPlatformStandIn::IsMessageShown(); }));
            player();
        }
        EXPECT_TRUE(t.PumpUntil([&] { return task.IsCompleted(); }));
        // A task that never finished has no result to read. The expectation above has then already
        // failed, and the default value lets the test run on.
        return task.IsCompleted() ? task.Result() : CmpConsent();
    }

    Testing::PrivacyTestWorld t;
    std::shared_ptr<ZantrySettings> settings;
    std::vector<bool> shown;
};

TEST_F(SourcepointTest, TheTwoConsentsFollowThePlayersChoiceOnTheMessage) {
    auto wrapper = Make();
    CmpConsent accepted = Consent(wrapper, 0, [] { ConsentPlatformStandIn::PressAcceptAll(); });
    EXPECT_TRUE(accepted.consentUpdated);
    EXPECT_FALSE(accepted.HasError);
    ASSERT_TRUE(accepted.privacyConsent);
    EXPECT_EQ(*accepted.privacyConsent, (PrivacyConsent{true, true}));
    // True comes from the UI-ready handler, false once the wait is over.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Sourcepoint::kPropertyIdKey), 20);
    EXPECT_EQ(
        t.LogCount("[Sourcepoint] Sourcepoint.ShowPrivacyScreen.OnConsentReady: consented: True"),
        1u);
    EXPECT_EQ(t.LogCount("[Sourcepoint] Sourcepoint.OnConsentAction: AcceptAll"), 1u);

    // Without this the stored acceptance would answer the second request, and no message would
    // come up to reject.
    wrapper->ClearCache();
    CmpConsent rejected = Consent(wrapper, 0, [] { ConsentPlatformStandIn::PressRejectAll(); });
    ASSERT_TRUE(rejected.privacyConsent);
    EXPECT_EQ(*rejected.privacyConsent, (PrivacyConsent{false, false}));
    EXPECT_EQ(ConsentPlatformStandIn::CountOf("Initialize"), 1);  // once per process
}

TEST_F(SourcepointTest, ASecondConsentWithAStoredChoiceShowsNothing) {
    auto wrapper = Make();
    Consent(wrapper, 0, [] { ConsentPlatformStandIn::PressAcceptAll(); });
    // The first request left {true, false} here; emptying the list makes the check below concern
    // the second request alone.
    shown.clear();
    CmpConsent again = Consent(wrapper, 0);
    // consentUpdated tells whether a screen was shown, not whether a choice is known: the stored
    // acceptance still comes back in privacyConsent.
    EXPECT_FALSE(again.consentUpdated);
    EXPECT_TRUE(shown.empty());
    ASSERT_TRUE(again.privacyConsent);
    EXPECT_TRUE(again.privacyConsent->adsConsent);
    EXPECT_EQ(ConsentPlatformStandIn::CountOf("Initialize"), 1);
    EXPECT_EQ(ConsentPlatformStandIn::CountOf("LoadMessage"), 2);
}

TEST_F(SourcepointTest, AChangedPropertyClearsThePlatformsDataFirst) {
    struct Case {
        int storedProperty;
        std::vector<std::string> calls;
    };
    // The configured property is 20, so only a stored 20 avoids the clearing. The call lists are
    // compared whole, so the order counts, and so does the absence of other calls.
    const Case cases[] = {
        {20, {"Initialize", "LoadMessage"}},
        {5, {"ClearAllData", "Initialize", "LoadMessage"}},
        {0, {"ClearAllData", "Initialize", "LoadMessage"}},  // never shown before
    };
    for (const Case& c : cases) {
        ConsentPlatformStandIn::Reset();
        // Set in every round, because the message shown in the round before stored 20.
        Engine::PlayerPrefs::SetInt(Sourcepoint::kPropertyIdKey, c.storedProperty);
        Consent(Make(), 0, [] { ConsentPlatformStandIn::PressAcceptAll(); });
        EXPECT_EQ(ConsentPlatformStandIn::Calls(), c.calls) << c.storedProperty;
    }
}

TEST_F(SourcepointTest, ConfigurationLanguageAndEnvironment) {
    // de_DE leads to the code de and so to German, while environment 1 below selects Stage.
    Engine::Android::AndroidSettings::SetLocale("de_DE");
    auto wrapper = Make();
    Consent(wrapper, 1, [] { ConsentPlatformStandIn::PressAcceptAll(); });
    EXPECT_EQ(ConsentPlatformStandIn::LastDetail("Initialize"),
              "accountId=10 propertyId=20 propertyName=asset.example language=GERMAN env=Stage "
              "timeout=2 campaigns=gdpr(location=EU)");
    EXPECT_EQ(wrapper->GetConfiguration(),
              "{\n    \"accountId\": 10,\n    \"propertyId\": 20,\n    \"privacyManagerId\": 30,\n"
              "    \"propertyName\": \"asset.example\",\n    \"messageTimeoutInSeconds\": 2\n}");

    // A remote record wins, except for an empty property name; an unknown language keeps
    // the current one.
    ConsentPlatformStandIn::Reset();
    Engine::Android::AndroidSettings::SetLocale("xx_YY");
    // The values are accountId, propertyId, privacyManagerId, propertyName and time-out. The
    // expected call therefore takes 1, 2 and 12 from here and the name from the settings; English
    // is the language a new wrapper starts with.
    PrivacyBindings::Get().remoteSourcepointConfiguration = [] {
        return std::optional<SourcepointConfiguration>({1, 2, 3, "", 12});
    };
    Consent(Make(), 0, [] { ConsentPlatformStandIn::PressAcceptAll(); });
    EXPECT_EQ(ConsentPlatformStandIn::LastDetail("Initialize"),
              "accountId=1 propertyId=2 propertyName=asset.example language=ENGLISH env=Public "
              "timeout=12 campaigns=gdpr(location=EU)");
}

TEST_F(SourcepointTest, PlatformErrorsEndTheWaitInError) {
    // The load fails before a screen appears, so no player acts, the shown callback stays silent
    // and consentUpdated is false. The same text goes to the log and to the crash report.
    ConsentPlatformStandIn::FailLoads("network down");
    CmpConsent failed = Consent(Make(), 0);
    EXPECT_TRUE(failed.HasError);
    EXPECT_FALSE(failed.consentUpdated);
    EXPECT_FALSE(failed.privacyConsent);
    EXPECT_EQ(t.LogCount("[Sourcepoint] Consent Error: network down"), 1u);
    EXPECT_EQ(t.crashMessages, std::vector<std::string>{"Consent Error: network down"});
    EXPECT_TRUE(shown.empty());

    ConsentPlatformStandIn::Reset();
    // The message is shown and answered, but the consents carry no status. The result is an error,
    // yet consentUpdated is true because a screen was up.
    ConsentPlatformStandIn::SetConsentsWithoutStatus(true);
    CmpConsent noRecord = Consent(Make(), 0, [] { ConsentPlatformStandIn::PressAcceptAll(); });
    EXPECT_TRUE(noRecord.HasError);
    EXPECT_TRUE(noRecord.consentUpdated);
    EXPECT_EQ(t.LogCount("Sourcepoint.ShowPrivacyScreen.OnConsentReady: consent is null"), 1u);
}

TEST_F(SourcepointTest, TheWaitIsBoundedUntilTheMessageShows) {
    ConsentPlatformStandIn::SetUnresponsive(true);
    auto wrapper = Make();
    auto task = wrapper->GetConsent(
        0, [this](bool s) { shown.push_back(s); }, std::nullopt);
    t.world().Advance(6.5f);  // message time-out 2 s plus the 5 s margin
    EXPECT_FALSE(task.IsCompleted());
    // This brings the clock to 7.5 s, past the 7 s limit that 6.5 s had not reached.
    t.world().Advance(1.0f);
    ASSERT_TRUE(t.PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.Result().HasError);
    EXPECT_EQ(t.LogCount("[Sourcepoint] Consent Error: the consent platform did not answer within "
                         "7 s"),
              1u);
    EXPECT_EQ(t.crashMessages.size(), 1u);

    // With the message up, the player takes as long as they like.
    ConsentPlatformStandIn::Reset();
    wrapper = Make();
    task = wrapper->GetConsent(
        0, [this](bool s) { shown.push_back(s); }, std::nullopt);
    ASSERT_TRUE(t.PumpUntil([] { return ConsentPlatformStandIn::IsMessageShown(); }));
    // 30 s is well beyond the 7 s limit, so a task still pending proves that the deadline was
    // lifted.
    t.world().Advance(30.0f);
    EXPECT_FALSE(task.IsCompleted());
    ConsentPlatformStandIn::PressAcceptAll();
    ASSERT_TRUE(t.PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_FALSE(task.Result().HasError);
}

TEST_F(SourcepointTest, SilencedOutsideLogsSwitchThePlatformsLoggingOff) {
    Core::Testing::TestLogSettings quiet;
    quiet.filtering.Enable3rdPartyLogsFiltering = true;
    // The service is replaced before the wrapper initialises, because the check for silenced logs
    // runs there. The caches are reset afterwards so that later lookups find the new service.
    Core::ZantryMoxelServices::Replace<Core::Diagnostics::IDiagnosticsService>(
        std::make_shared<Core::Diagnostics::DiagnosticsService>(quiet));
    Core::Diagnostics::LogContext::ResetServiceCaches();
    Consent(Make(), 0, [] { ConsentPlatformStandIn::PressAcceptAll(); });
    EXPECT_EQ(ConsentPlatformStandIn::LastDetail("SetDebugLogging"), "false");
}

TEST_F(SourcepointTest, ThePlatformsPrivacyManagerGivesTheNewChoices) {
    auto wrapper = Make();
    Consent(wrapper, 0, [] { ConsentPlatformStandIn::PressAcceptAll(); });
    // The wrapper is already initialised, so this goes straight to the privacy manager with the
    // configured ID 30. The wait is the same as for the message, and the rejection takes the place
    // of the earlier acceptance.
    auto task = wrapper->OpenPrivacySettings();
    ASSERT_TRUE(t.PumpUntil([] { return ConsentPlatformStandIn::IsPrivacyManagerShown(); }));
    EXPECT_EQ(ConsentPlatformStandIn::LastDetail("LoadPrivacyManager"), "gdpr pmId=30 tab=0");
    ConsentPlatformStandIn::PressRejectAll();
    ASSERT_TRUE(t.PumpUntil([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.Result().privacyConsent);
    EXPECT_FALSE(task.Result().privacyConsent->adsConsent);
    EXPECT_TRUE(task.Result().consentUpdated);
}

TEST(PersistentPercentageTest, OneStableDrawPerKey) {
    Testing::PrivacyTestWorld t;
    Common::Blackboard::ResetForTests();
    Common::Blackboard::Bootstrap();
    // The draw lies in [0, 1), which is why a share of 1 is expected to include it and a share of
    // 0 to leave it out.
    const float first = PersistentPercentage::GetPercentage("test.rollout");
    EXPECT_GE(first, 0.0f);
    EXPECT_LT(first, 1.0f);
    EXPECT_EQ(PersistentPercentage::GetPercentage("test.rollout"), first);
    EXPECT_TRUE(PersistentPercentage::GetValue("test.rollout", 1.0f));
    EXPECT_FALSE(PersistentPercentage::GetValue("test.rollout", 0.0f));
    // The draw must be saved before the reset drops it from memory; otherwise the second Bootstrap
    // could miss it and the comparison would meet a new draw.
    ASSERT_TRUE(Common::Blackboard::WaitForSaves());
    Common::Blackboard::ResetForTests();  // a new process reads the kept value
    Common::Blackboard::Bootstrap();
    EXPECT_EQ(PersistentPercentage::GetPercentage("test.rollout"), first);
    Common::Blackboard::ResetForTests();
}

// Checks, while the first scene is built, that the provider is already there.
class ProviderProbe final : public Engine::Component {
public:
    // Static, so the test can read it after Boot without reaching the component, which the scene
    // creates itself.
    static inline std::string seen;
    void Awake() override {
        std::shared_ptr<IConsentManagementProvider> provider;
        seen = Core::ZantryMoxelServices::TryGet(provider) ? provider->GetName() : "none";
    }
};

TEST(PrivacyPackageTest, ThePackageRegistersThePlatformBeforeTheFirstScene) {
    Testing::PrivacyTestWorld t;
    // The resource root moves to a folder with a copy of the shipped core settings and an empty
    // ZantrySettings object, so no shipped Zantry setting affects the result.
    Engine::Testing::TempDir resources;
    const std::string shipped = Engine::Resources::root();
    std::filesystem::copy_file(shipped + "/CoreSettings.json",
                               resources.path() + "/CoreSettings.json");
    std::ofstream(resources.path() + "/ZantrySettings.json") << "{}";
    Engine::Resources::SetRoot(resources.path());
    // Drops core settings read earlier from the old root, so they load from the new one. Clearing
    // the load stages likewise removes hooks left by earlier tests.
    Core::Settings::SettingsAsset<Core::Settings::CoreSettings>::Reset();
    Engine::LoadStages::Clear();
    Engine::SceneManager::RegisterScene("PrivacyPackageTestScene", [] {
        Engine::GameObject::Create("Probe")->AddComponent<ProviderProbe>();
    });

    // Both sets of hooks must be in place before Boot, since the probe looks for the provider
    // while Boot builds the first scene.
    Core::RegisterCoreHooks();
    RegisterPrivacyHooks();
    Engine::Player::Boot("PrivacyPackageTestScene", std::make_shared<Engine::VirtualClock>());
    EXPECT_EQ(ProviderProbe::seen, "Sourcepoint");
    auto registry = Core::ZantryMoxelServices::Get<Packages::IPackageRegistry>();
    EXPECT_TRUE(registry->IsPackageInitialized("Zantry.Privacy"));
    EXPECT_TRUE(Engine::Templates::Has(UI::PrivacyCanvasTemplates::kCanvas));
    // The load stages and the resource root are shared by the whole process, so they are put back
    // for the tests that follow.
    Engine::Player::Shutdown();
    Engine::LoadStages::Clear();
    Engine::Resources::SetRoot(shipped);
}

}  // namespace
}  // namespace Zantry::Moxel::Privacy::Sourcepoint
