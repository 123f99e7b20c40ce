// The menu's tabs on a player's road: after a league match the autoplay looks at the skill
// tree and the shop before it plays again, and what it did there is saved.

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

constexpr long long kFrameCap = 60 * 60 * 10;
constexpr std::chrono::seconds kWallLimit{600};

TEST(MenuTabsEndToEndTest, AfterAMatchTheSkillTreeAndTheShopAreUsed) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs;
    {
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        // The upgrade tutorial would hold the bar to the inventory and refuse the others.
        prefs.SetInt("HasTriggeredUpgradeTutorial", 0);
        prefs.SetString("Autoplay_MenuVisits", "3,1");
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<Step> steps = LeagueMatch();
    for (const Step& s : std::vector<Step>{
             {"the skill tree opens", "Autoplay: tap GameCanvas/SafeArea/Menu/TabBar/Tab3 "},
             {"done with it", "Autoplay: done with tab 3"},
             {"the shop opens", "Autoplay: tap GameCanvas/SafeArea/Menu/TabBar/Tab1 "},
             {"done with it", "Autoplay: done with tab 1"},
             {"autoplay presses play", "Autoplay: tap GameCanvas/SafeArea/Menu/Home/PlayButton "},
         })
        steps.push_back(s);

    std::string log;
    {
        AppRun run(BOWLING_APP_PATH, AutoplayArguments(data.path(), kFrameCap, 31),
                   logs.path() + "/game.log");
        ASSERT_TRUE(run.started());
        const bool done = run.WaitFor(
            [&steps](const std::string& l) { return Follow(l, steps).reached == steps.size(); },
            kWallLimit);
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
        log = run.Log();
        ASSERT_TRUE(done) << Report(log, steps);
    }
    const std::string menu = log.substr(Follow(log, LeagueMatch()).end);
    EXPECT_GE(CountIn(menu, "Autoplay: tap GameCanvas/SafeArea/Menu/SkillTree/"), 1u) << menu;
    EXPECT_GE(CountIn(menu, "/FreeCoins "), 1u);

    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("SkillLevelPower", 0), 1) << "Power learnt";
    EXPECT_EQ(prefs.GetInt("SavedLevelId", -1), 2);
}

}  // namespace
}  // namespace E2E
