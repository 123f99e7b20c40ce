// The replay library on the player's road: the built app starts headless with the player's
// consent stored, the game configures the replay library and logs its launch event, and on
// this platform the library keeps nothing: no configuration cache, no pending-replay log, no
// line of its own.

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

TEST(ReplayEndToEndTest, WithConsentTheGameStartsAndTheReplayLibraryWritesNothing) {
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    {
        Engine::PrefsStore prefs(data.path());
        // A returning player past the tutorial, who consented in an earlier run.
        prefs.SetInt("SavedLevelId", 2);
        prefs.SetInt("Zantry.Moxel.Privacy.IsOverSixteen", 1);
        prefs.SetInt("Zantry.Moxel.Privacy.AdsConsent", 1);
        prefs.SetInt("Zantry.Moxel.Privacy.AnalyticsConsent", 1);
        ASSERT_TRUE(prefs.Save());
    }
    const std::vector<std::string> args = {
        "--headless", "--fast",    "--frames",  "1800",
        "--data-dir", data.path(), "--content", BOWLING_CONTENT_PATH};
    std::string log;
    {
        AppRun run(BOWLING_APP_PATH, args, logs.path() + "/bowling.log");
        ASSERT_TRUE(run.started());
        // 30 s of game time at most: the run ends on its own at the frame cap, well after the
        // init handler that configures the replay library.
        run.WaitFor([](const std::string&) { return false; }, std::chrono::seconds(120));
        EXPECT_FALSE(run.Running()) << "still running at the wall-time limit";
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
        log = run.Log();
    }
    const size_t init = log.find("GameManager: init finished");
    ASSERT_NE(init, std::string::npos) << log;
    EXPECT_NE(log.find("MainMenuUI: Show True", init), std::string::npos) << log;
    EXPECT_NE(log.find("AnalyticsConsentGranted=True"), std::string::npos) << log;

    std::vector<std::string> replayFiles;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("replay-config-") || name == "pending-replays.log")
            replayFiles.push_back(entry.path().string());
    }
    EXPECT_TRUE(replayFiles.empty()) << replayFiles.front();
    EXPECT_EQ(log.find("Ostrim: "), std::string::npos) << log;
    // The game's key never reaches the log.
    EXPECT_EQ(log.find("ostlive_"), std::string::npos) << log;

    // The analytics user id is kept for the next start. On this platform the library drops
    // the id it is handed; the composition test boots the app where the library records and
    // sees the stored id reach it.
    Engine::PrefsStore prefs(data.path());
    EXPECT_FALSE(prefs.GetString("ZANTRY_ANALYTICS_USER_IDENTIFIER", "").empty());
}

}  // namespace
}  // namespace E2E
