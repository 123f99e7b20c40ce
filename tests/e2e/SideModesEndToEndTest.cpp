// The side modes in the built app: from nine finished games both entries are on the home
// screen, and the autoplay's default road stays the league (it never opens a side mode on
// its own). Playing the modes themselves is covered on the game's scene, where the player
// is led to a mode's button.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

constexpr long long kFrameCap = 60 * 60 * 3;
constexpr std::chrono::seconds kWallLimit{300};

TEST(SideModesEndToEndTest, FromNineGamesTheMenuStillLeadsToTheLeague) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs;
    ASSERT_TRUE(SaveCompletedGames(data.path(), 9));
    const std::vector<Step> steps = {
        {"the menu shows", "MainMenuUI: Show True"},
        {"autoplay presses the menu's play button",
         "Autoplay: tap GameCanvas/SafeArea/Menu/Home/PlayButton"},
    };
    std::string log;
    {
        AppRun run(BOWLING_APP_PATH, AutoplayArguments(data.path(), kFrameCap, 77),
                   logs.path() + "/game.log");
        ASSERT_TRUE(run.started());
        const bool done = run.WaitFor(
            [&steps](const std::string& l) { return Follow(l, steps).reached == steps.size(); },
            kWallLimit);
        run.Stop(std::chrono::seconds(30));
        log = run.Log();
        ASSERT_TRUE(done) << Report(log, steps);
    }
    // Both modes found their map packs, bags and screens.
    EXPECT_EQ(CountIn(log, "no map pack"), 0u);
    EXPECT_EQ(CountIn(log, "SideModes: no home screen"), 0u);
    EXPECT_EQ(CountIn(log, "100pins: TransitionToGame"), 0u);
    EXPECT_EQ(CountIn(log, "PinSurvival: TransitionToGame"), 0u);
    EXPECT_EQ(CountIn(log, "OneHundredPinButton"), 0u);
    EXPECT_EQ(CountIn(log, "PinSurvivalButton"), 0u);
}

}  // namespace
}  // namespace E2E
