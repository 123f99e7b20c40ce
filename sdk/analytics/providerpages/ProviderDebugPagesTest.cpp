// The MAX event-tracking and TikTok pages and the Adjust section, on the authored templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/debugger/DebuggerPageReader.h"
#include "content/debugger/DebuggerPagesTemplates.h"
#include "content/debugger/DebuggerTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/testing/TestWorld.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/analytics/providerpages/ProviderDebugPages.h"
#include "sdk/analytics/providers/AdjustAnalyticsProvider.h"
#include "vendor/adjust/Adjust.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/utils/DevelopmentBuild.h"
#include "sdk/debugger/framework/WidgetUtility.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

namespace fs = std::filesystem;
using Content::Testing::ButtonNamed;
using Content::Testing::HasLine;
using Content::Testing::PageLines;
using Debugger::CustomDebuggerScreen;
using Lines = std::vector<std::string>;

// Runs the pages on real templates in a test world, with a temporary resource folder that a test
// can switch to. The code under test keeps much of its state in statics, so the fixture resets it
// before and after each test.
class ProviderDebugPagesTest : public ::testing::Test {
protected:
    // The widget bank is copied because UseSettings moves the resource root to the temporary
    // folder, and the templates' bank has to be found there too.
    ProviderDebugPagesTest() : previousRoot(Engine::Resources::root()) {
        fs::copy_file(fs::path(previousRoot) / "ZantryDebuggerWidgetBank.json",
                      fs::path(temp.path()) / "ZantryDebuggerWidgetBank.json");
        fs::create_directories(fs::path(temp.path()) / "ZMSettings");
        Reset();
        Content::DebuggerTemplates::Register();
        // Lets the store accept records whatever the settings say, so a test can choose the
        // settings only for what the page shows.
        AppLovinEventsDebugStore::IsEnabledOverrideForTests() = [] { return true; };
    }
    ~ProviderDebugPagesTest() override {
        AppLovinEventsDebugStore::IsEnabledOverrideForTests() = nullptr;
        // The root goes back before the caches are dropped and before the temporary folder is
        // removed with the members, so later reads do not look in a deleted folder.
        Engine::Resources::SetRoot(previousRoot);
        Reset();
    }
    void Reset() {
        Debugger::WidgetUtility::Internal::Reset();
        AppLovinEventsDebugStore::Clear();
        AppLovinEventsWrapper::Internal::Reset();
        AnalyticsManager::Internal::Reset();
        AnalyticsSettings::Reset();
        ZantrySettings::ResetCache();
        ZantryMoxel::Internal::Reset();
    }
    // Resources of the test: the bank, and these analytics and SDK settings.
    void UseSettings(const std::string& analytics, const std::string& sdk) {
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // fully written before the root is switched.
        std::ofstream(fs::path(temp.path()) / "ZMSettings" / "AnalyticsSettings_android_worldwide.json")
            << analytics;
        std::ofstream(fs::path(temp.path()) / "ZantrySettings.json") << sdk;
        Engine::Resources::SetRoot(temp.path());
        // Caches are dropped after the switch. Otherwise a second call in the same test, as in the
        // TikTok loop, could still see the first call's settings.
        AnalyticsSettings::Reset();
        ZantrySettings::ResetCache();
        ZantryMoxel::Internal::Reset();
    }
    // Creates the host from its template, gives it the page and runs one frame before the caller
    // reads the lines. The returned pointer is not owned by the caller.
    CustomDebuggerScreen* Host(std::shared_ptr<Debugger::CustomDebugger> page) {
        Engine::GameObject* object =
            Engine::Templates::Instantiate(Content::DebuggerTemplates::kCustomScreen);
        auto* host = object->GetComponent<CustomDebuggerScreen>();
        host->Initialize(std::move(page));
        world.Step();
        return host;
    }
    // The lambda holds its own copy of the settings, so later changes to the caller's object have
    // no effect until this is called again. An empty optional plays a configuration that is not
    // there.
    static void Settings(std::optional<AppLovinEventsSettings> settings) {
        AppLovinEventsSources sources;
        sources.readSettings = [settings] { return settings; };
        AppLovinEventsWrapper::SetSources(sources);
    }

