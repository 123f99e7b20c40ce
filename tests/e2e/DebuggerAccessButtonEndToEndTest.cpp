// The access button in the built app: none on a fresh install, made once the debugger has
// been opened, and again at the next start in the same data folder. Each making marks the
// session's analytics events with "is_debugger_user", which the events kept on the device
// show.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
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

    // Whether an events file this run wrote carries the debugger-user mark.
    bool NewEventsMarked() {
        bool marked = false;
        const fs::path dir = fs::path(data.path()) / "ZantryAnalyticsSDK";
        if (!fs::exists(dir)) return false;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().string();
            if (!seen.insert(name).second) continue;
            std::ifstream in(name);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            marked = marked || text.find("\"is_debugger_user\"") != std::string::npos;
        }
        return marked;
    }

    std::set<std::string> seen;
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
};

TEST_F(DebuggerAccessButtonEndToEndTest, TheButtonAppearsAfterTheFirstOpenAndAtTheNextStart) {
    Run({});
    EXPECT_FALSE(NewEventsMarked()) << "a fresh install has no button";
    Run({"--open-debugger"});
    EXPECT_TRUE(NewEventsMarked()) << "the first open makes it";
    Run({});
    EXPECT_TRUE(NewEventsMarked()) << "the next start makes it again";
    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("accessButton", 0), 1);
}

}  // namespace
}  // namespace E2E
