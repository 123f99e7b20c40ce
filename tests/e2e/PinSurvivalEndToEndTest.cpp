// Pin survival in the built app: at the menu load after nine games the invitation opens,
// the autoplay takes its free game, plays it to its end (declining the extra chance) and is
// back at the menu with the free play stamped and the game's rewards saved.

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

constexpr long long kFrameCap = 60 * 60 * 8;
constexpr std::chrono::seconds kWallLimit{500};

TEST(PinSurvivalEndToEndTest, FromNineGamesTheInvitationsFreeGameIsPlayedToItsEndAndBack) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs;
    {
        // Past the upgrade tutorial, which would hold the invitation back.
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 9);
        prefs.SetInt("HasTriggeredUpgradeTutorial", 0);
        ASSERT_TRUE(prefs.Save());
    }
    const std::vector<Step> steps = {
        {"the menu shows", "MainMenuUI: Show True"},
        {"the pin-survival invitation opens", "Show interstitial notification: PinSurvival"},
        {"the autoplay takes the free game",
         "Autoplay: tap GameCanvas/SafeArea/PinSurvivalPopup/PlayForFreeButton"},
        {"the game starts", "PinSurvival: TransitionToGame"},
        {"the game ends", "PinSurvival: EndGame "},
        {"its rewards are given", "PinSurvival: rewards for stage "},
        {"back to the menu", "PinSurvival: TransitionToMenu"},
        {"the menu shows again", "MainMenuUI: Show True"},
    };
    std::string log;
    {
        AppRun run(BOWLING_APP_PATH, AutoplayArguments(data.path(), kFrameCap, 73),
                   logs.path() + "/game.log");
        ASSERT_TRUE(run.started());
        const bool done = run.WaitFor(
            [&steps](const std::string& l) { return Follow(l, steps).reached == steps.size(); },
            kWallLimit);
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
        log = run.Log();
        ASSERT_TRUE(done) << Report(log, steps);
    }
    EXPECT_EQ(CountIn(log, "no map pack"), 0u);
    EXPECT_EQ(CountIn(log, "Show interstitial notification: OneHunderdPin"), 0u);

    Engine::PrefsStore prefs(data.path());
    EXPECT_NE(prefs.GetString("LastTriggeredTimepin_survival", ""), "");
}

}  // namespace
}  // namespace E2E