    std::string previousRoot;
    Engine::Testing::TempDir temp;
    Engine::Testing::TestWorld world;
    Core::Testing::SdkCoreTestEnvironment env;
};

// Covers the empty page first, then a burst larger than the store. The host is built before the
// burst, so its updater is already subscribed when the records arrive.
TEST_F(ProviderDebugPagesTest, TheEventsPageKeepsTheLast256AndTellsHowToRecord) {
    Settings(std::nullopt);
    auto* host = Host(std::make_shared<AppLovinEventsCustomDebugger>());
    Lines lines = PageLines(*host);
    for (const char* line : {"Feature flag = Enabled (compile-time)", "ZantryOrvel enabled = (unknown)",
                             "Events stored = 0 / 256", "[Clear]", "(no events recorded yet)"})
        EXPECT_TRUE(HasLine(lines, line)) << line;
    EXPECT_TRUE(HasLine(lines, std::string("Status = ") + AppLovinEventsCustomDebugger::DISABLED_STATUS));

    AppLovinEventsSettings recording;
    recording.debuggerEnabled = true;
    recording.enabled = false;
    Settings(recording);
    // With the one below, 301 records go into a store of 256, so the first 45, event_0 to
    // event_44, drop out.
    for (int i = 0; i < 300; ++i)
        AppLovinEventsDebugStore::Record("event_" + std::to_string(i), AppLovinEventStatus::Sent,
                                         std::nullopt);
    AppLovinEventsDebugStore::Record("with_params", AppLovinEventStatus::BlockedByBlocklist,
                                     std::map<std::string, std::string>{{"level", "3"}, {"mode", "duel"}});
    auto* updater = host->gameObject()->GetComponent<AppLovinEventsScreenLiveUpdater>();
    ASSERT_NE(updater, nullptr);
    world.Step();
    // All 301 records arrive between two frames and raise the same flag, so the next step rebuilds
    // once and the three after it find nothing to do.
    EXPECT_EQ(updater->rebuilds, 1) << "a burst of records costs one rebuild";
    world.Step(3);
    EXPECT_EQ(updater->rebuilds, 1);
    lines = PageLines(*host);
    for (const char* line : {"Status = Recording", "ZantryOrvel enabled = false (events blocked from AppLovin)",
                             "Events stored = 256 / 256", "Parameters | 2 key(s)", "  level | 3",
                             "  mode | duel", "Parameters | (none)", "Status | BlockedByBlocklist"})
        EXPECT_TRUE(HasLine(lines, line)) << line;
    std::vector<std::string> sections;
    for (const auto& line : lines)
        if (line.rfind("# ", 0) == 0) sections.push_back(line);
    ASSERT_EQ(sections.size(), 256u);
    // The newest record comes first and the oldest one left, event_45, comes last.
    EXPECT_NE(sections.front().find("  [BlockedByBlocklist]  with_params"), std::string::npos);
    EXPECT_NE(sections.back().find("]  event_45"), std::string::npos) << "the oldest are gone";
    // A stored record carries a usable time, while zero ticks give the placeholder.
    EXPECT_EQ(sections.front().find("--:--:--"), std::string::npos);
    EXPECT_EQ(AppLovinEventsCustomDebugger::LocalTime(0), "--:--:--");

    ButtonNamed(*host, "Clear")->Click();
    EXPECT_EQ(AppLovinEventsDebugStore::Count(), 0u);
}

