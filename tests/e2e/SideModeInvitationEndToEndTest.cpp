// The side-mode invitation in the built app: after seven completed games the menu opens the
// 100-pin invitation at its load, and the autoplay gets past it (the free game, or the
// invitation closed once no free game is left) to the league selection.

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

constexpr long long kFrameCap = 60 * 60 * 6;
constexpr std::chrono::seconds kWallLimit{400};

TEST(SideModeInvitationEndToEndTest, FromSevenGamesTheInvitationShowsAndTheAutoplayGetsPastIt) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs;
    {
        // Past the upgrade tutorial, which would hold the invitation back.
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 7);
        prefs.SetInt("HasTriggeredUpgradeTutorial", 0);
        ASSERT_TRUE(prefs.Save());
    }
    const std::vector<Step> steps = {
        {"the menu shows", "MainMenuUI: Show True"},
        {"the 100-pin invitation opens", "Show interstitial notification: OneHunderdPin"},
        {"the autoplay answers it", "Autoplay: tap GameCanvas/SafeArea/OneHundredPinPopup/"},
        {"autoplay presses the menu's play button",
         "Autoplay: tap GameCanvas/SafeArea/Menu/Home/PlayButton"},
        {"autoplay presses a league's card",
         "Autoplay: tap GameCanvas/SafeArea/LeagueSelect/Cards/Content/"},
    };
    std::string log;
    {
        AppRun run(BOWLING_APP_PATH, AutoplayArguments(data.path(), kFrameCap, 71),
                   logs.path() + "/game.log");
        ASSERT_TRUE(run.started());
        const bool done = run.WaitFor(
            [&steps](const std::string& l) { return Follow(l, steps).reached == steps.size(); },
            kWallLimit);
        run.Stop(std::chrono::seconds(30));
        log = run.Log();
        ASSERT_TRUE(done) << Report(log, steps);
    }
    EXPECT_GE(CountIn(log, "Show interstitial notification at level 7 : "), 1u);
    // A new player's first invitation offers the free game, which the autoplay plays.
    EXPECT_GE(
        CountIn(log, "Autoplay: tap GameCanvas/SafeArea/OneHundredPinPopup/PlayForFreeButton"), 1u);
    EXPECT_GE(CountIn(log, "100pins: TransitionToGame"), 1u);
    EXPECT_EQ(CountIn(log, "Show interstitial notification: PinSurvival"), 0u);
    EXPECT_EQ(CountIn(log, "DebugConsole: no loot bag"), 0u);
}

}  // namespace
}  // namespace E2E
