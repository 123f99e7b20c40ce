// The environment, SDK list, settings, privacy, crash-reporter, analytics provider and
// attribution pages, built from the authored templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/debugger/DebuggerPageReader.h"
#include "content/debugger/DebuggerPagesTemplates.h"
#include "content/debugger/DebuggerTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Application.h"
#include "engine/sys/SysHooks.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "sdk/analytics/attribution/AttributionServices.h"
#include "sdk/analytics/attribution/CampaignSegmentationConfig.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/DebugAnalyticsLog.h"
#include "sdk/core/blackboard/Blackboard.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/WidgetUtility.h"
#include "sdk/debugger/pages/AnalyticsProviderDebugScreen.h"
#include "sdk/debugger/pages/AttributionDebugScreens.h"
#include "sdk/debugger/pages/EnvironmentDebugScreen.h"
#include "sdk/debugger/pages/InfoDebugScreens.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelCore.h"
#include "sdk/startup/crash/CrashReportCore.h"
#include "sdk/startup/dependencies/ZantryMoxelSDKs.h"
#include "sdk/startup/privacy/PrivacyAPI.h"
#include "sdk/startup/privacy/testing/StubPrivacyCore.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelAdminSettings.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelClient.h"
#include "sdk/startup/remoteconfig/cache/InMemoryPersistentStore.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/settings/EnvironmentSettings.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace {

namespace fs = std::filesystem;
using namespace Zantry::Moxel::Debugger;
using Content::Testing::ButtonNamed;
using Content::Testing::HasLine;
using Content::Testing::PageLines;
using Zantry::Moxel::EnvironmentSettings;
using Zantry::Moxel::ZantrySettings;
using Zantry::Moxel::Internal::ZantryOrvel::Status;
using Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelPersistentData;
using Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelServerType;
using Lines = std::vector<std::string>;
using Engine::Testing::LoopbackServer;
namespace Admin = Zantry::Moxel::Internal::ZantryOrvel::Admin;

// A privacy core with a consent platform, its configuration and an environment.
class FakePrivacy : public Zantry::Moxel::Privacy::Testing::StubPrivacyCore {
public:
    // The privacy page treats "None" as no platform and leaves out the configuration section; a
    // test sets another name to make that section appear.
    std::string cmpName = "None";
    std::string configuration;
    int environment = 0;
    // A counter rather than a flag, so that a test can tell one clearing from two.
    int cleared = 0;
    // Keeps the values in call order. Comparing the whole vector with {1} proves both the value
    // and that it was written once.
    std::vector<int> cached;
    std::string GetCmpName() const override { return cmpName; }
    std::string GetCmpConfiguration() const override { return configuration; }
    void ClearCMPCache() override { ++cleared; }
    int32_t GetEnvironment() const override { return environment; }
    void CacheEnvironment(int32_t e) override { cached.push_back(e); }
};

// A crash-report module with shares per reporter that records what it is told.
class FakeCrashReport : public Zantry::Moxel::CrashReport::CrashReportCore {
public:
    using Reporter = Zantry::Moxel::CrashReport::CrashReporter;
    // Static because the module is built by the factory given to SetCrashReportCandidates, so a
    // test never holds the instance. The fixture clears the two lists below but leaves the shares
    // as they are; a test that depends on shares sets them before showing the page.
    static inline float noneShare = 50, firebaseShare = 50;
    static inline std::vector<Reporter> forced;
    static inline std::vector<std::string> exceptions;
    Reporter GetCrashReporter() const override { return Reporter::Firebase; }
    void ForceCrashReporter(Reporter r) override { forced.push_back(r); }
    // Stores the text and not the exception, which need not outlive the call.
    void LogException(const std::exception& e) override { exceptions.push_back(e.what()); }
    float GetUserPercentage(Reporter r) const override {
        // Whatever is not None gets the Firebase share, so the two numbers are independent and a
        // test picks them to add up to 100.
        return r == Reporter::None ? noneShare : firebaseShare;
    }
};