// Each case holds the settings JSON, the expected app ID line and the expected token line. No
// remote configuration is supplied, which is why "ZantryOrvel enabled" is expected to be "No".
TEST_F(ProviderDebugPagesTest, TheTikTokPageShowsWhetherTheTokenIsSetButNeverTheToken) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {R"({"tiktokAppId": "", "tiktokAccessToken": ""})", "TikTok App ID = (not set) [copy]",
         "Access token = (not set)"},
        {R"({"tiktokAppId": "tt-app-1", "tiktokAccessToken": "secret-token-9"})",
         "TikTok App ID = tt-app-1 [copy]", "Access token = Set"}};
    for (const auto& [json, appId, token] : cases) {
        SCOPED_TRACE(json);
        UseSettings(json, "{}");
        auto* host = Host(std::make_shared<TikTokDebuggerScreen>());
        const Lines lines = PageLines(*host);
        for (const std::string& line :
             {appId, token, std::string("SDK initialized = No"), std::string("ZantryOrvel enabled = No"),
              std::string("Country code = (unknown)"), std::string("SKAdNetwork = Disabled in SDK (Adjust owns SKAN)"),
              std::string("[Send standard event (Search)]"), std::string("[Send ad-revenue event]")})
            EXPECT_TRUE(HasLine(lines, line)) << line;
        // Searches every line for part of the token, so a shortened or embedded token would fail
        // the test as well.
        for (const auto& line : lines) EXPECT_EQ(line.find("secret-token"), std::string::npos);
    }
}

TEST_F(ProviderDebugPagesTest, TheAdjustSectionOffersTheEnvironmentSwitchOnlyInDebugBuilds) {
    UseSettings("{}", R"({"adjustTestingDashboardAddress": "http://127.0.0.1:9"})");
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "release");
        // The build kind is pinned before the section is built, because Build decides then whether
        // to add the switch. Both Adjust resets let the second pass start from a new
        // initialization.
        Core::Utils::DevelopmentBuild::Internal::Pin(debug);
        Vendor::Adjust::AdjustStandIn::Reset();
        AdjustWrapper::Internal::Reset();
        AdjustWrapper::Initialize("app-token-1", AnalyticsProviderInfo{}, AdjustSources{});
        // The AppLovin page only lends its screen: the display is cleared, and the section is then
        // built on it directly.
        auto* page = static_cast<Debugger::Screen*>(Host(std::make_shared<AppLovinEventsCustomDebugger>()));
        page->ClearDisplay();
        // Lives on the stack while its button keeps a pointer to it, so the click below must
        // happen inside this pass of the loop.
        AdjustAnalyticsDebugger section;
        section.Build(*page);
        const Lines lines = PageLines(*page);
        for (const char* line : {"# Adjust", "ODM Framework Version (Ios only) = Not available",
                                 "AppToken = app-token-1", "# Adjust Testing Instructions"})
            EXPECT_TRUE(HasLine(lines, line)) << line;
        EXPECT_EQ(HasLine(lines, "[Toggle Env]"), debug);
        bool debugEnv = false;
        // Only the start of the line is compared, since the rest names the environment. The same
        // rfind idiom below checks the dashboard address up to "adid=" and leaves the ID itself
        // open.
        for (const auto& line : lines) debugEnv = debugEnv || line.rfind("Debug Env", 0) == 0;
        EXPECT_EQ(debugEnv, debug);
        EXPECT_EQ(AdjustAnalyticsDebugger::DashboardUrl().rfind(
                      "http://127.0.0.1:9/apps/app-token-1/data-management/testing-console?adid=", 0),
                  0u);
        if (debug) {
            ButtonNamed(*page, "Toggle Env")->Click();
            bool changed = false;
            // The lines are read anew after the click, which shows that the button refreshed the
            // page by itself; no frame is stepped in between.
            for (const auto& line : PageLines(*page))
                changed = changed || line.find("(changed, restart the app to apply the changes)") !=
                                         std::string::npos;
            EXPECT_TRUE(changed);
        }
    }
    // The pin is static, so it is lifted here to keep it from reaching other tests.
    Core::Utils::DevelopmentBuild::Internal::Pin(std::nullopt);
    AdjustWrapper::Internal::Reset();
    // The dashboard address is still set at this point, so the message proves that the missing
    // configuration is checked first.
    EXPECT_EQ(AdjustAnalyticsDebugger::DashboardUrl(), "Config is null, find app token manually");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
