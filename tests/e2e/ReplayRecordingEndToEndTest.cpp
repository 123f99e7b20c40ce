// The replay library's recording pipeline on the player's road: the built app plays on its
// own with the player's consent stored, the game configures the replay library and logs its
// events, and on this platform no driver is installed: no "Ostrim Replay" object, no capture,
// no file of the library's in the data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

TEST(ReplayRecordingEndToEndTest, AnAutoplayedSessionInstallsNoDriverAndWritesNoReplayFile) {
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    {
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 2);
        prefs.SetInt("HasTriggeredUpgradeTutorial", 0);
        prefs.SetInt("Zantry.Moxel.Privacy.IsOverSixteen", 1);
        prefs.SetInt("Zantry.Moxel.Privacy.AdsConsent", 1);
        prefs.SetInt("Zantry.Moxel.Privacy.AnalyticsConsent", 1);
        ASSERT_TRUE(prefs.Save());
    }
    const std::vector<std::string> args = {
        "--headless", "--autoplay", "--fast",    "--frames",          "2400", "--seed", "7",
        "--data-dir", data.path(),  "--content", BOWLING_CONTENT_PATH};
    std::string log;
    {
        AppRun run(BOWLING_APP_PATH, args, logs.path() + "/bowling.log");
        ASSERT_TRUE(run.started());
        run.WaitFor([](const std::string&) { return false; }, std::chrono::seconds(180));
        EXPECT_FALSE(run.Running()) << "still running at the wall-time limit";
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
        log = run.Log();
    }
    ASSERT_NE(log.find("GameManager: init finished"), std::string::npos) << log;
    EXPECT_NE(log.find("AnalyticsConsentGranted=True"), std::string::npos) << log;

    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
        const std::string name = Lower(entry.path().filename().string());
        if (name.find("ostrim") != std::string::npos || name.starts_with("replay-config-") ||
            name == "pending-replays.log" || entry.path().extension() == ".png")
            found.push_back(entry.path().string());
    }
    EXPECT_TRUE(found.empty()) << found.front();
    EXPECT_EQ(log.find("Ostrim Replay"), std::string::npos) << log;
    EXPECT_EQ(log.find("Ostrim: "), std::string::npos) << log;
    EXPECT_EQ(log.find("EndOfFrameCapture"), std::string::npos) << log;
}

}  // namespace
}  // namespace E2E
