// The access button in the built app: none on a fresh install, shown once the debugger has
// been opened, and again at the next start in the same data folder.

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

class DebuggerAccessButtonEndToEndTest : public ::testing::Test {
protected:
    std::string Run(const std::vector<std::string>& extra) {
        std::vector<std::string> args = {
            "--headless", "--fast",    "--frames",  "300",
            "--data-dir", data.path(), "--content", BOWLING_CONTENT_PATH};
        args.insert(args.end(), extra.begin(), extra.end());
        AppRun run(BOWLING_APP_PATH, args, logs.path() + "/bowling.log");
        if (!fs::exists(BOWLING_APP_PATH) || !run.started()) {
            ADD_FAILURE() << "could not start " << BOWLING_APP_PATH;
            return {};
        }
        run.WaitFor([](const std::string&) { return false; }, std::chrono::seconds(120));
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();
        return run.Log();
    }

    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
};

TEST_F(DebuggerAccessButtonEndToEndTest, TheButtonAppearsAfterTheFirstOpenAndAtTheNextStart) {
    EXPECT_EQ(CountIn(Run({}), "Access button shown."), 0u) << "a fresh install has no button";
    EXPECT_EQ(CountIn(Run({"--open-debugger"}), "Access button shown."), 1u);
    EXPECT_EQ(CountIn(Run({}), "Access button shown."), 1u) << "the next start shows it again";
    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("accessButton", 0), 1);
}

}  // namespace
}  // namespace E2E
