/*
 * Checks the inventory against the small catalogue of the fixture: first launch, reload,
 * equipping, upgrades, scores and the random picks for opponents. Tests create the player state
 * first, then the inventory, and compare three views of the same facts: the inventory's queries,
 * the events it raises and the text saved in the preferences. Several tests write directly into
 * itemSummaries to set up levels or scores, which skips the equip and save paths. The last test
 * leaves the catalogues empty to build from the real content.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/storage/JsonUtility.h"
#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/EconomyTestSupport.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/economy/UpgradeProgression.h"

namespace {

class InventoryTest : public EconomyTesting::EconomyTest {
protected:
    // Goes through the summaries, so an equipped id that is missing from the catalogue would not
    // show up in the result.
    std::vector<std::string> EquippedBallIds(const Inventory& inv) {
        std::vector<std::string> ids;
        for (const ItemSummary& s : inv.GetAllEquippedBalls()) ids.push_back(s.item->id);
        return ids;
    }
};

TEST_F(InventoryTest, FirstLaunchEquipsAndOwnsTheStartingItemsWithoutEquipEvents) {
    PlayerInfos* infos = CreatePlayerInfos();
    // The handler is attached before Awake; attached after CreateInventory it would miss events
    // raised while building, and the count of 0 would prove nothing.
    int equips = 0;
    Inventory* inv = CreateInventory(
        [&](Inventory* i) { i->onItemEquipped += [&](std::shared_ptr<const Item>) { ++equips; }; });
    EXPECT_EQ(equips, 0);

    EXPECT_EQ(EquippedBallIds(*inv), (std::vector<std::string>{Inventory::kStartingBallIds[0],
                                                               Inventory::kStartingBallIds[1]}));
    const InventoryState& state = inv->InventoryStateValue();
    EXPECT_EQ(state.equippedShirtId, Inventory::kStartingShirtId);
    EXPECT_EQ(state.equippedShoesId, Inventory::kStartingShoesId);
    EXPECT_EQ(state.equippedGlovesId, "");
    for (const char* id : {Inventory::kStartingBallIds[0], Inventory::kStartingBallIds[1],
                           Inventory::kStartingShirtId, Inventory::kStartingShoesId}) {
        EXPECT_TRUE(infos->HasItem(id)) << id;
        EXPECT_TRUE(inv->GetItemSummary(id)->isUnlocked) << id;
        EXPECT_TRUE(inv->GetItemSummary(id)->isEquipped) << id;
    }
    EXPECT_EQ(inv->OwnedBallItems().size(), 2u);
    // The catalogue has 8 balls and 6 gear items; with 2 of each granted at the start, 6 balls and
    // 4 gear items stay locked.
    EXPECT_EQ(inv->LockedBallItems().size(), 6u);
    EXPECT_EQ(inv->LockedGearItems().size(), 4u);
    EXPECT_FALSE(inv->GetItemSummary("gloves1")->isUnlocked);

    // The saved state: the equipment in its listed key order, and one ItemValues per item.
    EXPECT_EQ(SavedString("inventoryState"),
              std::string("{\"equippedBallIds\":[\"") + Inventory::kStartingBallIds[0] + "\",\"" +
                  Inventory::kStartingBallIds[1] + "\"],\"equippedShoesId\":\"" +
                  Inventory::kStartingShoesId +
                  "\",\"equippedGlovesId\":\"\",\"equippedShirtId\":\"" +
                  Inventory::kStartingShirtId + "\"}");
    // Locked items are saved too, since a record is written the first time an item is seen.
    for (const auto& b : balls) EXPECT_NE(SavedString(b->id), "<absent>") << b->id;
    for (const auto& g : gear) EXPECT_NE(SavedString(g->id), "<absent>") << g->id;
    // Enums are stored as numbers, so changing the values behind StatType or Rarity would change
    // the meaning of existing saves.
    EXPECT_EQ(SavedString("ball0"),
              "{\"id\":\"ball0\",\"level\":1,\"stat\":0,\"rarity\":0,\"statValue\":2.0}");
}

TEST_F(InventoryTest, ASecondSceneLoadReadsTheStateAndGrantsTheStartingItemsAgain) {
    CreatePlayerInfos();
    Inventory* inv = CreateInventory();
    inv->UnlockItem("ball0");
    // The owned count is kept under "Item" plus the id, apart from the item's level record, which
    // is under the id alone.
    EXPECT_EQ(SavedInt(std::string("Item") + Inventory::kStartingShirtId), 1);

    ReloadScene();
    // The old player state went with the scene, so a new one has to exist before the inventory
    // wakes and looks for it.
    CreatePlayerInfos();
    int equips = 0;
    Inventory* again = CreateInventory(
        [&](Inventory* i) { i->onItemEquipped += [&](std::shared_ptr<const Item>) { ++equips; }; });
    // Two starting balls plus ball0, which took the third slot when it was unlocked; the repeated
    // grants must not add the starting balls again.
    EXPECT_EQ(EquippedBallIds(*again).size(), 3u);
    EXPECT_TRUE(again->GetItemSummary("ball0")->isUnlocked);
    EXPECT_TRUE(again->GetItemSummary("ball0")->isEquipped);
    EXPECT_EQ(SavedInt(std::string("Item") + Inventory::kStartingShirtId), 2);
    EXPECT_EQ(SavedInt(std::string("Item") + Inventory::kStartingBallIds[0]), 2);
    // Ball0 is not a starting item, so its count stays at 1 while those of the starting items
    // reach 2.
    EXPECT_EQ(SavedInt("Itemball0"), 1);
    // Restoring saved equipment only sets flags, so listeners hear nothing at load.
    EXPECT_EQ(equips, 0);
}

TEST_F(InventoryTest, UnlockingBallsEquipsThemUpToSixThenReplacingTakesTheSlot) {
    CreatePlayerInfos();
    Inventory* inv = CreateInventory();
    std::vector<std::string> equipped;
    inv->onItemEquipped += [&](std::shared_ptr<const Item> item) { equipped.push_back(item->id); };

    // Two starting balls and these four fill the six slots, with one event for each ball added.
    for (int i = 0; i < 4; ++i) inv->UnlockItem("ball" + std::to_string(i));
    EXPECT_EQ(equipped, (std::vector<std::string>{"ball0", "ball1", "ball2", "ball3"}));
    EXPECT_EQ(EquippedBallIds(*inv).size(), 6u);

    inv->UnlockItem("ball4");  // the seventh stays in the bag
    EXPECT_EQ(EquippedBallIds(*inv).size(), 6u);
    EXPECT_TRUE(inv->GetItemSummary("ball4")->isUnlocked);
    EXPECT_FALSE(inv->GetItemSummary("ball4")->isEquipped);

    // Without a ball to replace nothing happens; with one, the new ball takes its slot.
    inv->EquipBallItem(balls[6]);
    // balls[6] is ball4. With the slots full and no ball named for replacement, the call returns
    // before changing anything.
    EXPECT_EQ(EquippedBallIds(*inv).size(), 6u);
    // The slots hold the two starting balls, then ball0 to ball3, so ball1 sits at index 3,
    // counting from 0.
    inv->EquipBallItem(balls[6], balls[3]);  // ball4 replaces ball1 (slot 3)
    EXPECT_EQ(EquippedBallIds(*inv)[3], "ball4");
    EXPECT_TRUE(inv->GetItemSummary("ball4")->isEquipped);
    EXPECT_FALSE(inv->GetItemSummary("ball1")->isEquipped);
    EXPECT_EQ(equipped.back(), "ball4");
    // Reads the stored text rather than the inventory, to show that the swap was saved without a
    // further call.
    auto saved = Engine::JsonUtility::FromJson<InventoryState>(SavedString("inventoryState"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->equippedBallIds[3], "ball4");
}

TEST_F(InventoryTest, OnlyTheFirstGlovesArePutOnAndNewShirtsOrShoesAreNot) {
    CreatePlayerInfos();
    Inventory* inv = CreateInventory();
    // The starting shirt and shoes already fill their slots, and unlocking puts on nothing but a
    // first pair of gloves.
    inv->UnlockItem("shirt2");
    inv->UnlockItem("shoes2");
    EXPECT_EQ(inv->InventoryStateValue().equippedShirtId, Inventory::kStartingShirtId);
    EXPECT_EQ(inv->InventoryStateValue().equippedShoesId, Inventory::kStartingShoesId);
    inv->UnlockItem("gloves1");
    EXPECT_EQ(inv->InventoryStateValue().equippedGlovesId, "gloves1");
    inv->UnlockItem("gloves2");
    EXPECT_EQ(inv->InventoryStateValue().equippedGlovesId, "gloves1");
    EXPECT_FALSE(inv->GetItemSummary("gloves2")->isEquipped);

    // Equipping gear swaps the slot's item.
    inv->EquipGearItem(inv->GetGearItem("shirt2"));
    // Both flags are checked because the swap has to clear the old item's flag as well as set the
    // new one's.
    EXPECT_TRUE(inv->GetItemSummary("shirt2")->isEquipped);
    EXPECT_FALSE(inv->GetItemSummary(Inventory::kStartingShirtId)->isEquipped);
    std::vector<std::string> gearIds;
    for (const ItemSummary& s : inv->GetAllEquippedGearItems()) gearIds.push_back(s.item->id);
    EXPECT_EQ(gearIds,
              (std::vector<std::string>{"shirt2", Inventory::kStartingShoesId, "gloves1"}));

    // Unknown ids are refused without a count.
    inv->UnlockItem("no-such-item");
    // The fallback is 0 here, so a count that was not written passes, while any granted count
    // would fail.
    EXPECT_EQ(SavedInt("Itemno-such-item", 0), 0);
}

TEST_F(InventoryTest, UpgradesPayCoinsWithTheDiscountAndTooFewCoinsChangeNothing) {
    PlayerInfos* infos = CreatePlayerInfos();
    Inventory* inv = CreateInventory();
    const std::string id = Inventory::kStartingBallIds[0];

    struct Case {
        const char* name;
        int level;
        int coins;
        bool discount;
        int expectedLevel;
        int expectedCoins;
    };
    // The cases run in order on the same ball and the same player. The undiscounted prices are 25
    // at level 1, 400 at level 2 and 1200 at level 9; the discount takes a tenth off, so 400
    // becomes 360 and leaves 40 coins.
    const Case cases[] = {
        {"too few coins", 1, 24, false, 1, 24},
        {"just enough", 1, 25, false, 2, 0},
        {"discount: 22 (22.5 truncated)", 1, 22, true, 2, 0},
        {"discount, one coin short", 1, 21, true, 1, 21},
        {"discount, 400 x 0.9", 2, 400, true, 3, 40},
        {"the low ninth Common step", 9, 1200, false, 10, 0},
    };
    for (const Case& c : cases) {
        ItemValues start(id, c.level, StatType::Impact, Rarity::Common);
        // The level is set both in the save and in memory: the purchase starts from the summary,
        // while the check for a refused purchase compares the saved text.
        infos->SaveObject(id, start);
        // Only the values are replaced. The flags stay, which gives the isEquipped check below its
        // meaning, and the score stays from the case before.
        inv->itemSummaries[id].values = start;
        // SetCoins adds to the balance, so the difference is passed to arrive at exactly c.coins.
        infos->SetCoins(c.coins - infos->Coins());
        infos->SetSkillLevel("Discount", c.discount ? 1 : 0);
        const std::string before = SavedString(id);

        inv->PurchaseItemUpgrade(*inv->GetItemSummary(id));

        const ItemSummary* s = inv->GetItemSummary(id);
        EXPECT_EQ(s->values.level, c.expectedLevel) << c.name;
        // Also covers refused purchases: the fourth case starts with the level 2 score left by the
        // third and must end with the level 1 score.
        EXPECT_EQ(s->score.totalScore, UpgradeProgression::GetStatValue(
                                           c.expectedLevel, StatType::Impact, Rarity::Common))
            << c.name;
        EXPECT_EQ(infos->Coins(), c.expectedCoins) << c.name;
        EXPECT_TRUE(s->isEquipped) << c.name;
        if (c.expectedLevel == c.level) {
            // A refused purchase must leave the saved record the same, character for character.
            EXPECT_EQ(SavedString(id), before) << c.name;
        } else {
            auto saved = Engine::JsonUtility::FromJson<ItemValues>(SavedString(id));
            ASSERT_TRUE(saved) << c.name;
            EXPECT_EQ(saved->level, c.expectedLevel) << c.name;
        }
    }
}

TEST_F(InventoryTest, GlobalScoreIsTheTruncatedMeanOverEquippedBallsAndGear) {
    CreatePlayerInfos();
    Inventory* inv = CreateInventory();
    inv->UnlockItem("gloves1");
    const std::pair<std::string, int> totals[] = {{Inventory::kStartingBallIds[0], 10},
                                                  {Inventory::kStartingBallIds[1], 14},
                                                  {Inventory::kStartingShirtId, 4},
                                                  {Inventory::kStartingShoesId, 6},
                                                  {"gloves1", 7}};
    // Writes the totals directly, since the global score reads the stored score and does not work
    // it out from the stat values.
    for (const auto& [id, total] : totals) inv->itemSummaries[id].score.totalScore = total;
    EXPECT_EQ(inv->GetGlobalScore(), 8);  // 41 / 5
    // Locked and unequipped items do not count.
    inv->itemSummaries["ball3"].score.totalScore = 1000;
    // The 1000 given to ball3 would show at once if locked items were counted.
    EXPECT_EQ(inv->GetGlobalScore(), 8);
    EXPECT_EQ(Inventory::GetItemScore(ItemValues("x", 4, StatType::Hook, Rarity::Rare)).totalScore,
              16);
}

TEST_F(InventoryTest, GlobalScoreIsZeroWithNothingEquipped) {
    CreatePlayerInfos();
    // A catalogue without the starting items: what the saved state names is not there.
    balls = {EconomyTesting::Ball("ball0")};
    // The lists are replaced before CreateInventory, which is when they are handed over. The saved
    // equipment still names the starting items, so the slots hold ids that no lookup can find.
    gear = {EconomyTesting::Gear("gloves1", GearType::Gloves)};
    Inventory* inv = CreateInventory();
    EXPECT_TRUE(inv->GetAllEquippedBalls().empty());
    EXPECT_EQ(inv->GetGlobalScore(), 0);
    EXPECT_EQ(inv->GetBestBallItem(), nullptr);
    // The slot list is not empty here: a starting id is drawn, and null comes from the failed
    // catalogue lookup.
    EXPECT_EQ(inv->GetEquippedBallItem(), nullptr);
}

TEST_F(InventoryTest, BestBallIsTheHighestStatValueWithTheEarliestSlotWinningTies) {
    CreatePlayerInfos();
    Inventory* inv = CreateInventory();
    inv->UnlockItem("ball0");
    inv->UnlockItem("ball1");
    const std::vector<std::string> slots = EquippedBallIds(*inv);
    // The two starting balls hold slots 0 and 1, and the unlocked ones follow in slots 2 and 3.
    ASSERT_EQ(slots.size(), 4u);
    // Sets stat values by slot position and leaves the scores alone, because the best ball is
    // chosen by statValue.
    auto setValues = [&](std::vector<float> values) {
        for (size_t i = 0; i < slots.size(); ++i)
            inv->itemSummaries[slots[i]].values.statValue = values[i];
    };
    setValues({3, 7, 7, 2});
    EXPECT_EQ(inv->GetBestBallItem()->item->id, slots[1]);
    setValues({3, 7, 9, 2});
    EXPECT_EQ(inv->GetBestBallItem()->item->id, slots[2]);
    // No value is above 0, so the answer falls back to the first equipped ball.
    setValues({0, 0, 0, 0});
    EXPECT_EQ(inv->GetBestBallItem()->item->id, slots[0]);
}

TEST_F(InventoryTest, OpponentBallsAreLevelOneThreeOrFiveCommonOrRareImpact) {
    CreatePlayerInfos();
    Inventory* inv = CreateInventory();
    // A fixed seed makes the draws repeatable, and 200 of them leave ample room for the six pairs
    // of level and rarity to turn up.
    Engine::Random::InitState(99);
    std::set<int> levels;
    std::set<Rarity> rarities;
    for (int i = 0; i < 200; ++i) {
        ItemValues v = inv->GetRandomBallItemValues(inv->GetRandomBallItem(), 3);
        levels.insert(v.level);
        rarities.insert(v.rarity);
        EXPECT_EQ(v.stat, StatType::Impact);
        // The stat value must fit the final level, not the level first drawn; a draw of 3 ends at
        // level 5 and needs the value for 5.
        EXPECT_EQ(v.statValue, UpgradeProgression::GetStatValue(v.level, v.stat, v.rarity));
    }
    EXPECT_EQ(levels, (std::set<int>{1, 3, 5}));
    EXPECT_EQ(rarities, (std::set<Rarity>{Rarity::Common, Rarity::Rare}));
    EXPECT_EQ(inv->GetRandomGearItem(Rarity::Common, GearType::Gloves)->gearType, GearType::Gloves);
    // The fixture's gear is all Common, so asking for Mythic gloves finds no match.
    EXPECT_EQ(inv->GetRandomGearItem(Rarity::Mythic, GearType::Gloves), nullptr);
}

TEST_F(InventoryTest, TheContentCatalogueBuildsWhenNoneIsSet) {
    CreatePlayerInfos();
    // Made without CreateInventory, so both catalogues are still empty when Awake runs and it
    // takes the default content.
    auto* inv = Engine::GameObject::Create("Inventory")->AddComponent<Inventory>();
    const auto assets = EconomyAssets::Default();
    EXPECT_EQ(inv->BallItems().size(), assets->balls.size());
    // The sizes add up only if no id occurs twice across balls and gear, since the summaries are
    // keyed by id.
    EXPECT_EQ(inv->itemSummaries.size(), assets->balls.size() + assets->gear.size());
    // These counts need the starting ids to be present in the real content; a missing one would be
    // skipped and lower the number.
    EXPECT_EQ(inv->GetAllEquippedBalls().size(), 2u);
    EXPECT_EQ(inv->GetAllEquippedGearItems().size(), 2u);
    // Opponents dress in Common gear of every type.
    for (GearType t : {GearType::Shirt, GearType::Shoes, GearType::Gloves})
        EXPECT_TRUE(inv->GetRandomGearItem(Rarity::Common, t));
}

}  // namespace
