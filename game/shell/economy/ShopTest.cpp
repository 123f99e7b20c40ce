/*
 * Drives Shop through complete purchases with a real player state and inventory, scripted ads and
 * a clock the tests can set. The fixture offers one product per currency, and the tests compare
 * balances, time stamps, callbacks, events and log lines after each purchase. Table-driven tests
 * share one fixture across their rows, so each round first brings balances and stored keys back to
 * a known state. The later tests add loot bags and take services away, to see that payment and
 * grant happen together or not at all.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/GameManager.h"
#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/EconomyTestSupport.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/economy/Shop.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;

std::shared_ptr<ShopItem> Offer(const std::string& id, CurrencyType currency, int price,
                                ResetTimer reset = ResetTimer::None) {
    auto offer = std::make_shared<ShopItem>();
    offer->id = id;
    offer->productId = "product_" + id;
    offer->currencyType = currency;
    offer->price = price;
    offer->resetTimer = reset;
    // A small default content, so that a grant shows in the coin balance; tests that need a clean
    // balance set it back to 0.
    offer->coins = 5;
    return offer;
}

// Holds the four standard offers and records the id of each offer reported through
// onInsufficientCurrency. The player state is not assigned to the shop, which finds it by itself.
class ShopTest : public EconomyTesting::EconomyTest {
protected:
    ShopTest() {
        ScriptAds();
        infos = CreatePlayerInfos();
        inventory = CreateInventory();
        shop = Engine::GameObject::Create("Shop")->AddComponent<Shop>();
        shop->shopItems = {Offer("gems", CurrencyType::Gems, 10),
                           Offer("coins", CurrencyType::Coins, 50),
                           Offer("free", CurrencyType::Free, 0, ResetTimer::H4),
                           Offer("video", CurrencyType::RewardedVideo, 0, ResetTimer::H24)};
        shop->inventory = inventory;
        shop->onInsufficientCurrency +=
            [this](std::shared_ptr<const ShopItem> offer) { insufficient.push_back(offer->id); };
        // Runs the first frame, in which the shop picks up its player state.
        world.Step();
    }
    // A stamp as the player state writes it.
    static void Stamp(const std::string& id, DateTime when) {
        // Goes straight to the store, so a test can put a stamp at a chosen moment without a
        // purchase. The key must match the one the player state reads.
        Engine::PlayerPrefs::SetString(
            "LastTriggeredTime" + id,
            DateTime::SpecifyKind(when, Engine::DateTimeKind::Local).ToStoredText());
    }

    PlayerInfos* infos = nullptr;
    Inventory* inventory = nullptr;
    Shop* shop = nullptr;
    std::vector<std::string> insufficient;
};

TEST_F(ShopTest, PurchasesByCurrencyAndAffordability) {
    struct Case {
        const char* name;
        std::string id;
        int gems, coins;
        bool rewardVideo;
        bool granted;
        int gemsAfter, coinsAfter;
        bool stamped;
    };
    // Every offer grants 5 coins.
    const Case cases[] = {
        {"gems: none owned", "gems", 0, 100, true, false, 0, 100, false},
        {"gems: exactly the price", "gems", 10, 100, true, true, 0, 105, false},
        {"coins: enough", "coins", 0, 100, true, true, 0, 55, false},
        {"coins: too few", "coins", 0, 49, true, false, 0, 49, false},
        {"free: never taken", "free", 0, 0, true, true, 0, 5, true},
        {"video: skipped", "video", 0, 0, false, false, 0, 0, false},
        {"video: rewarded", "video", 0, 0, true, true, 0, 5, true},
    };
    for (const Case& c : cases) {
        Engine::PlayerPrefs::DeleteKey("LastTriggeredTimefree");
        // The stamp is left alone before the rewarded round. Had the skipped video stamped the
        // offer, its 24-hour timer would refuse this purchase and the round would fail.
        if (std::string(c.name) != "video: rewarded")
            Engine::PlayerPrefs::DeleteKey("LastTriggeredTimevideo");
        // The setters add their argument, so the difference to the present balance is passed to
        // land on the wanted one.
        infos->SetGems(c.gems - infos->Gems());
        infos->SetCoins(c.coins - infos->Coins());
        rewardVideos = c.rewardVideo;
        insufficient.clear();
        // Two rows in a row can use the same id: the warning from the refused gems purchase would
        // otherwise still be found in the round that succeeds.
        log->lines.clear();
        int callbacks = 0;

        shop->Purchase(c.id, [&] { ++callbacks; });

        EXPECT_EQ(callbacks, c.granted ? 1 : 0) << c.name;
        EXPECT_EQ(infos->Gems(), c.gemsAfter) << c.name;
        EXPECT_EQ(infos->Coins(), c.coinsAfter) << c.name;
        EXPECT_EQ(Engine::PlayerPrefs::HasKey("LastTriggeredTime" + c.id), c.stamped) << c.name;
        // A skipped video has passed the affordability check, so it ends without a grant but also
        // without the event and the warning.
        const bool refused = !c.granted && c.id != "video";
        EXPECT_EQ(insufficient.size(), refused ? 1u : 0u) << c.name;
        EXPECT_EQ(Logged("Can't purchase " + c.id), refused) << c.name;
    }
    // Both video rounds reached the ad, the skipped one included, and the placement name is built
    // from productId, not from id.
    EXPECT_EQ(rewardedPlacements,
              (std::vector<std::string>{"shop_product_video_RV", "shop_product_video_RV"}));

    // Taken: the free and video offers wait for their timers; paid offers have none.
    shop->Purchase("free");
    // The last round deleted the free offer's stamp, so the call above took it and started its
    // timer. The video offer still carries the stamp of the rewarded round.
    insufficient.clear();
    shop->Purchase("free");
    shop->Purchase("video");
    EXPECT_EQ(insufficient, (std::vector<std::string>{"free", "video"}));
    EXPECT_TRUE(Shop::HasCooldown(*shop->GetShopItem("video")));
    // Never stamped and without a timer, so its cooldown is the minimum date minus now, far below
    // zero.
    EXPECT_FALSE(Shop::HasCooldown(*shop->GetShopItem("gems")));
}

TEST_F(ShopTest, AFreeFourHourOfferTakenAtTenWaitsUntilAfterTwo) {
    const auto& free = *shop->GetShopItem("free");
    Stamp("free", DateTime(2024, 5, 1, 10, 0, 0));
    struct Case {
        DateTime now;
        bool canPurchase;
        double cooldownHours;
    };
    // The four hours end at 14:00:00. At that moment the cooldown is 0 and the purchase is still
    // refused, because CanPurchase compares strictly; one second later it is allowed, with -1/3600
    // of an hour left.
    const Case cases[] = {
        {DateTime(2024, 5, 1, 10, 0, 0), false, 4},
        {DateTime(2024, 5, 1, 13, 0, 0), false, 1},
        {DateTime(2024, 5, 1, 14, 0, 0), false, 0},
        {DateTime(2024, 5, 1, 14, 0, 1), true, -1.0 / 3600},
        // A clock moved back before the stamp only lengthens the wait.
        {DateTime(2024, 5, 1, 8, 0, 0), false, 6},
    };
    for (const Case& c : cases) {
        // The source keeps its own copy of the time and stays in force after the loop, so the
        // checks below run at 8:00, the last row's time.
        EconomyClock::SetSource([now = c.now] { return now; });
        EXPECT_EQ(shop->CanPurchase(free), c.canPurchase) << c.now.ToString("o");
        EXPECT_NEAR(Shop::GetCooldown(free).TotalHours(), c.cooldownHours, 1e-9)
            << c.now.ToString("o");
        EXPECT_EQ(Shop::HasCooldown(free), c.cooldownHours > 0) << c.now.ToString("o");
    }
    // Never taken: the minimum stamp, a huge negative cooldown, no overflow.
    Engine::PlayerPrefs::DeleteKey("LastTriggeredTimefree");
    // The clock stands about 739,000 days after the minimum date; four hours more or less do not
    // matter to the bound.
    EXPECT_LT(Shop::GetCooldown(free).TotalDays(), -700000);
    EXPECT_TRUE(shop->CanPurchase(free));
    // An unreadable stamp reads as never taken.
    Engine::PlayerPrefs::SetString("LastTriggeredTimefree", "yesterday-ish");
    EXPECT_TRUE(shop->CanPurchase(free));
}

TEST_F(ShopTest, ResetTimerSpans) {
    // None has no case of its own in the switch and takes the default branch.
    EXPECT_EQ(Shop::GetDateTimeFromResetTimer(ResetTimer::None), TimeSpan::Zero());
    EXPECT_EQ(Shop::GetDateTimeFromResetTimer(ResetTimer::H18), TimeSpan(18, 0, 0));
    EXPECT_EQ(Shop::GetDateTimeFromResetTimer(ResetTimer::H48), TimeSpan(48, 0, 0));
    EXPECT_EQ(Shop::GetDateTimeFromResetTimer(ResetTimer::H4), TimeSpan(4, 0, 0));
    EXPECT_EQ(Shop::GetDateTimeFromResetTimer(ResetTimer::H24), TimeSpan(24, 0, 0));
    EXPECT_EQ(Shop::GetDateTimeFromResetTimer(ResetTimer::M1), TimeSpan(0, 1, 0));
}

TEST_F(ShopTest, AnUnknownOfferIsReportedAndChangesNothing) {
    shop->Purchase("nope", [] { FAIL(); });
    EXPECT_TRUE(Logged("Product nope not found"));
    EXPECT_EQ(shop->GetShopItem("nope"), nullptr);
    // 100 is the balance the player state starts with here, so no grant of 5 coins has slipped in.
    EXPECT_EQ(infos->Coins(), 100);
}

TEST_F(ShopTest, GrantsComeInOrderAndABagEndsWithASceneReload) {
    int reloads = 0;
    Engine::SceneManager::RegisterScene("Game", [&] { ++reloads; });
    // The listener set by the purchase asks for the GameManager instance, and without one the
    // button would reload nothing.
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto* bags = Engine::GameObject::Create("LootBoxes")->AddComponent<LootBoxManager>();
    bags->nextButton =
        Engine::UI::RectTransform::Create("Next")->gameObject()->AddComponent<Engine::UI::Button>();
    bags->inventory = inventory;
    shop->lootBoxManager = bags;

    auto offer = Offer("bundle", CurrencyType::Free, 0);
    offer->gems = 3;
    offer->coins = 7;
    offer->skillpoints = 2;
    offer->tickets = 1;
    offer->items = {gear[4]};  // gloves1
    auto bag = std::make_shared<LootBoxItem>();
    bag->name = "Bundle";
    // With a single ball in the bag the prize is known in advance.
    bag->content = {balls[5]};
    offer->lootboxItem = bag;
    shop->shopItems.push_back(offer);

    std::vector<std::string> order;
    // Takes a snapshot at each update, in the order gems, coins, gloves, skill points, tickets,
    // ball. The sequence of snapshots shows the order of the grants.
    infos->onUpdateInfo += [&] {
        order.push_back(std::to_string(infos->Gems()) + "/" + std::to_string(infos->Coins()) + "/" +
                        (infos->HasItem("gloves1") ? "g" : "-") + "/" +
                        std::to_string(infos->SkillPoints()) + "/" +
                        std::to_string(infos->Tickets()) + "/" +
                        (infos->HasItem(balls[5]->id) ? "b" : "-"));
    };
    shop->Purchase("bundle");
    // At least four, since opening the bag may raise further updates after the ticket.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], "3/100/-/0/0/-");
    EXPECT_EQ(order[1], "3/107/-/0/0/-");
    // Gloves and skill points show up together: unlocking the item raised no update of its own, so
    // it is first seen with the next one.
    EXPECT_EQ(order[2], "3/107/g/2/0/-");
    EXPECT_EQ(order[3], "3/107/g/2/1/-");
    EXPECT_TRUE(infos->HasItem(balls[5]->id));  // the bag's prize, saved at the opening
    EXPECT_EQ(bags->currentLootBox(), bag);

    // The press runs the listener that the purchase installed; the count is read after a step, by
    // which time the scene has been reloaded.
    bags->nextButton->onClick.Invoke();
    world.Step();
    EXPECT_EQ(reloads, 1);
}

TEST_F(ShopTest, TheContentOffersAreFoundById) {
    // No offers are set, so Awake fills the list from the content.
    auto* content = Engine::GameObject::Create("ContentShop")->AddComponent<Shop>();
    auto freeLootbox = content->GetShopItem("free_lootbox");
    ASSERT_TRUE(freeLootbox);
    EXPECT_TRUE(freeLootbox->lootboxItem);
    EXPECT_EQ(content->GetShopItem("free_ticket")->tickets, 1);
    EXPECT_EQ(content->shopItems.size(), EconomyAssets::Default()->shopItems.size());
}

}  // namespace

namespace {

// Paid means given: over purchases that can and cannot be paid or handed over, what the
// player holds afterwards agrees with what the purchase reported.
TEST_F(ShopTest, WhatIsPaidIsGivenAndWhatCannotBeGivenIsNotPaid) {
    // Either ball can be the prize, which is why the check at the end of the loop accepts one or
    // the other.
    auto bag = std::make_shared<LootBoxItem>();
    bag->name = "ShopBag";
    bag->content = {balls[3], balls[4]};
    auto bagOffer = Offer("bag", CurrencyType::Gems, 10);
    // No coins in the contents, so the balances show the price alone; the other two offers do the
    // same.
    bagOffer->coins = 0;
    bagOffer->lootboxItem = bag;
    auto freeBag = Offer("freebag", CurrencyType::Free, 0, ResetTimer::H24);
    freeBag->coins = 0;
    freeBag->lootboxItem = bag;
    auto ballOffer = Offer("ball", CurrencyType::Coins, 50);
    ballOffer->coins = 0;
    ballOffer->items = {balls[5]};
    shop->shopItems.insert(shop->shopItems.end(), {bagOffer, freeBag, ballOffer});

    struct Case {
        const char* name;
        std::string id;
        int gems, coins;
        bool bagScreen;      // a loot-bag manager in the scene
        bool withInventory;  // the shop reaches an inventory
        bool cooldownRunning;
        bool sold;
        int gemsAfter, coinsAfter;
    };
    const Case cases[] = {
        {"a bag, affordable, with its screen", "bag", 10, 0, true, true, false, true, 0, 0},
        {"a bag, affordable, without its screen", "bag", 10, 0, false, true, false, false, 10, 0},
        {"a bag, not affordable", "bag", 9, 0, true, true, false, false, 9, 0},
        {"a free bag without its screen", "freebag", 0, 0, false, true, false, false, 0, 0},
        {"a free bag whose cooldown runs", "freebag", 0, 0, true, true, true, false, 0, 0},
        {"a free bag, ready", "freebag", 0, 0, true, true, false, true, 0, 0},
        {"a ball, affordable", "ball", 0, 60, false, true, false, true, 0, 10},
        {"a ball without an inventory", "ball", 0, 60, false, false, false, false, 0, 60},
        {"a ball, not affordable", "ball", 0, 49, false, true, false, false, 0, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes what an earlier round may have left: a stamp that would block the free bag, balls
        // that would count as granted, and the bag's stored progress.
        Engine::PlayerPrefs::DeleteKey("LastTriggeredTimefreebag");
        for (int b : {3, 4, 5}) Engine::PlayerPrefs::DeleteKey("Item" + balls[b]->id);
        Engine::PlayerPrefs::DeleteKey("LootboxProgressCountShopBag");
        // Stamped at the present moment, the offer has its full 24 hours to wait.
        if (c.cooldownRunning) Stamp("freebag", EconomyClock::Now());
        infos->SetGems(c.gems - infos->Gems());
        infos->SetCoins(c.coins - infos->Coins());
        LootBoxManager* bags = nullptr;
        if (c.bagScreen) {
            bags = Engine::GameObject::Create("LootBoxes")->AddComponent<LootBoxManager>();
            bags->inventory = inventory;
        }
        // Clearing the reference is not enough, because the shop then searches the scene. The
        // inventory is also deactivated below so that the search finds none, and is activated
        // again at the end of the round.
        shop->inventory = c.withInventory ? inventory : nullptr;
        Engine::GameObject* hiddenInventory = nullptr;
        if (!c.withInventory) {
            hiddenInventory = inventory->gameObject();
            hiddenInventory->SetActive(false);
        }
        int succeeded = 0;
        int failed = 0;

        shop->Purchase(
            c.id, [&] { ++succeeded; }, [&] { ++failed; });

        EXPECT_EQ(succeeded, c.sold ? 1 : 0);
        // Exactly one of the two callbacks runs, once, whatever the outcome.
        EXPECT_EQ(failed, c.sold ? 0 : 1);
        EXPECT_EQ(infos->Gems(), c.gemsAfter);
        EXPECT_EQ(infos->Coins(), c.coinsAfter);
        // A cooldown starts only for what was given.
        if (c.id == "freebag" && !c.cooldownRunning) {
            // The round with a running cooldown is left out: there the cooldown comes from the
            // test's own stamp, not from a sale.
            EXPECT_EQ(Shop::HasCooldown(*freeBag), c.sold);
        }
        if (c.id == "ball") {
            EXPECT_EQ(infos->HasItem(balls[5]->id), c.sold);
        }
        if (c.id == "bag" || c.id == "freebag") {
            // The bag's prize is saved as it opens.
            EXPECT_EQ(infos->HasItem(balls[3]->id) || infos->HasItem(balls[4]->id), c.sold);
        }
        if (hiddenInventory) hiddenInventory->SetActive(true);
        // Destroyed at once, since the shop searches the scene for a loot-bag manager and a
        // leftover one would serve a later round that is meant to have none.
        if (bags) Engine::Object::DestroyImmediate(bags->gameObject());
    }
}

}  // namespace
