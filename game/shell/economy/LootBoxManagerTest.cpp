/*
 * Drives the loot bag opening from draw to prize screen on a UI tree built in code, with a clock
 * that the tests advance by hand. The fixture registers the card templates, creates the player
 * data and inventory, and wires them into one manager. A test then opens a bag, checks what was
 * saved before any time passes, presses buttons through their click events and advances the clock
 * to see the next screen. Ad requests are recorded in lists, so a test can check the placement and
 * the moment of a request. Setup order matters: templates, inventory and the next-button listener
 * must be in place before a bag is opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Random.h"
#include "engine/localization/StringTable.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/shell/GameManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/economy/EconomyTestSupport.h"
#include "game/shell/economy/LootBoxManager.h"

namespace {

using EconomyTesting::Ball;
using EconomyTesting::Gear;
using Engine::GameObject;
using Engine::Transform;
using Engine::UI::RectTransform;

// A null parent makes a root, as used for the canvas and for the cards the templates build.
Transform* Node(const std::string& name, Transform* parent) {
    return RectTransform::Create(name, parent)->transform();
}
// Returns the new component rather than its node, so the result can go straight into a typed
// reference of the manager. Callers that need the node go back through gameObject() or
// transform().
template <class C>
C* Add(const std::string& name, Transform* parent) {
    return Node(name, parent)->gameObject()->AddComponent<C>();
}
// The item part of a card or of the prize screen: label, shadow and the four images.
void ItemParts(Transform* at) {
    // The node names are a contract: tests look up paths such as "Item Ball" and "Shadow" under a
    // card or a prize entry, so renaming one here breaks those lookups.
    Add<Engine::UI::Label>("Item Label", Node("Text Wrap", at));
    Node("Shadow", at);
    // All four images start hidden, so an active one in a test shows that the manager chose it for
    // the prize.
    for (const char* image : {"Item Ball", "Item Shirt", "Item Shoes", "Item Gloves"})
        Add<Engine::UI::Image>(image, at)->gameObject()->SetActive(false);
}

class LootBoxManagerTest : public EconomyTesting::EconomyTest {
protected:
    // The inventory has to exist before BuildManager, which stores the pointer in the manager.
    LootBoxManagerTest() {
        ScriptAds();
        for (const char* card : {"CardCommon", "CardRare", "CardMythic", "CardTournament"})
            Engine::Templates::Register(card, [card] {
                // The factory runs later, when the manager asks for a card, so it captures the
                // name by value. The pointer stays valid because string literals live for the
                // whole program.
                Transform* root = Node(card, nullptr);
                ItemParts(root);
                return root->gameObject();
            });
        infos = CreatePlayerInfos();
        inventory = CreateInventory();
        manager = BuildManager();
        // The 2D opening is the default here. The setting is reached through a static, not through
        // the fixture, so it is set again for each test; a test for the 3D opening turns it on
        // before it opens its bag.
        MonetizationRemoteConfig::config->lootbag3d = false;
    }

    LootBoxManager* BuildManager() {
        Transform* canvas = Node("Canvas", nullptr);
        auto* m = canvas->gameObject()->AddComponent<LootBoxManager>();
        // Only this service is set by hand. The player data and UI manager references stay empty,
        // so the manager falls back to the scene's.
        m->inventory = inventory;
        m->lootBoxUI = Node("LootBoxUI", canvas)->gameObject();
        m->lootBoxScrollRect = Add<Engine::UI::ScrollView>("Reel", m->lootBoxUI->transform());
        m->listParent = Node("List", m->lootBoxScrollRect->transform());
        // These four names must match the ones registered in the constructor, or the reel would
        // have no template to build its cards from.
        m->lootBoxItemCommonPrefab = {"CardCommon"};
        m->lootBoxItemRarePrefab = {"CardRare"};
        m->lootBoxItemLegendaryPrefab = {"CardMythic"};
        m->lootBoxItemTournamentPrefab = {"CardTournament"};

        Transform* open = Node("OpenUI", canvas);
        m->lootBagOpenUI = open->gameObject();
        m->openButton = Add<Engine::UI::Button>("Open", open);
        m->lastDot = Add<Engine::UI::CanvasGroup>("LastDot", open);
        m->lootBagImageObject = Add<Engine::UI::Image>("Bag", open);
        for (int i = 0; i < 3; ++i)
            Add<Engine::UI::Image>("Layer" + std::to_string(i), m->lootBagImageObject->transform());
        m->finalPlayedObject = Node("FinalPlayed", open)->gameObject();
        m->lootBagOpenTitle = Add<Engine::UI::Label>("Title", open);
        m->lootBagOpenSecondElement = Node("Second", open)->gameObject();
        m->skipOpenAnimButton = Add<Engine::UI::Button>("SkipReel", canvas);

        Transform* open3d = Node("Open3D", canvas);
        m->lootBagModelOpenUI = open3d->gameObject();
        m->fullscreenOpenButton = Add<Engine::UI::Button>("FullScreen", open3d);
        m->lootbagOpeningScene = GameObject::Create("OpeningScene");
        m->lootbagModel = GameObject::Create("BagModel");
        // The 3D opening sets its trigger on this animator, and the 3D test reads it back.
        m->lootbagModel->AddComponent<Engine::Animator>();
        m->lootBagWhiteScreenTransition = Add<Engine::UI::Image>("White", canvas);

        Transform* won = Node("WonUI", canvas);
        m->lootBoxWonObjectUI = won->gameObject();
        // The outer node is named after the rarity, because one test builds its path from
        // EnumToString(rarity). The item parts sit one level deeper, for example at "Common/Common
        // Item/Item Ball".
        for (const char* r : {"Common", "Rare", "Mythic", "Tournament"})
            ItemParts(Node(std::string(r) + " Item", Node(r, won)));
        m->alreadyOwnedNotif = Node("Owned", canvas)->gameObject();
        m->alreadyOwnedText =
            Add<Engine::UI::Label>("OwnedText", m->alreadyOwnedNotif->transform());
        m->skipButton = Add<Engine::UI::Button>("Skip", canvas);
        m->nextButton = Add<Engine::UI::Button>("Next", canvas);
        m->bonusRVButton = Add<Engine::UI::Button>("Bonus", canvas);
        m->bonusButtonBagImage = Add<Engine::UI::Image>("BonusBag", canvas);
        // These start hidden so that finding one active proves the manager showed it. The buttons
        // are not switched off here, so a test that expects one hidden relies on the manager to
        // hide it.
        for (auto* go :
             {m->lootBoxUI.Get(), m->lootBagOpenUI.Get(), m->lootBagModelOpenUI.Get(),
              m->lootBoxWonObjectUI.Get(), m->alreadyOwnedNotif.Get(),
              m->lootBagWhiteScreenTransition->gameObject(), m->lootBoxScrollRect->gameObject()})
            go->SetActive(false);
        // Counts each run of the next action, whichever button caused it; the skipped-video case
        // depends on this.
        m->SetNextButtonListener([this] { ++nextPresses; });
        world.Step();  // Start binds the bonus button
        return m;
    }

    // Leaves the probabilities at their defaults. Most tests pass a single item so that the prize
    // is known in advance; with several, a test reads the result from currentPrize().
    std::shared_ptr<LootBoxItem> BagOf(std::vector<std::shared_ptr<const Item>> content) {
        auto bag = std::make_shared<LootBoxItem>();
        bag->id = "bag";
        bag->name = "TestBag";
        bag->icon = "bag_icon";
        bag->content = std::move(content);
        return bag;
    }
    // An empty reference counts as inactive.
    static bool Active(const Engine::Ref<GameObject>& go) { return go && go->activeSelf(); }
    template <class C>
    static bool Active(const Engine::Ref<C>& c) {
        return c && c->gameObject()->activeSelf();
    }
    // The path is relative to the prize screen, and its names must match those built in
    // BuildManager, since callers use the result without a null check.
    Transform* PrizeChild(const std::string& path) {
        return manager->lootBoxWonObjectUI->transform()->Find(path);
    }
    // Opens the 2D screen's bag and lets the reel run out.
    void OpenAndRunReel() {
        manager->openButton->onClick.Invoke();
        // The extra half second carries the clock past the end of the spin: with the default of 5
        // seconds it advances 5.5.
        world.Advance(manager->lootBoxDuration + 0.5f);
    }

    PlayerInfos* infos = nullptr;
    Inventory* inventory = nullptr;
    LootBoxManager* manager = nullptr;
    int nextPresses = 0;
};

TEST_F(LootBoxManagerTest, ThePrizeIsSavedAtOnceAndTheReelHoldsItAtItsCard) {
    auto bag = BagOf({balls[2], balls[3], balls[4], balls[5], balls[6], balls[7]});
    // A fixed seed makes the draw repeatable. The checks still read the prize back, so they hold
    // whichever ball is drawn.
    Engine::Random::InitState(1);
    manager->OpenLootBoxSequence(bag, false, false, false);

    // Before any frame: owned, unlocked in the inventory, the tab badge set.
    auto prize = manager->currentPrize();
    ASSERT_TRUE(prize);
    EXPECT_TRUE(infos->HasItem(prize->id));
    EXPECT_EQ(SavedInt("Item" + prize->id), 2);  // the collect and the unlock each count
    EXPECT_TRUE(inventory->GetItemSummary(prize->id)->isUnlocked);
    EXPECT_EQ(SavedInt("SavedNewItemUnlocked"), 1);
    EXPECT_FALSE(manager->alreadyOwned());

    // These are the manager's defaults: 30 cards with the prize at index 24, the 25th card. Cards
    // 25 to 29 follow it, so the reel does not end on the prize.
    ASSERT_EQ(manager->listParent->childCount(), 30);
    Transform* card = manager->listParent->GetChild(24);
    EXPECT_EQ(card->Find("Item Ball")->gameObject()->GetComponent<Engine::UI::Image>()->sprite,
              prize->icon);
    EXPECT_TRUE(Active(manager->lootBagOpenUI));
    EXPECT_FALSE(Active(manager->lootBoxWonObjectUI));

    OpenAndRunReel();
    EXPECT_FALSE(Active(manager->lootBagOpenUI));
    EXPECT_TRUE(Active(manager->lootBoxWonObjectUI));
    EXPECT_FALSE(Active(manager->lootBoxScrollRect));
    EXPECT_FALSE(Active(manager->skipOpenAnimButton));
    EXPECT_TRUE(PrizeChild("Common")->gameObject()->activeSelf());
    EXPECT_EQ(PrizeChild("Common/Common Item/Item Ball")
                  ->gameObject()
                  ->GetComponent<Engine::UI::Image>()
                  ->sprite,
              prize->icon);
    EXPECT_TRUE(PrizeChild("Common/Common Item/Shadow")->gameObject()->activeSelf());
    EXPECT_TRUE(Active(manager->nextButton));
    // The bag was opened with the bonus disabled, so the prize screen offers next instead of the
    // bonus button.
    EXPECT_FALSE(Active(manager->bonusRVButton));
    EXPECT_FALSE(Active(manager->alreadyOwnedNotif));
    // No interstitial was requested in the call above, so pressing the open button must not ask
    // for one.
    EXPECT_TRUE(interstitialPlacements.empty());

    manager->nextButton->onClick.Invoke();
    EXPECT_EQ(nextPresses, 1);
}

TEST_F(LootBoxManagerTest, AnOwnedPrizePaysItsCoinsWithTheSaveAndThePrizeScreenOnlyShowsThem) {
    struct Case {
        Rarity rarity;
        int coins;
    };
    const Case cases[] = {{Rarity::Common, 100},
                          {Rarity::Rare, 1200},
                          {Rarity::Mythic, 3500},
                          {Rarity::Tournament, 5000}};
    for (const Case& c : cases) {
        auto owned = Ball("owned-" + Engine::EnumToString(c.rarity), c.rarity);
        // Collecting the ball first makes the draw a duplicate. Its saved count must then stay at
        // 1, which shows that the prize was turned into coins and not collected again.
        infos->CollectItem(owned->id, 1);
        // Every threshold selects the one bucket the bag has.
        auto bag = BagOf({owned});
        // One probability is 1 for the first three rarities. In the Tournament round all four are
        // 0, and the draw is still expected to return the tournament ball.
        bag->commonProbability = c.rarity == Rarity::Common ? 1.0f : 0;
        bag->rareProbability = c.rarity == Rarity::Rare ? 1.0f : 0;
        bag->legendaryProbability = c.rarity == Rarity::Mythic ? 1.0f : 0;
        bag->tournamentProbability = 0;
        // The balance carries over between rounds, so each takes its own base: the Rare round
        // starts with the 100 coins the Common round paid.
        const int before = infos->Coins();

        manager->OpenLootBoxSequence(bag, false, false, false);
        // Paid before any animation: quitting now keeps the coins.
        EXPECT_TRUE(manager->alreadyOwned());
        EXPECT_EQ(infos->Coins(), before + c.coins) << owned->id;
        EXPECT_EQ(SavedInt("SavedCoins"), before + c.coins) << owned->id;
        EXPECT_EQ(SavedInt("Item" + owned->id), 1) << owned->id;

        OpenAndRunReel();
        EXPECT_TRUE(Active(manager->alreadyOwnedNotif)) << owned->id;
        // The amount is plain digits after a plus and a space, such as "+ 1200".
        EXPECT_EQ(manager->alreadyOwnedText->text, "+ " + std::to_string(c.coins));
        EXPECT_EQ(infos->Coins(), before + c.coins) << "paid once: " << owned->id;
        EXPECT_TRUE(PrizeChild(Engine::EnumToString(c.rarity))->gameObject()->activeSelf());
    }
}

TEST_F(LootBoxManagerTest, AConsumablePrizeAfterAnOwnedOneShowsNoNotice) {
    infos->CollectItem(balls[2]->id, 1);
    manager->OpenLootBoxSequence(BagOf({balls[2]}), false, false, false);
    OpenAndRunReel();
    // An assertion, because the later check that the notice is gone means nothing unless it was
    // visible here.
    ASSERT_TRUE(Active(manager->alreadyOwnedNotif));

    auto gems = EconomyTesting::Currency("gem-pouch", ConsumableType::Gems);
    manager->OpenLootBoxSequence(BagOf({gems}), false, false, false);
    EXPECT_FALSE(manager->alreadyOwned());
    // A consumable is counted once, while a new ball reaches 2 through its collect and its unlock.
    EXPECT_EQ(SavedInt("Itemgem-pouch"), 1);
    OpenAndRunReel();
    EXPECT_FALSE(Active(manager->alreadyOwnedNotif));

    // A reward shown directly (daily rewards) offers neither notice nor bonus.
    infos->CollectItem(balls[3]->id, 1);
    // This opening leaves the manager with an owned prize and an enabled bonus. Showing an item
    // directly, before the reel has run, must ignore both leftovers.
    manager->OpenLootBoxSequence(BagOf({balls[3]}), true, false, false);
    manager->DisplayObtainedItem(balls[3]);
    EXPECT_FALSE(Active(manager->alreadyOwnedNotif));
    EXPECT_FALSE(Active(manager->bonusRVButton));
    EXPECT_TRUE(Active(manager->nextButton));
}

TEST_F(LootBoxManagerTest, GearPrizesUseTheirSlotImageAndHideTheShadow) {
    // The cast turns the gear pointer into the item pointer a bag holds; both share ownership of
    // the same object.
    auto gloves = std::static_pointer_cast<const Item>(inventory->GetGearItem("gloves1"));
    manager->OpenLootBoxSequence(BagOf({gloves}), false, false, false);
    Transform* card = manager->listParent->GetChild(24);
    EXPECT_TRUE(card->Find("Item Gloves")->gameObject()->activeSelf());
    EXPECT_FALSE(card->Find("Shadow")->gameObject()->activeSelf());
    OpenAndRunReel();
    EXPECT_TRUE(PrizeChild("Common/Common Item/Item Gloves")->gameObject()->activeSelf());
    EXPECT_FALSE(PrizeChild("Common/Common Item/Item Ball")->gameObject()->activeSelf());
    EXPECT_FALSE(PrizeChild("Common/Common Item/Shadow")->gameObject()->activeSelf());
    // The first gloves were put on by the unlock.
    EXPECT_EQ(inventory->InventoryStateValue().equippedGlovesId, "gloves1");
}

TEST_F(LootBoxManagerTest, The2DOpeningAsksForItsInterstitialAndOpensWhateverTheResult) {
    auto& backend = Zantry::Moxel::ZantryMoxel::Internal::backends();
    for (bool shown : {true, false}) {
        // Captures the loop value by copy because the function outlives this statement. It answers
        // within the call, so the reel can be checked right after the click without advancing the
        // clock.
        backend.showInterstitial = [this, shown](std::function<void(bool)> done, bool ignore,
                                                 const std::string& p) {
            EXPECT_FALSE(ignore);
            interstitialPlacements.push_back(p);
            done(shown);
        };
        // The check below compares the whole list, so the previous round's entry has to go first.
        interstitialPlacements.clear();
        manager->OpenLootBoxSequence(BagOf({balls[2]}), false, true, true);
        EXPECT_TRUE(Active(manager->finalPlayedObject));
        EXPECT_TRUE(interstitialPlacements.empty());  // only when the bag is opened
        manager->openButton->onClick.Invoke();
        EXPECT_EQ(interstitialPlacements, std::vector<std::string>{"open_lootbox"});
        EXPECT_TRUE(Active(manager->lootBoxScrollRect)) << shown;
        EXPECT_TRUE(Active(manager->skipOpenAnimButton)) << shown;
    }
}

TEST_F(LootBoxManagerTest, The3DOpeningIgnoresTheInterstitialAndRevealsThroughTheWhiteFade) {
    MonetizationRemoteConfig::config->lootbag3d = true;
    // The interstitial is requested on purpose, so that the empty list at the end proves the 3D
    // path ignores it.
    manager->OpenLootBoxSequence(BagOf({balls[2]}), false, true, false);
    EXPECT_TRUE(Active(manager->lootBagModelOpenUI));
    EXPECT_FALSE(Active(manager->lootBagOpenUI));
    EXPECT_TRUE(manager->lootbagModel->GetComponent<Engine::Animator>()->IsTriggerSet("Drop"));

    manager->fullscreenOpenButton->onClick.Invoke();
    EXPECT_TRUE(Active(manager->lootBagWhiteScreenTransition));
    EXPECT_FALSE(Active(manager->lootBoxScrollRect));
    // The screens swap behind the white image: at the click the reel is still hidden, by 0.3
    // seconds it has replaced the bag model, and by 0.9 seconds the white image is gone. A full
    // spin after that reaches the prize.
    world.Advance(0.3f);
    EXPECT_FALSE(Active(manager->lootBagModelOpenUI));
    EXPECT_TRUE(Active(manager->lootBoxScrollRect));
    world.Advance(0.6f);
    EXPECT_FALSE(Active(manager->lootBagWhiteScreenTransition));
    world.Advance(manager->lootBoxDuration);
    EXPECT_TRUE(Active(manager->lootBoxWonObjectUI));
    EXPECT_TRUE(interstitialPlacements.empty());
}

TEST_F(LootBoxManagerTest, SkippingTheReelShowsThePrizeAtOnce) {
    manager->OpenLootBoxSequence(BagOf({balls[2], balls[3]}), false, false, false);
    manager->openButton->onClick.Invoke();
    // Half a second into a 5 second spin, so the prize screen cannot have come from the reel
    // ending by itself.
    world.Advance(0.5f);
    EXPECT_FALSE(Active(manager->lootBoxWonObjectUI));
    manager->skipOpenAnimButton->onClick.Invoke();
    EXPECT_TRUE(Active(manager->lootBoxWonObjectUI));
    EXPECT_FALSE(Active(manager->skipOpenAnimButton));
    // Taken after the skip and compared once a full spin's time has passed. A reel animation left
    // running would move the view under the prize screen and change this value.
    const float position = manager->lootBoxScrollRect->verticalNormalizedPosition();
    world.Advance(manager->lootBoxDuration);
    EXPECT_EQ(manager->lootBoxScrollRect->verticalNormalizedPosition(), position);
}

TEST_F(LootBoxManagerTest, TheBonusBagReopensWithoutABonusOrContinuesAsNextWithoutTheReward) {
    auto bag = BagOf({balls[2], balls[3], balls[4]});
    manager->OpenLootBoxSequence(bag, true, false, false);
    OpenAndRunReel();
    EXPECT_EQ(buttonsShown, std::vector<std::string>{"bonus_lootbox"});
    EXPECT_TRUE(Active(manager->bonusRVButton));
    EXPECT_TRUE(Active(manager->skipButton));
    EXPECT_FALSE(Active(manager->nextButton));

    // Copied, not bound as a reference: currentPrize() returns a reference to the manager's own
    // field, which the bonus opening overwrites with the second prize.
    const auto firstPrize = manager->currentPrize();
    manager->bonusRVButton->onClick.Invoke();
    EXPECT_EQ(rewardedPlacements, std::vector<std::string>{"bonus_lootbox"});
    // The second bag opens with the bonus off, so one opening gives at most one extra bag.
    EXPECT_FALSE(manager->isBonusEnabled());
    EXPECT_FALSE(Active(manager->lootBoxWonObjectUI));
    EXPECT_TRUE(Active(manager->lootBagOpenUI));
    EXPECT_EQ(manager->currentLootBox(), bag);
    EXPECT_TRUE(infos->HasItem(manager->currentPrize()->id));
    OpenAndRunReel();
    EXPECT_FALSE(Active(manager->bonusRVButton));
    EXPECT_TRUE(Active(manager->nextButton));
    EXPECT_EQ(nextPresses, 0);
    EXPECT_TRUE(infos->HasItem(firstPrize->id));  // both prizes are kept

    // A skipped video does what next does.
    manager->OpenLootBoxSequence(bag, true, false, false);
    OpenAndRunReel();
    // Changed after the reel has run, so only the coming click is refused its reward. The bonus
    // button itself then runs the next action, taking the count from 0 to 1.
    rewardVideos = false;
    manager->bonusRVButton->onClick.Invoke();
    EXPECT_EQ(nextPresses, 1);
}

TEST_F(LootBoxManagerTest, ShopBagsRetitleTheOpenScreenAndResetHidesEverything) {
    // The shop's title comes from the locale's table.
    auto* localizer = GameObject::Create("Localizer")->AddComponent<Localizer>();
    localizer->table = std::make_shared<Engine::Localization::StringTable>(
        "Game", "en",
        std::unordered_map<std::string, std::string>{{"Lootbox.BagAcquired", "Bag acquired!"}});
    // A different starting text, so the check below can tell that the shop opening replaced it.
    manager->lootBagOpenTitle->text = "Earned!";
    manager->OpenLootboxShop(BagOf({balls[2]}));
    EXPECT_FALSE(Active(manager->lootBagOpenSecondElement));
    EXPECT_FALSE(Active(manager->finalPlayedObject));
    EXPECT_EQ(manager->lootBagOpenTitle->text, "Bag acquired!");
    OpenAndRunReel();
    EXPECT_TRUE(Active(manager->nextButton));
    EXPECT_TRUE(buttonsShown.empty());

    // Called while the prize screen is up, so the checks that follow cover a screen that really
    // had to be hidden.
    manager->Reset();
    for (bool active : {Active(manager->lootBoxUI), Active(manager->lootBoxWonObjectUI),
                        Active(manager->alreadyOwnedNotif), Active(manager->lootBoxScrollRect),
                        Active(manager->lootBagOpenUI)})
        EXPECT_FALSE(active);
}

// The 3D opening cuts to the bag's shot; the reset cuts back to the menu's shot of the
// player's own lane (the lane offset added), not to the first lane's.
TEST_F(LootBoxManagerTest, TheOpeningCutsToTheBagAndTheResetCutsBackToTheMenuOnTheOwnLane) {
    auto* hub = GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto* camera = GameObject::Create("Camera")->AddComponent<ShellTesting::CameraRecorder>();
    // The recorder stores each camera request, so the test can check its target, duration and lane
    // flag. It is attached before the opening, which makes the first request.
    hub->cameraMovement = camera;
    MonetizationRemoteConfig::config->lootbag3d = true;
    manager->OpenLootBoxSequence(BagOf({balls[2]}), false, true, false);
    // The count is asserted because the next lines index into the list. A duration of 0 is what
    // makes the move a cut.
    ASSERT_EQ(camera->moves.size(), 1u);
    EXPECT_EQ(camera->moves[0].preset, TargetPreset::LootboxOpening);
    EXPECT_FLOAT_EQ(camera->moves[0].duration, 0);

    manager->Reset();
    // Exactly one more move: the reset must not repeat the bag's shot or pass through another one.
    ASSERT_EQ(camera->moves.size(), 2u);
    EXPECT_EQ(camera->moves[1].preset, TargetPreset::MainMenu);
    EXPECT_FLOAT_EQ(camera->moves[1].duration, 0);
    EXPECT_TRUE(camera->moves[1].laneDelta);
}

}  // namespace
