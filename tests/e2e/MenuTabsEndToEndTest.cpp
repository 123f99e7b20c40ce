// The menu's tabs on a player's road: after a league match the autoplay looks at the skill
// tree, the shop or the inventory before it plays again, and what it did there is saved.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

constexpr long long kFrameCap = 60 * 60 * 10;
constexpr std::chrono::seconds kWallLimit{600};
constexpr const char* kBasicTee = "04b59a86-a951-4883-8491-a62f751bc826";  // the starting shirt

// A league match from a saved state asking for `visits`, then `after` in the log; the log
// of the menu after the match.
std::string VisitAfterAMatch(const std::string& dataDir, const std::string& logDir,
                             const std::string& visits,
                             const std::function<void(Engine::PrefsStore&)>& state,
                             const std::vector<Step>& after) {
    {
        Engine::PrefsStore prefs(dataDir);
        prefs.SetInt("SavedLevelId", 1);
        // The upgrade tutorial would hold the bar to the inventory and refuse the others.
        prefs.SetInt("HasTriggeredUpgradeTutorial", 0);
        prefs.SetString("Autoplay_MenuVisits", visits);
        state(prefs);
        EXPECT_TRUE(prefs.Save());
    }
    std::vector<Step> steps = LeagueMatch();
    steps.insert(steps.end(), after.begin(), after.end());
    // Home's play button, or a league card's when the selection is already up.
    steps.push_back({"autoplay presses play", "PlayButton at ("});

    AppRun run(BOWLING_APP_PATH, AutoplayArguments(dataDir, kFrameCap, 31), logDir + "/game.log");
    EXPECT_TRUE(run.started());
    const bool done = run.WaitFor(
        [&steps](const std::string& l) { return Follow(l, steps).reached == steps.size(); },
        kWallLimit);
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
    const std::string log = run.Log();
    EXPECT_TRUE(done) << Report(log, steps);
    if (!done) return {};
    return log.substr(Follow(log, LeagueMatch()).end);
}

TEST(MenuTabsEndToEndTest, AfterAMatchTheSkillTreeAndTheShopAreUsed) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs;
    const std::string menu = VisitAfterAMatch(
        data.path(), logs.path(), "3,1", [](Engine::PrefsStore&) {},
        {{"the skill tree opens", "Autoplay: tap GameCanvas/SafeArea/Menu/TabBar/Tab3 "},
         {"done with it", "Autoplay: done with tab 3"},
         {"the shop opens", "Autoplay: tap GameCanvas/SafeArea/Menu/TabBar/Tab1 "},
         {"done with it", "Autoplay: done with tab 1"}});
    ASSERT_FALSE(menu.empty());
    EXPECT_GE(CountIn(menu, "Autoplay: tap GameCanvas/SafeArea/Menu/SkillTree/"), 1u) << menu;
    EXPECT_GE(CountIn(menu, "/FreeCoins "), 1u);

    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("SkillLevelPower", 0), 1) << "Power learnt";
    EXPECT_EQ(prefs.GetInt("SavedLevelId", -1), 2);
}

// Gloves won in a bag are not worn until the player puts them on; a new player wears none.
// The match's own bag may bring (and equip) other gear first: what is checked is that the
// pair put on from the focus card is owned, whichever the draw brought. A bag's prize counts
// twice in the saved count (collected and unlocked), so owned means a count above zero.
TEST(MenuTabsEndToEndTest, AfterAMatchGlovesWonInABagAreWornFromTheInventory) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    const std::string gloves = "596d5464-73a4-4b14-a0e6-21a5b4881407";  // Titan Gloves
    Engine::Testing::TempDir data, logs;
    const std::string menu = VisitAfterAMatch(
        data.path(), logs.path(), "4",
        [&gloves](Engine::PrefsStore& prefs) {
            prefs.SetInt("Item" + gloves, 1);
            prefs.SetString(gloves,
                            "{\"id\":\"" + gloves +
                                "\",\"level\":1,\"stat\":3,\"rarity\":2,\"statValue\":8.0}");
        },
        {{"the inventory opens", "Autoplay: tap GameCanvas/SafeArea/Menu/TabBar/Tab4 "},
         {"on its equipment tabs", "Update inventory UI state: InventoryDisplay"},
         {"the gear tab", "Autoplay: tap GameCanvas/SafeArea/Menu/Inventory/Tabs/GearTabButton "},
         {"the gloves' card", "/GearAll/Items/InventoryRow(Clone)/InventoryGlovesCard(Clone) "},
         {"its focus card", "Update inventory UI state: InventoryFocus"},
         {"put on",
          "Autoplay: tap GameCanvas/SafeArea/Menu/Inventory/Focus/Card/EquipArea/EquipButton "},
         {"back on the tabs", "Update inventory UI state: InventoryDisplay"},
         {"done with it", "Autoplay: done with tab 4"}});
    ASSERT_FALSE(menu.empty());

    Engine::PrefsStore prefs(data.path());
    const std::string worn = prefs.GetString("inventoryState", "");
    // The match's bag may bring other gloves too; the first owned pair on the card row is put on.
    const auto state = nlohmann::json::parse(worn, nullptr, false);
    ASSERT_TRUE(state.is_object()) << worn;
    const std::string put = state.value("equippedGlovesId", "");
    EXPECT_FALSE(put.empty()) << worn;
    EXPECT_GE(prefs.GetInt("Item" + put, 0), 1) << "owned: " << worn;
    const std::string shirt = state.value("equippedShirtId", "");
    EXPECT_TRUE(shirt == kBasicTee || prefs.GetInt("Item" + shirt, 0) >= 1)
        << "a shirt stays on: " << worn;
    EXPECT_GE(prefs.GetInt("Item" + gloves, 0), 1) << "still owned";
    EXPECT_EQ(prefs.GetInt("SavedLevelId", -1), 2);
}

}  // namespace
}  // namespace E2E
