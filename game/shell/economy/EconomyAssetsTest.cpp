/*
 * Checks the economy data from two sides: the real content, read through Engine::Resources, and a
 * small broken set held in memory. The first two tests tie the content to ids that code looks up
 * and to balance rules on prices, timers and odds, so editing the data files can make them fail.
 * The last one feeds Load deliberate faults and compares what is kept with what is reported.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/EconomyTestSupport.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/economy/LootBoxDraw.h"

namespace {

class EconomyAssetsTest : public EconomyTesting::EconomyTest {};

TEST_F(EconomyAssetsTest, TheContentLoadsWithoutProblemsAndHoldsWhatTheGameLooksUp) {
    // Loads afresh instead of calling Default(), so the result does not depend on data that was
    // cached or replaced earlier.
    auto assets = EconomyAssets::Load(
        [](const std::string& name) { return Engine::Resources::LoadText(name); });
    // This also catches faults that Load reports but keeps, such as misnumbered skill levels or a
    // bag without its fallback rarity.
    EXPECT_TRUE(assets->problems.empty()) << ::testing::PrintToString(assets->problems);

    for (const char* id : {Inventory::kStartingBallIds[0], Inventory::kStartingBallIds[1],
                           Inventory::kStartingShirtId, Inventory::kStartingShoesId})
        EXPECT_TRUE(assets->FindItem(id)) << id;
    ASSERT_TRUE(assets->FindLootBoxByName("Novice"));
    // Load accepts each skill type once, so 20 entries means 20 different types.
    EXPECT_EQ(assets->skills.size(), 20u);
    EXPECT_GE(assets->dailyRewards.size(), 20u);
    for (const char* id : {"free_coins", "free_gems", "free_lootbox", "skillpoint_1", "free_ticket",
                           "coins_1", "coins_2", "coins_3", "coins_4", "coins_5", "coins_6",
                           "lootbox_1", "lootbox_2", "lootbox_3"}) {
        bool found = false;
        for (const auto& offer : assets->shopItems) found = found || offer->id == id;
        EXPECT_TRUE(found) << id;
    }
    // Bags hold only balls and gear (a consumable prize would only raise a count).
    for (const auto& bag : assets->lootBoxes)
        for (const auto& item : bag->content)
            EXPECT_EQ(item->itemType, ItemType::Equipable) << bag->name << " " << item->id;
}

TEST_F(EconomyAssetsTest, TheEconomyRewardsSpendingMoreAndKeepsFreeOffersOnTimers) {
    auto assets = EconomyAssets::Default();
    // Coin packs: bigger packs give at least as many coins per gem.
    float previousRate = 0;
    int previousPrice = 0;
    for (int i = 1; i <= 6; ++i) {
        std::shared_ptr<const ShopItem> pack;
        for (const auto& offer : assets->shopItems)
            if (offer->id == "coins_" + std::to_string(i)) pack = offer;
        // ASSERT ends the test here, before the null pack is dereferenced below.
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->currencyType, CurrencyType::Gems);
        EXPECT_GT(pack->price, previousPrice);
        const float rate = static_cast<float>(pack->coins) / static_cast<float>(pack->price);
        EXPECT_GE(rate, previousRate) << pack->id;
        previousRate = rate;
        previousPrice = pack->price;
    }
    for (const auto& offer : assets->shopItems) {
        const bool free = offer->currencyType == CurrencyType::Free ||
                          offer->currencyType == CurrencyType::RewardedVideo;
        // Comparing the two booleans checks both directions: a free or video offer must have a
        // reset timer, and a paid one must have none.
        EXPECT_EQ(free, offer->resetTimer != ResetTimer::None) << offer->id;
        if (!free) {
            EXPECT_GT(offer->price, 0) << offer->id;
        }
    }
    // Richer bags are likelier to give rarer items.
    const char* order[] = {"Novice", "Standard", "Pro", "Elite", "Champion"};
    // Below any valid probability, so the first bag may have a rare probability of 0. After that
    // each must be strictly higher than the one before.
    float previousRare = -1;
    for (const char* name : order) {
        auto bag = assets->FindLootBoxByName(name);
        ASSERT_TRUE(bag) << name;
        EXPECT_GT(bag->rareProbability, previousRare) << name;
        previousRare = bag->rareProbability;
    }
    // The daily track's item prizes are in no bag, so they are new to the player.
    std::set<std::string> inBags;
    for (const auto& bag : assets->lootBoxes)
        for (const auto& item : bag->content) inBags.insert(item->id);
    // Rewards that are only a bag have a null item and are skipped, as are consumables.
    for (const auto& reward : assets->dailyRewards)
        if (reward.item && reward.item->itemType == ItemType::Equipable) {
            EXPECT_FALSE(inBags.count(reward.item->id)) << reward.item->name;
        }
}

TEST_F(EconomyAssetsTest, BrokenDataIsReportedAndLeftOutWhileTheRestLoads) {
    // The player level file is absent on purpose, to exercise the missing-file path. The bag "ok"
    // holds one Common, one Rare and one Mythic item, which is just what the default probabilities
    // ask for, so its content raises no problem.
    std::map<std::string, std::string> files = {
        {EconomyAssets::kBallsFile,
         R"({"items": [{"id": "a", "name": "A", "rarity": "Common"},
                       {"id": "a", "name": "Twin"},
                       {"id": "r", "name": "R", "rarity": "Rare"},
                       {"id": "m", "name": "M", "rarity": "Mythic", "statType": 7}]})"},
        {EconomyAssets::kGearFile, R"({"items": [{"id": "g", "gearType": "Hat"}]})"},
        {EconomyAssets::kConsumablesFile, "not json"},
        {EconomyAssets::kLootBagsFile,
         R"({"lootBags": [
              {"id": "ok", "name": "Ok", "content": ["a", "r", "m"]},
              {"id": "no-common", "name": "NoCommon", "content": ["r", "ghost"]},
              {"id": "ok", "name": "Again", "content": ["a"]}]})"},
        {EconomyAssets::kShopFile,
         R"({"shopItems": [{"id": "x", "lootboxItem": "nope", "items": ["a", "zzz"]},
                           {"id": "x"}]})"},
        {EconomyAssets::kDailyRewardsFile,
         R"({"dailyRewardItems": [{"item": "a"}, {"item": "zzz"}, {"lootBoxItem": "ok"}]})"},
        {EconomyAssets::kSkillsFile,
         R"({"skills": [{"type": "Power", "levels": [{"level": 1, "price": 1}]},
                        {"type": "Power"}, {"type": "Wizardry"}]})"},
    };
    auto assets = EconomyAssets::Load([&](const std::string& name) -> std::optional<std::string> {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
    const auto& p = assets->problems;
    auto mentions = [&](const std::string& text) {
        for (const auto& line : p)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    // The items a, r and m remain; the statType of 7 does not cost m its place.
    EXPECT_EQ(assets->balls.size(), 3u);  // the twin is left out
    EXPECT_TRUE(mentions("the item id a is used twice"));
    // The quotes matter: ReadFile puts the file name in quotes, while Load's messages about single
    // items write it bare.
    EXPECT_TRUE(mentions("\"Items/Gear\""));  // an unknown gear type
    EXPECT_TRUE(mentions("\"Items/Consumables\" is not readable"));
    EXPECT_TRUE(mentions("Progression/PlayerLevel\" is missing"));
    EXPECT_EQ(assets->lootBoxes.size(), 2u);
    EXPECT_TRUE(mentions("NoCommon\" holds the unknown item ghost"));
    // NoCommon keeps only r. Its default common probability of 0.75 makes Common the fallback,
    // with 0 such items, and its 0.04 for legendary finds no Mythic item. It is still loaded,
    // hence the two bags above.
    EXPECT_TRUE(mentions("NoCommon\" has no Common item"));
    EXPECT_TRUE(mentions("NoCommon\" has a Mythic threshold but no such item"));
    EXPECT_TRUE(mentions("the offer \"x\" refers to the unknown bag nope"));
    EXPECT_TRUE(mentions("refers to zzz"));
    // ASSERT, because the next line indexes the first offer.
    ASSERT_EQ(assets->shopItems.size(), 1u);
    EXPECT_EQ(assets->shopItems[0]->items.size(), 1u);
    // The first and third rewards remain; "zzz" resolves to nothing.
    EXPECT_EQ(assets->dailyRewards.size(), 2u);
    EXPECT_EQ(assets->skills.size(), 1u);
    for (const auto& line : p) EXPECT_TRUE(Logged("EconomyAssets: " + line)) << line;
}

}  // namespace
