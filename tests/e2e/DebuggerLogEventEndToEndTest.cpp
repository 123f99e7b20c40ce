// The debugger's log and event consoles in the built app: a run told to open the debugger
// builds both pages on the canvas beside the others, and the log capture joins the SDK's
// diagnostics service once the first scene stands, while a match is played.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;

TEST(DebuggerLogEventEndToEndTest, OpeningTheDebuggerBuildsTheConsolesAndCapturesTheLog) {
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    std::vector<std::string> args = AutoplayArguments(data.path(), 600);
    args.push_back("--open-debugger");
    AppRun run(BOWLING_APP_PATH, args, logs.path() + "/bowling.log");
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH) && run.started()) << BOWLING_APP_PATH;
    run.WaitFor([](const std::string&) { return false; }, std::chrono::seconds(180));
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();
    const std::string log = run.Log();

    ASSERT_NE(log.find("Opening the debugger through the SDK host"), std::string::npos) << log;
    EXPECT_EQ(CountIn(log, "A debugger prefab is null."), 0u) << "every page template is there";
    EXPECT_EQ(CountIn(log, "Cannot initialize LogsTracker properly"), 0u)
        << "the capture found the diagnostics service";
    EXPECT_EQ(CountIn(log, "WidgetBank asset not found"), 0u);
    // The console's type filter is untouched, so nothing of it is saved yet.
    Engine::PrefsStore prefs(data.path());
    EXPECT_FALSE(prefs.HasKey("Zantry_DebuggerLogTypes"));
    EXPECT_EQ(prefs.GetInt("trustedUser", 0), 1);
}

}  // namespace
}  // namespace E2E