// Gives a test its own resource folder, in-memory store and fakes, and undoes the process-wide
// changes afterwards. A test adjusts settings or fakes first, calls Show to build a page from its
// template, and then reads it through PageLines or the page's own accessors.
class DebuggerPagesTest : public ::testing::Test {
protected:
    // The old root is taken in the initializer list, before the body points the resources at the
    // temporary folder. The destructor needs it to restore the root, and the SDK list test reads
    // the build's own file through it.
    DebuggerPagesTest() : previousRoot(Engine::Resources::root()) {
        // Comes first so that static state from an earlier test in the same process cannot leak
        // into the setup that follows.
        Reset();
        // The temporary folder starts without the widget bank, so it is copied from the old root
        // before WriteSettings makes the new folder the root.
        fs::copy_file(fs::path(previousRoot) / "ZantryDebuggerWidgetBank.json",
                      resources / "ZantryDebuggerWidgetBank.json");
        // Either flag is enough for the environment page to be displayable; tests that need
        // another combination call WriteSettings again.
        WriteSettings(R"({"UseAndroidRemoteConfig": true, "UseAndroidZantryAnalytics": true})");
        Content::DebuggerTemplates::Register();
        Content::DebuggerPagesTemplates::Register();
        // A new store means no saved server, status or app id from an earlier test, so the version
        // tests can start from live without an app id.
        ZantryOrvelPersistentData::SetStore(
            std::make_shared<Zantry::Moxel::Internal::ZantryOrvel::InMemoryPersistentStore>());
        // The service and the fixture share one object, so a change a test makes to the fake after
        // the page is built is seen the next time the page asks.
        Zantry::Moxel::Core::ZantryMoxelServices::Add<Zantry::Moxel::Privacy::IPrivacyCore>(privacy);
        Zantry::Moxel::ZantryMoxelCore::Internal::SetCrashReportCandidates(
            {[] { return std::make_unique<FakeCrashReport>(); }});
        // These lists are static and outlive the fixture, so without clearing them the exact
        // comparisons in the tests would include calls from earlier tests.
        FakeCrashReport::forced.clear();
        FakeCrashReport::exceptions.clear();
        Zantry::Moxel::Internal::Utils::EngineThreadExecutor::Initialize();
    }
    // The body runs before the members are destroyed, so the resource root has already left the
    // temporary folder when that folder's owner goes away.
    ~DebuggerPagesTest() override {
        SDKListDebugScreen::SetListForTests(nullptr);
        ZantryOrvelPersistentData::SetStore(nullptr);
        // The pages joined the canvas for this test only.
        DebuggerCanvas::AddedScreenTemplates().clear();
        // The root is restored before the caches are dropped, so settings loaded after this point
        // come from the original folder and not from this test's JSON.
        Engine::Resources::SetRoot(previousRoot);
        Reset();
    }
    // Called at both ends of a test: at the start against what others left behind, at the end so
    // that nothing of this test stays. It clears static state and touches neither the resource
    // root nor the persistent store.
    void Reset() {
        WidgetUtility::Internal::Reset();
        ZantrySettings::ResetCache();
        Zantry::Moxel::ZantryMoxel::Internal::Reset();
        Zantry::Moxel::ZantryMoxelCore::Internal::Reset();
        Zantry::Moxel::Common::Blackboard::ResetForTests();
        Zantry::Moxel::Privacy::PrivacyAPI::ResetEnvironment();
    }
    // Can be called repeatedly: opening the stream truncates the file, so the new JSON replaces
    // the old one completely. The cache is reset last, so that the next read parses the new text.
    void WriteSettings(const std::string& json) {
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before anything can read it.
        std::ofstream(resources / "ZantrySettings.json") << json;
        Engine::Resources::SetRoot(resources.string());
        ZantrySettings::ResetCache();
        Zantry::Moxel::ZantryMoxel::Internal::Reset();
    }
    // Builds a new page per call, so a second call with the same name gives a second page that
    // reads the current state of the fakes. S has to be the class the named template was
    // registered with, as nothing at compile time ties the two together.
    template <class S>
    S* Show(const char* templateName) {
        Engine::GameObject* object = Engine::Templates::Instantiate(templateName);
        // One step lets the new object start up and fill itself with widgets before a test reads
        // it.
        world.Step();
        return object->GetComponent<S>();
    }

    // Declared first, so it is initialized from the current root before the world and the
    // environment below are constructed.
    std::string previousRoot;
    Engine::Testing::TestWorld world;
    Zantry::Moxel::Core::Testing::SdkCoreTestEnvironment env;
    Engine::Testing::TempDir temp;
    // Has to stay below temp: members are initialized in declaration order and this one reads
    // temp's path.
    fs::path resources = fs::path(temp.path());
    std::shared_ptr<FakePrivacy> privacy = std::make_shared<FakePrivacy>();
};

// The user's tap on a toggle: it flips and reports the new value.
void Tap(DebugToggleButton* toggle) {
    // A fatal assertion needs a function returning void, and it leaves Tap only; the calling test
    // goes on after the failure is recorded.
    ASSERT_NE(toggle, nullptr);
    // Goes through the inner toggle, so the page's own listener reacts. On a value that is already
    // chosen this asks for off, which the radio group then has to undo.
    toggle->_toggle->SetIsOn(!toggle->_toggle->isOn());
}

// Checks three of the four flag combinations: with both off the page is hidden, and either flag
// alone is enough to list it.
TEST_F(DebuggerPagesTest, TheEnvironmentPageIsListedOnlyWithAnalyticsOrRemoteConfig) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"UseAndroidRemoteConfig": false, "UseAndroidZantryAnalytics": false})", false},
        {R"({"UseAndroidRemoteConfig": true, "UseAndroidZantryAnalytics": false})", true},
        {R"({"UseAndroidRemoteConfig": false, "UseAndroidZantryAnalytics": true})", true}};
    for (const auto& [json, listed] : cases) {
        // Adds the JSON to a failure message, since the expectation below is the same line for all
        // three cases.
        SCOPED_TRACE(json);
        WriteSettings(json);
        // Made directly and not from its template: the check depends on the settings just written,
        // not on any widgets.
        EnvironmentDebugScreen page;
        EXPECT_EQ(page.CanDisplay(), listed);
    }
}

