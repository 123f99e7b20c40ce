// The rate prompt in the built app: a player whose fifth game just ended sees the star
// dialog, the autoplay answers "Not Now", the prompt is postponed and the menu comes back.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

constexpr int kFrameCap = 60 * 60 * 12;
constexpr std::chrono::seconds kWallLimit{600};

TEST(AppRaterEndToEndTest, TheFifthGameAsksForARatingAndNotNowPostponesIt) {
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    {
        Engine::PrefsStore prefs(data.path());
        // Four completed games: the next league match is the fifth.
        prefs.SetInt("SavedLevelId", 4);
        prefs.SetInt("ZantryMoxel_GameCount", 4);
        prefs.SetInt("ZantryLogLevel2", 3);
        // Installed a day ago: the delay after install is met; the one after launch is met
        // by the match itself.
        prefs.SetString("RateBox.InstallTime", std::to_string(std::time(nullptr) - 86400));
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<std::string> args = AutoplayArguments(data.path(), kFrameCap);
    // Offline under the test's network namespace: the prompt wants the internet reachable.
    args.insert(args.end(), {"--reachability", "lan"});

    const std::vector<Step> steps{
        {"the rater is set up", "Initializing AppRater-RateBox"},
        {"the league match starts", "RoundManager: TransitionToGame(False, -1)"},
        {"the dialog shows", "Showing rate pop up."},
        {"autoplay answers later", "Autoplay: tap ZantryAppRaterDialog/Panel/NotNowButton"},
        {"the rater takes the answer", "OnNeutralButtonClick"},
        {"the dialog goes", "Dismissing rate pop up."},
        {"the menu shows", "MainMenuUI: Show True"},
    };
    AppRun run(BOWLING_APP_PATH, args, logs.path() + "/bowling.log");
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH) && run.started());
    const bool done = run.WaitFor(
        [&steps](const std::string& log) { return Follow(log, steps).reached == steps.size(); },
        kWallLimit);
    const int code = run.Stop(std::chrono::seconds(30));
    const std::string log = run.Log();
    EXPECT_TRUE(done) << Report(log, steps);
    EXPECT_EQ(code, 0) << Report(log, steps);
    EXPECT_EQ(CountIn(log, "Showing rate pop up."), 1u);
    EXPECT_EQ(CountIn(log, "Application.OpenURL"), 0u);
    EXPECT_EQ(CountIn(log, "Native message"), 0u) << "every answer found its object";

    // Postponed, not answered: the library keeps the time for its cooldown.
    Engine::PrefsStore prefs(data.path());
    // The fifth game asked; the autoplay may have started the next one before the stop came.
    EXPECT_GE(prefs.GetInt("ZantryMoxel_GameCount", 0), 5);
    EXPECT_LE(prefs.GetInt("ZantryMoxel_GameCount", 0), 6);
    EXPECT_FALSE(prefs.GetString("RateBox.PostponeTime", "").empty());
    EXPECT_EQ(prefs.GetInt("RateBox.Answered", 0), 0);
}

}  // namespace
}  // namespace E2E
