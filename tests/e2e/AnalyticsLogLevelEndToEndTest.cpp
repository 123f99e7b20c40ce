// The analytics log level in the built app: with the analytics logs switched off in the
// debugger's log options (a choice kept from an earlier session), the legacy analytics log
// says nothing; switching them back on there raises its level to debug, and the events it
// makes are logged from then on.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAnalyticsLogLine = " - AnalyticsLog/";
constexpr const char* kSwitchTap = "LogModule_ANALYTICS/Toggle at ";

TEST(AnalyticsLogLevelEndToEndTest, TheDebuggersAnalyticsSwitchRaisesTheAnalyticsLogLevel) {
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    Engine::Testing::TempDir content;
    const fs::path resources = fs::path(content.path()) / "resources";
    fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", resources, fs::copy_options::recursive);
    EditJson((resources / "ZantrySettings.json").string(), [&](nlohmann::json& s) {
        // The settings' level lets the analytics logs open at all.
        for (const char* build : {"logVerbosityPlayInEditor", "logVerbosityDebug",
                                  "logVerbosityDevelopment", "logVerbosityRelease"})
            s[build] = 0;
    });
    {
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("ZantryLogLevel2", 3);    // debug logs on
        prefs.SetInt("ZantryLogFilter", 253);  // every module but analytics
        prefs.SetString("Autoplay_Taps",
                        "label:Log Console|label:Options|LogModule_ANALYTICS/Toggle");
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<std::string> args = AutoplayArguments(data.path(), 36000);
    args.insert(args.end(), {"--content", content.path(), "--open-debugger"});
    AppRun run(BOWLING_APP_PATH, args, logs.path() + "/bowling.log");
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH) && run.started()) << BOWLING_APP_PATH;
    const auto loggedAfterTheSwitch = [](const std::string& log) {
        const size_t tap = log.find(kSwitchTap);
        return tap != std::string::npos && log.find(kAnalyticsLogLine, tap) != std::string::npos;
    };
    const bool raised = run.WaitFor(loggedAfterTheSwitch, std::chrono::seconds(300));
    const std::string log = run.Log();
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << log;
    ASSERT_TRUE(raised) << log;

    const size_t tap = log.find(kSwitchTap);
    // Its debug lines were silent while the module was off (an error line may come before the
    // hub applied the switch).
    std::istringstream before(log.substr(0, tap));
    for (std::string line; std::getline(before, line);) {
        if (line.find(kAnalyticsLogLine) == std::string::npos) continue;
        EXPECT_EQ(line.rfind("Error: ", 0), 0u) << line;
    }
    EXPECT_EQ(CountIn(log, "tap target never pressable"), 0u);
    // The switch reached the hub's level, on the legacy log.
    EXPECT_NE(log.find("[ZantryAnalytics] SetLogLevel(True, Log) called", tap), std::string::npos)
        << log;
    EXPECT_NE(log.find("WrappedSetLogLevel: isUsingLegacy = True", tap), std::string::npos);
}

}  // namespace
}  // namespace E2E