// First compares the texts of a fresh page, then taps the second value of four groups in turn. For
// each it checks the popup, the stored value and that the earlier choice went off.
TEST_F(DebuggerPagesTest, TheEnvironmentGroupsAreRadioGroupsThatStoreAndSayWhatChanged) {
    // The default server differs between development and release builds.
    EnvironmentSettings::SaveAnalyticsServer(EnvironmentSettings::Server::Tech);
    // The server saved above has to be in place before the page is built. With Tech stored,
    // analytics toggle 0 is the chosen one, which the re-tap below and the first case rely on.
    auto* page = Show<EnvironmentDebugScreen>(Content::DebuggerPagesTemplates::kEnvironment);
    const Lines lines = PageLines(*page);
    // HasLine compares whole lines, so the "(on) " or "(off) " prefix is checked along with the
    // text; the order of the lines is not.
    for (const char* line :
         {"[Proxy Server]", "# ZantryOrvel", "(on) Production", "(off) Staging",
          "(off) Development", "(on) Live", "(off) Work in progress", "# Analytics", "# GDPR API",
          "(on) Prod - ", "(off) Dev - ", "# Privacy", "(on) Public", "(off) Stage",
          "Changing the server will affect CMP."})
        EXPECT_TRUE(HasLine(lines, line)) << line;

    // Re-tapping the chosen value keeps it on and says nothing.
    Tap(page->AnalyticsToggle(0));
    // The tap turned the toggle off and the group turned it on again. The zero popup count below
    // shows that this correction is not taken for a new choice.
    EXPECT_TRUE(page->AnalyticsToggle(0)->Value());
    EXPECT_EQ(page->Popup().ShownCount(), 0);

    // Toggles are kept as lookups and not as pointers, so each use asks the page for its current
    // widget. The stored check is also a function, because it must run after the tap.
    struct Case {
        std::function<DebugToggleButton*()> toggle;
        std::string message;
        std::function<bool()> stored;
        std::function<DebugToggleButton*()> old;
    };
    // Each case starts from toggle 0 being chosen and moves to toggle 1. The CMP case expects two
    // effects from one tap: value 1 is cached and the CMP cache is cleared, both exactly once.
    const std::vector<Case> cases = {
        {[page] { return page->AnalyticsToggle(1); },
         "Your staging server is set to Staging, restart the application to apply the "
         "modifications.",
         [] { return EnvironmentSettings::GetAnalyticsServer() == EnvironmentSettings::Server::Staging; },
         [page] { return page->AnalyticsToggle(0); }},
        {[page] { return page->ServerToggle(1); },
         "Your Live server is set to staging, restart the application to apply the "
         "modifications.",
         [] { return ZantryOrvelPersistentData::SavedServer() == ZantryOrvelServerType::staging; },
         [page] { return page->ServerToggle(0); }},
        {[page] { return page->PrivacyToggle(1); },
         "Your CMP server is set to Stage, restart the application to apply the modifications.",
         [this] { return privacy->cached == std::vector<int>{1} && privacy->cleared == 1; },
         [page] { return page->PrivacyToggle(0); }},
        {[page] { return page->GdprApiToggle(1); },
         "Your GDPR API server is set to Dev, restart the application to apply the "
         "modifications.",
         [] {
             // Read back from PrivacyAPI itself, so the check covers the value in force and not
             // just what the toggle shows.
             return Zantry::Moxel::Privacy::PrivacyAPI::CurrentEnvironment() ==
                    Zantry::Moxel::Privacy::PrivacyAPI::Environment::Dev;
         },
         [page] { return page->GdprApiToggle(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The cases share one page and its popup count keeps growing, so the check is relative:
        // the first case goes from 0 to 1, the fourth from 3 to 4.
        const int before = page->Popup().ShownCount();
        Tap(c.toggle());
        EXPECT_EQ(page->Popup().ShownCount(), before + 1);
        EXPECT_EQ(page->Popup().Text(), c.message);
        EXPECT_TRUE(c.stored());
        EXPECT_TRUE(c.toggle()->Value());
        // The group must switch the earlier choice off by itself; the test tapped the new one
        // only.
        EXPECT_FALSE(c.old()->Value());
        // Switching the chosen one off turns it back on, silently.
        Tap(c.toggle());
        EXPECT_TRUE(c.toggle()->Value());
        // Still one more than before the case: neither the tap that switched the value off nor the
        // switch back may announce anything.
        EXPECT_EQ(page->Popup().ShownCount(), before + 1);
    }
}

// The admin service on 127.0.0.1: it knows the wip version of every app, for its key only.
class VersionSwitchTest : public DebuggerPagesTest {
protected:
    // Shared by the handler and the endpoint given to the client, so a request with a wrong or
    // absent key is refused with 403.
    static constexpr const char* kKey = "tester-key";
    // The base constructor has already run, so the saved server goes into this test's in-memory
    // store and is not wiped by the base's Reset.
    VersionSwitchTest() {
        Engine::RegisterSysHooks();
        // The key is checked before the path, so a caller without it gets 403 even for a path that
        // does not exist.
        service->On("*", [this](const LoopbackServer::Seen& seen) {
            if (seen.Header("X-API-KEY") != std::optional<std::string>(kKey))
                return LoopbackServer::Reply::Text("{}", 403);
            // The suffix has 13 characters. The length test comes first because the subtraction is
            // unsigned: on a shorter path it would wrap and substr would throw. A path ending in
            // "/versions/live" does not match and gets 404.
            if (seen.path.size() > 13 && seen.path.substr(seen.path.size() - 13) == "/versions/wip")
                return LoopbackServer::Reply::Text(R"({"id":"v-7","appId":"app-42","status":"wip"})");
            return LoopbackServer::Reply::Text("{}", 404);
        });
        // The saved server and the override below must name the same type, because the endpoint is
        // looked up for the stored server. One test saves staging instead and so finds no
        // endpoint.
        ZantryOrvelPersistentData::SetSavedServer(ZantryOrvelServerType::dev);
        Admin::ZantryOrvelAdminSettings::Override(ZantryOrvelServerType::dev,
                                                  Admin::ZantryOrvelAdminEndpoint{service->Url("/admin/"), kKey});
    }
    // The overrides are process-wide and hold this server's address, so they must not survive into
    // a test where the server is gone.
    ~VersionSwitchTest() override { Admin::ZantryOrvelAdminSettings::ClearOverrides(); }
    // Steps the world until the popup count is reached or eight seconds have passed, since the
    // service's answer arrives while the test runs. The result compares for equality: waiting for
    // 2 and finding 3 ends the loop at once but returns false, so an extra popup fails the test.
    bool WaitForPopups(EnvironmentDebugScreen* page, int count) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (page->Popup().ShownCount() < count && std::chrono::steady_clock::now() < end) {
            world.Step();
            // Gives other threads time to move the request along instead of spinning on the
            // world's step.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return page->Popup().ShownCount() == count;
    }

    // Held by pointer so that a test can stop the service midway. As a member of the derived class
    // it is destroyed before the base destructor runs, so its handler never sees a fixture that is
    // half gone.
    std::unique_ptr<LoopbackServer> service = std::make_unique<LoopbackServer>();
};

// Runs two switches on one page, so the popup counts add up: loading and success make 2, then
// loading and error make 4.
TEST_F(VersionSwitchTest, TheAnswersAppIdIsStoredAndWithTheServiceDownTheOldVersionComesBack) {
    auto* page = Show<EnvironmentDebugScreen>(Content::DebuggerPagesTemplates::kEnvironment);
    // Toggle 1 is Work in progress and toggle 0 is live. The two checks that follow run before any
    // step, so the loading text and the new toggle state must appear within the tap itself.
    Tap(page->VersionToggle(1));
    EXPECT_EQ(page->Popup().Text(), EnvironmentDebugScreen::LOADING_MESSAGE);
    EXPECT_TRUE(page->VersionToggle(1)->Value());
    ASSERT_TRUE(WaitForPopups(page, 2));
    EXPECT_EQ(page->Popup().Text(),
              "Your ZantryOrvel version is set to Work in progress, restart the application to "
              "apply the modifications.");
    EXPECT_EQ(ZantryOrvelPersistentData::SavedStatus(), Status::wip);
    // The reply holds both an id, v-7, and an appId, app-42; the second is the one to store. The
    // fallback makes an absent value fail the comparison instead of reading an empty optional.
    EXPECT_EQ(ZantryOrvelPersistentData::SavedAppId().value_or(""), "app-42");
    EXPECT_EQ(env.engineLog->Count("Fetched app id app-42 for Environment Work in progress"), 1u);
    const auto seen = service->Requests();
    // Fatal because the next line indexes the first request. The exact count also shows that one
    // tap makes one request, with no retry.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/admin/v1/apps/" + Engine::Application::identifier() + "/versions/wip");

    // Back to live with the service gone: wip's toggle comes back, nothing is stored.
    service.reset();
    Tap(page->VersionToggle(0));
    EXPECT_EQ(page->Popup().Text(), EnvironmentDebugScreen::LOADING_MESSAGE);
    // Counts from the start of the page: 2 from the first switch, then loading and the error.
    ASSERT_TRUE(WaitForPopups(page, 4));
    EXPECT_EQ(page->Popup().Text(), EnvironmentDebugScreen::GENERAL_ERROR_MESSAGE);
    EXPECT_TRUE(page->VersionToggle(1)->Value());
    EXPECT_FALSE(page->VersionToggle(0)->Value());
    // The status is still the one from the first switch, so a failed switch must not write before
    // the service has answered.
    EXPECT_EQ(ZantryOrvelPersistentData::SavedStatus(), Status::wip);
    // One exception over the whole test, so the successful switch reported none and the failed one
    // reported exactly one.
    EXPECT_EQ(FakeCrashReport::exceptions.size(), 1u);
    EXPECT_EQ(env.engineLog->Count("Error fetching version id for Environment Work in progress | "
                                   "message = "),
              1u);
}

// The counterpart of a service that is down: here the client has no endpoint to call, so the
// failure comes without any network wait.
TEST_F(VersionSwitchTest, WithoutAKeyForTheStoredServerTheSwitchFailsAtOnce) {
    // Replaces the dev server saved by the constructor. The override is registered under dev, so
    // it does not apply to this one.
    ZantryOrvelPersistentData::SetSavedServer(ZantryOrvelServerType::staging);  // no endpoint
    auto* page = Show<EnvironmentDebugScreen>(Content::DebuggerPagesTemplates::kEnvironment);
    Tap(page->VersionToggle(1));
    // Checked straight after the tap, with no step or wait: the loading and the error popup must
    // both come within that call.
    EXPECT_EQ(page->Popup().ShownCount(), 2);
    EXPECT_EQ(page->Popup().Text(), EnvironmentDebugScreen::GENERAL_ERROR_MESSAGE);
    EXPECT_TRUE(page->VersionToggle(0)->Value());
    EXPECT_FALSE(page->VersionToggle(1)->Value());
    // Nothing was stored in this test, so live is the status an empty store yields, and the
    // missing app id below confirms that the failed switch wrote nothing.
    EXPECT_EQ(ZantryOrvelPersistentData::SavedStatus(), Status::live);
    EXPECT_FALSE(ZantryOrvelPersistentData::SavedAppId().has_value());
    EXPECT_EQ(FakeCrashReport::exceptions,
              std::vector<std::string>{Admin::ZantryOrvelClient::NotConfiguredMessage});
    // The service is up and would have counted a request, so zero shows that the client gave up
    // before sending one.
    EXPECT_EQ(service->RequestCount(), 0u);
}

// Network A is certified on Android alone and B on iOS alone, and both get the "(c)" mark; C is
// certified on neither and gets none.
TEST_F(DebuggerPagesTest, TheSdkListMarksNetworksCertifiedOnEitherSystem) {
    // Set before the page is shown, so that it lists this JSON and not the build's file. The
    // fixture's destructor takes it away again.
    SDKListDebugScreen::SetListForTests(Zantry::Moxel::Build::ZantryMoxelSDKs::FromJson(R"({
      "zmVersion": "9.9.9", "lastUpdateDate": "2026-01-02",
      "ads": [{"name": "MaxAds", "versions": {"engine": "1", "ios": "2", "android": "3"},
               "adNetworks": [
                 {"name": "A", "ios": {"version": "1", "adapterVersion": "1.1", "certified": false},
                  "android": {"version": "2", "adapterVersion": "2.1", "certified": true}},
                 {"name": "B", "ios": {"certified": true}, "android": {}},
                 {"name": "C", "ios": {}, "android": {}}],
               "otherUtilitySdk": [{"name": "U", "versions": {"engine": "e", "ios": "i", "android": "a"}}]}],
      "analytics": [{"name": "Adjust", "versions": {"engine": "5", "ios": "", "android": "5"}}]})"));
    auto* page = Show<SDKListDebugScreen>(Content::DebuggerPagesTemplates::kSdkList);
    const Lines lines = PageLines(*page);
    // Absent fields become empty cells and do not shorten the row: B has four empty values, and as
    // the reader writes " | " before each one, its line ends in a space. The Crashlytics, AudioAds
    // and CMP headings appear although the JSON has no entries for them.
    for (const char* line :
         {"# Info", "ZM Version | 9.9.9", "Last Update Date | 2026-01-02", "# MaxAds",
          "MaxAds | 1 | 2 | 3", "Ad Network | iOS | Adapter | Android | Adapter",
          "A (c) | 1 | 1.1 | 2 | 2.1", "B (c) |  |  |  | ", "C |  |  |  | ",
          "Other Utility SDK | Engine | iOS | Android", "U | e | i | a", "# Analytics",
          "SDK name | Engine | iOS | Android", "Adjust | 5 |  | 5", "# Crashlytics", "# AudioAds",
          "# CMP"})
        EXPECT_TRUE(HasLine(lines, line)) << line;
    // The build's own list is readable and names what it integrates.
    std::ifstream in(fs::path(previousRoot) / "ZantryMoxelSDKs.json");
    // Reads the file through the old root, because the current one is the test's temporary folder.
    // The empty braces make the end iterator.
    const auto own = Zantry::Moxel::Build::ZantryMoxelSDKs::FromJson(
        std::string(std::istreambuf_iterator<char>(in), {}));
    // Fatal, as the checks below go through the pointer.
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->ads.empty());
    EXPECT_FALSE(own->analytics.empty());
}

TEST_F(DebuggerPagesTest, TheSettingsPageShowsSecretsOnlyAsSetAndSplitsTheAdUnits) {
    // Written before the page is built. The secrets are distinctive texts, so a leak can be found
    // by a plain search, and the TikTok token is empty to get the "(not set)" row.
    WriteSettings(R"({"UseAndroidRemoteConfig": true, "LastUpdateDate": "yesterday",
      "GameAnalyticsAndroidSecretKey": "ga-secret-value", "TikTokAndroidAccessToken": "",
      "AdjustAndroidAppToken": "adjust-token-value", "MaxAndroidSdkKey": "max-sdk-key-value",
      "qelTrackingKey": "qel-key-value", "GameAnalyticsAndroidGameKey": "ga-game-key",
      "MaxAdsAndroidAdsKeys": {"maxAdsAdUnits": {"bannerAdUnit": "b1", "interstitialAdUnit": "i1",
        "rewardedVideoAdUnit": "r1"}, "maxAdsSecondaryAdUnits": {"bannerAdUnit": "b2",
        "interstitialAdUnit": "i2", "rewardedVideoAdUnit": "r2"}, "sessionCountThreshold": 3,
        "maxSdkKey": "inner-sdk-key"}})");
    auto* page = Show<ZantrySettingsDebugScreen>(Content::DebuggerPagesTemplates::kSettings);
    const Lines lines = PageLines(*page);
    // Since whole lines are compared, "= set" without "[copy]" also proves that a secret's row has
    // no active copy button, while ordinary values must have one.
    for (const char* line :
         {"GameAnalyticsAndroidSecretKey = set", "TikTokAndroidAccessToken = (not set)",
          "AdjustAndroidAppToken = set", "MaxAndroidSdkKey = set", "qelTrackingKey = set",
          "GameAnalyticsAndroidGameKey = ga-game-key [copy]", "MaxAdsAndroidAdsKeys",
          "-Banner = b1 [copy]", "-Interstitial = i1 [copy]", "-RewardedVideo = r1 [copy]",
          "-SessionCountThreshold = 3 [copy]", "-SecondaryBanner = b2 [copy]",
          "-SecondaryInterstitial = i2 [copy]", "-SecondaryRewardedVideo = r2 [copy]",
          "UseAndroidRemoteConfig = True [copy]"})
        EXPECT_TRUE(HasLine(lines, line)) << line;
    for (const auto& line : lines) {
        // With 0 as the position, rfind looks at the start of the line alone, so this is a prefix
        // test: "LastUpdateDate = yesterday" would give 0 and fail. That key is in the JSON above,
        // so the page has to leave it out itself.
        for (const char* excluded : {"LastUpdateDate", "EnableInEditorEngineAds", "GdprPrimaryColor"})
            EXPECT_NE(line.rfind(excluded, 0), 0u) << line;
        // Searched anywhere in the line, and including the SDK key nested in the ad unit block,
        // which must not show up as a row of its own.
        for (const char* secret : {"ga-secret-value", "adjust-token-value", "max-sdk-key-value",
                                   "qel-key-value", "inner-sdk-key"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // Nothing secret is copied, and the rows are in ordinal order.
    std::vector<std::string> names;
    // Goes over the widgets and not the lines, because the text a copy would take is not part of
    // what PageLines returns.
    for (const auto& w : page->GetAll())
        if (auto* t = dynamic_cast<DebugTextPair*>(w.Get())) {
            // The non-empty secrets at the top level end in "value", so one search covers them all
            // and the key is printed on failure.
            EXPECT_EQ(t->ValueToCopy().find("value"), std::string::npos) << t->_key->text;
            // Rows starting with "-" are parts of the ad unit entry. They follow their parent in
            // their own order, Banner before Interstitial, and would break the sort check.
            if (t->_key->text[0] != '-') names.push_back(t->_key->text);
        }
    // Strings compare by character code, so capitals come before small letters:
    // "UseAndroidRemoteConfig" must stand ahead of "qelTrackingKey".
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(env.engineLog->Count("Are ZantrySettings null: False"), 1u);
    EXPECT_EQ(env.engineLog->Count("MaxAdsAndroidAdsKeys: {"), 1u);
    // The page logs settings as well as showing them, so the secret has to be kept out of the log
    // too.
    EXPECT_EQ(env.engineLog->Count("ga-secret-value"), 0u);
}

TEST_F(DebuggerPagesTest, ThePrivacyPageShowsTheConfigurationOnlyForANamedPlatform) {
    // Two different values, so that a page that swapped the ads and analytics consents would fail.
    privacy->SetConsents(true, false);
    auto* page = Show<PrivacyDebugScreen>(Content::DebuggerPagesTemplates::kPrivacy);
    Lines lines = PageLines(*page);
    for (const char* line : {"# Settings", "CMP = None", "[Clear CMP cache]", "# Consent",
                             "Ads = True", "Analytics = False"})
        EXPECT_TRUE(HasLine(lines, line)) << line;
    EXPECT_FALSE(HasLine(lines, "# CMP Configuration"));
    ButtonNamed(*page, "Clear CMP cache")->Click();
    EXPECT_EQ(privacy->cleared, 1);

    // Shown again after the platform got a name: rebuilt with the configuration's keys.
    privacy->cmpName = "Sourcepoint";
    privacy->configuration = R"({"accountId": 123, "propertyName": "bowling"})";
    // Switching the object off and on makes the same page show itself again, so the pointer stays
    // good; the step after it lets the rebuild finish.
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    world.Step();
    // The earlier lines are copies of the texts and do not follow the page, so they are read
    // afresh.
    lines = PageLines(*page);
    for (const char* line : {"CMP = Sourcepoint", "# CMP Configuration", "accountId = 123",
                             "propertyName = bowling", "[Copy configuration]"})
        EXPECT_TRUE(HasLine(lines, line)) << line;
}

TEST_F(DebuggerPagesTest, TheCrashReporterPageDisablesAZeroShareAndForcesTheChoice) {
    // The shares must be set before Show, because the page decides between a toggle and a disabled
    // line while it is being built.
    FakeCrashReport::noneShare = 0;
    FakeCrashReport::firebaseShare = 100;
    auto* off = Show<CrashReporterDebugScreen>(Content::DebuggerPagesTemplates::kCrashReporter);
    Lines lines = PageLines(*off);
    EXPECT_TRUE(HasLine(lines, "None (disabled)"));
    EXPECT_TRUE(HasLine(lines, "(on) Firebase (100%)"));
    // A reporter with a zero share is a plain text line and has no toggle, so the lookup yields
    // null.
    EXPECT_EQ(off->ToggleOf(FakeCrashReport::Reporter::None), nullptr);

    // The first page was built with the old shares, so a second one is shown to read 30 and 70.
    FakeCrashReport::noneShare = 30;
    FakeCrashReport::firebaseShare = 70;
    auto* page = Show<CrashReporterDebugScreen>(Content::DebuggerPagesTemplates::kCrashReporter);
    lines = PageLines(*page);
    EXPECT_TRUE(HasLine(lines, "(off) None (30%)"));
    EXPECT_TRUE(HasLine(lines, CrashReporterDebugScreen::CRASH_REPORTER_UPDATE_MESSAGE));
    Tap(page->ToggleOf(FakeCrashReport::Reporter::Firebase));  // the current one: back on
    EXPECT_TRUE(page->ToggleOf(FakeCrashReport::Reporter::Firebase)->Value());
    EXPECT_EQ(page->Popup().ShownCount(), 0);
    Tap(page->ToggleOf(FakeCrashReport::Reporter::None));
    // Exact equality: the earlier tap on Firebase, which was already in use, must not have forced
    // anything.
    EXPECT_EQ(FakeCrashReport::forced, std::vector<FakeCrashReport::Reporter>{FakeCrashReport::Reporter::None});
    EXPECT_EQ(page->Popup().Text(),
              "The crash reporter is set to None, restart the application to apply the "
              "modifications.");
    EXPECT_FALSE(page->ToggleOf(FakeCrashReport::Reporter::Firebase)->Value());
}

// Covers a provider button in two steps: a click that fails before anything is sent, then state
// changes fed in by hand to see the text and colour follow them.
TEST_F(DebuggerPagesTest, AProviderWithoutALoggerFailsItsTestWithoutSendingAndStatesFollowTheRecord) {
    using Provider = AnalyticsProviderDebugScreen::Provider;
    using State = AnalyticsProviderDebugScreen::State;
    auto* page = Show<AnalyticsProviderDebugScreen>(Content::DebuggerPagesTemplates::kAnalyticsProviders);
    const Lines lines = PageLines(*page);
    for (const char* line : {"[ZantryAnalytics]", "[GameAnalytics]", "[FirebaseAnalytics]", "[Adjust]",
                             "Refactored Analytics Module = Disabled"})
        EXPECT_TRUE(HasLine(lines, line)) << line;
    // A reference to the page's own entry, so the later reads see its updates; a copy could go on
    // showing the old text.
    auto& ga = page->ButtonOf(Provider::GameAnalytics);
    int sent = 0;
    Zantry::Moxel::Internal::Analytics::AnalyticsManager::OnTrackCustomEvent().Add(
        [&](const std::string&, const std::optional<std::string>&,
            const std::vector<Zantry::Moxel::Internal::Analytics::AnalyticsProvider>&,
            const Zantry::Moxel::EventContextProperties*) { ++sent; });
    ga.button->Click();
    EXPECT_EQ(ga.Description(), "Provider is not implementing logger interface");
    EXPECT_EQ(ga.ButtonColor(), AnalyticsProviderDebugScreen::kFailedColor);
    // The click stops at the missing logger, before the event that the handler above counts is
    // raised.
    EXPECT_EQ(sent, 0);

    // The last row uses 42, which is outside the named states, and expects the same sentence as
    // ErrorSending.
    const std::vector<std::pair<State, std::string>> states = {
        {State::ForwardedTo3rdParty, "Event Test Forwarded to 3rd Party SDK"},
        {State::Sent, "Event Test Sent to Analytics Server Successfully"},
        {State::SentButErrorFromServer, "Sent but Error from Server"},
        {State::Error, "Event generated an error"},
        {State::ErrorSending, "Error Sending Event Test"},
        {static_cast<State>(42), "Error Sending Event Test"}};
    for (const auto& [state, sentence] : states) {
        Zantry::Moxel::Internal::Analytics::DebugAnalyticsLog entry;
        // Apart from the state this is the one field filled in, so the name must be enough to lead
        // the entry to the GameAnalytics button.
        entry.EventName = "test_analytics_provider_1";
        entry.StateEnum = state;
        Zantry::Moxel::Internal::Analytics::AnalyticsEventLogger::OnAnalyticsEventStateChanged()
            .Invoke(entry, true);
        // Stepped before reading, so that an update put off to the next frame has arrived as well.
        world.Step();
        EXPECT_EQ(ga.Description(), sentence);
        EXPECT_EQ(ga.ButtonColor(), AnalyticsProviderDebugScreen::StateColor(state));
    }
    // Adjust was neither clicked nor named in an entry, so its text must still be empty after all
    // six updates.
    EXPECT_EQ(page->ButtonOf(Provider::Adjust).Description(), "");
}

// Attribution services a test sets by hand.
struct FakeAttribution : Zantry::Moxel::Internal::Attribution::ICampaignAttributionService,
                         Zantry::Moxel::Internal::Attribution::ICampaignSegmentationService,
                         Zantry::Moxel::Internal::Attribution::IAttributionTimingService {
    using Segment = Zantry::Moxel::Internal::Attribution::SegmentType;
    // Empty counts as not captured, which the page shows as "No Campaign Captured".
    std::string campaign;
    // While this is empty the override reads as Invalid but the user's segment as IAA, so the two
    // getters differ until a test or a button sets it.
    std::optional<Segment> override;
    // While this is empty the fake reports 2 hours since the first launch, which lies inside the
    // 24-hour grace used in the test.
    std::optional<int> installHoursAgo;
    // One event stands in for all three notifications. The setters do not raise it, so a page that
    // changes after a click has rebuilt itself without being told.
    Engine::Event<> events;
    const std::string& Campaign() const override { return campaign; }
    bool HasBeenCaptured() const override { return !campaign.empty(); }
    bool HasSegmentOverride() const override { return override.has_value(); }
    Segment SegmentOverride() const override { return override.value_or(Segment::Invalid); }
    Engine::Event<>& CampaignCaptured() override { return events; }
    Engine::Event<>& OverrideUpdated() override { return events; }
    void SetSegmentOverride(Segment s) override { override = s; }
    void ClearSegmentOverride() override { override.reset(); }
    Engine::Event<>& SegmentChanged() override { return events; }
    Segment GetUserSegment() override { return override.value_or(Segment::IAA); }
    bool HasOverride() const override { return installHoursAgo.has_value(); }
    int32_t CalculateHoursSinceFirstLaunch() override { return installHoursAgo.value_or(2); }
    void SetInstallTimeOverride(int32_t hours) override { installHoursAgo = hours; }
    void ClearInstallTimeOverride() override { installHoursAgo.reset(); }
};

// Button clicks write to the fake and the page is read again without a step, so the rebuild must
// happen within the click.
TEST_F(DebuggerPagesTest, TheAttributionPagesTitleCaseTheirRowsAndOverridesRebuildThem) {
    using namespace Zantry::Moxel::Internal::Attribution;
    auto fake = std::make_shared<FakeAttribution>();
    using Services = Zantry::Moxel::Core::ZantryMoxelServices;
    // The three registrations share ownership of one object, each seen through its own interface,
    // so an override set through one service is visible to the others and to the test.
    Services::Add<ICampaignAttributionService>(std::shared_ptr<ICampaignAttributionService>(fake, fake.get()));
    Services::Add<ICampaignSegmentationService>(std::shared_ptr<ICampaignSegmentationService>(fake, fake.get()));
    Services::Add<IAttributionTimingService>(std::shared_ptr<IAttributionTimingService>(fake, fake.get()));
    // A reference, so the edits reach the shared configuration that the page reads. The values
    // give the three cases: negative for no grace button, then 24 and 168 hours.
    auto& ads = Ads::AdsCampaignSegmentationConfig::GetConfig();
    ads.iaaGracePeriodHours = -1;
    ads.blendedGracePeriodHours = 24;
    ads.iapGracePeriodHours = 168;

    auto* page = Show<Attribution::AttributionDebugScreen>(Content::DebuggerPagesTemplates::kAttribution);
    Lines lines = PageLines(*page);
    for (const char* line : {"# Campaign Segmentation", "Feature Active = False",
                             "Campaign = No Campaign Captured", "Has Segment Override = False",
                             "[Set IAA]", "[Set IAP]", "[Set Blended]", "[Clear Override]"})
        EXPECT_TRUE(HasLine(lines, line)) << line;
    // Goes from button to service to page: the click sets the override in the fake, which then
    // also decides the final segment.
    ButtonNamed(*page, "Set IAP")->Click();
    lines = PageLines(*page);
    EXPECT_TRUE(HasLine(lines, "Has Segment Override = True"));
    EXPECT_TRUE(HasLine(lines, "Segment Override = IAP"));
    EXPECT_TRUE(HasLine(lines, "Final Segment = IAP"));

    // Set directly on the fake before the ads page is built. Blended selects the 24-hour grace
    // period, and the fake's default of 2 hours is within it.
    fake->override = FakeAttribution::Segment::Blended;
    auto* adsPage =
        Show<Attribution::AttributionAdsDebugScreen>(Content::DebuggerPagesTemplates::kAttributionAds);
    lines = PageLines(*adsPage);
    for (const char* line : {"Current Grace Period = 24 Hours", "Is Within Grace = True",
                             "[Set Fresh Install Time]", "[Set Past Blended Grace]",
                             "[Set Past IAP Grace]", "[Set Custom Grace]", "[Clear Grace Override]"})
        EXPECT_TRUE(HasLine(lines, line)) << line;
    EXPECT_FALSE(HasLine(lines, "[Set Past IAA Grace]")) << "a negative grace has no button";
    auto* custom = ButtonNamed(*adsPage, "Set Custom Grace");
    // Fatal, because the lines below use the button's input field and a missing button gives null.
    ASSERT_NE(custom, nullptr);
    custom->_inputField->SetText("30");
    // The text "30" becomes an install time of 30 hours ago, which is past the 24 hours of the
    // Blended segment, so the grace check turns to False.
    custom->Click();
    lines = PageLines(*adsPage);
    // Comparing the optional with a number also fails when it is empty, so no separate check is
    // needed.
    EXPECT_EQ(fake->installHoursAgo, 30);
    EXPECT_TRUE(HasLine(lines, "Time Since First Launch = 30 Hours"));
    EXPECT_TRUE(HasLine(lines, "Is Within Grace = False"));
    // The button is looked up again by its text, because the previous click rebuilt the page's
    // widgets.
    ButtonNamed(*adsPage, "Clear Grace Override")->Click();
    EXPECT_FALSE(fake->installHoursAgo.has_value());
}

}  // namespace
