// The debugger in the built app: a headless run told to open it goes the access button's road
// (the SDK host's OpenDebugger, once init is done). The default build is a development build,
// so the gate opens at once without asking the store, and the opening marks the device as a
// trusted user with the access button on in the saved preferences, for the next sessions.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;

class DebuggerEndToEndTest : public ::testing::Test {
protected:
    // 300 frames headless (or in the window of the display the test set up) on the virtual
    // clock, stopped as a player leaves; the log.
    std::string Run(const std::vector<std::string>& extra, bool headless = true) {
        std::vector<std::string> args = {
            "--fast",    "--frames",          "300", "--data-dir", data.path(),
            "--content", BOWLING_CONTENT_PATH};
        if (headless) args.insert(args.begin(), "--headless");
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

TEST_F(DebuggerEndToEndTest, OpeningItThroughTheHostSavesTheTrustedUserAndTheAccessButton) {
    {
        SCOPED_TRACE("a run that does not open it");
        const std::string log = Run({});
        EXPECT_EQ(CountIn(log, "Opening the debugger"), 0u);
        Engine::PrefsStore prefs(data.path());
        EXPECT_FALSE(prefs.HasKey("trustedUser"));
        EXPECT_FALSE(prefs.HasKey("accessButton"));
    }
    {
        SCOPED_TRACE("a run that opens it");
        const std::string log = Run({"--open-debugger"});
        const size_t init = log.find("SDK init finished: ");
        const size_t open = log.find("Opening the debugger through the SDK host");
        ASSERT_NE(init, std::string::npos) << log;
        ASSERT_NE(open, std::string::npos) << log;
        EXPECT_LT(init, open) << "asked once the SDK is up";
        EXPECT_EQ(CountIn(log, "Opening the debugger through the SDK host"), 1u);
        EXPECT_EQ(CountIn(log, "No SDK host to open the debugger through"), 0u);
        // No refusal: a development build opens without the store's answer.
        EXPECT_EQ(CountIn(log, "Access refused: "), 0u);
        EXPECT_EQ(CountIn(log, "WidgetBank asset not found"), 0u) << "the bank ships";
        Engine::PrefsStore prefs(data.path());
        EXPECT_EQ(prefs.GetInt("trustedUser", 0), 1);
        EXPECT_EQ(prefs.GetInt("accessButton", 0), 1);
    }
}

// Drawn in a window over the menu, the home page and the menu under it name no picture that
// nothing draws: each page's icon is painted.
TEST_F(DebuggerEndToEndTest, InAWindowEveryPictureOfItsHomeAndTheMenuIsDrawn) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    ASSERT_TRUE(SaveCompletedGames(data.path(), 3));
    const std::string log = Run({"--open-debugger"}, false);
    ASSERT_EQ(CountIn(log, "Bowling starting (headless)"), 0u) << "the run had a window";
    ASSERT_EQ(CountIn(log, "Opening the debugger through the SDK host"), 1u) << log;
    const size_t missing = log.find("Sprites: no picture for");
    EXPECT_EQ(missing, std::string::npos) << log.substr(missing, log.find('\n', missing) - missing);
}

// The access button: none on a fresh install, made once the debugger has been opened, and
// again at the next start in the same data folder. Each making marks the session's analytics
// events with "is_debugger_user", which the events kept on the device show.
class DebuggerAccessButtonEndToEndTest : public DebuggerEndToEndTest {
protected:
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
