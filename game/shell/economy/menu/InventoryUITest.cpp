/*
 * Exercises the inventory screen against a widget tree built by hand, covering prices, view states
 * with their back history, list rows, the focused card, stat totals, purchases, the upgrade
 * tutorial and the appearance popin. The fixture registers the templates, creates the player data
 * and the inventory, and lets Build hand the references to the screen before the world first
 * steps. Tests then call the screen or click its buttons and read back states, active flags and
 * label texts. The order in which children are created matters, since cards, buttons and stat
 * blocks are read by child index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/match/modes/TutoUpgrade.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/economy/EconomyTestSupport.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/economy/UpgradeProgression.h"
#include "game/shell/economy/menu/InventoryUI.h"
#include "game/shell/economy/menu/ShopPopinUI.h"
#include "game/shell/menu/ChildPath.h"
#include "game/shell/menu/TabBar.h"
#include "sdk/replay/Ostrim.h"
#include "sdk/replay/core/OstrimSession.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::UI::Label;
using Engine::UI::RectTransform;
using State = InventoryUIState;

// Going through RectTransform::Create gives the object a RectTransform from the start. A null
// parent makes a root, which is what the template factories return.
GameObject* Make(const std::string& name, Transform* parent) {
    return RectTransform::Create(name, parent)->gameObject();
}

// Returns the new component instead of its object, so the result can go straight into one of the
// screen's typed references.
template <class C>
C* MakeWith(const std::string& name, Transform* parent) {
    return Make(name, parent)->AddComponent<C>();
}

Label* Labelled(const std::string& name, Transform* parent) {
    return MakeWith<Label>(name, parent);
}

// A card in the order the screen reads it.
GameObject* Card(const std::string& name) {
    // The resulting child indices are 0 to 3 for the rarity frames, 4 Art, 5 Name, 6 Spare, 7
    // LevelBlock, 8 Locked, 9 Buyable and 10 TournamentLock. A child inserted in the middle shifts
    // the later ones and breaks the paths used in the tests.
    GameObject* card = Make(name, nullptr);
    card->AddComponent<Engine::UI::Button>();
    card->AddComponent<Engine::UI::Outline>()->SetEnabled(false);
    Transform* t = card->transform();
    for (const char* frame : {"Tournament", "Mythic", "Rare", "Common"}) Make(frame, t);
    GameObject* art = Make("Art", t);
    Make("Back", art->transform());
    MakeWith<Engine::UI::Image>("Icon", art->transform());
    Labelled("Name", t);
    // Holds index 6 and nothing more, so that LevelBlock lands on 7.
    Make("Spare", t);
    // Within the block Level is 0, Score 1 and Marker 2, with the texts one step deeper: {7, 0, 0}
    // reaches the level text and {7, 2} the marker.
    GameObject* level = Make("LevelBlock", t);
    Labelled("Text", Make("Level", level->transform())->transform());
    Labelled("Text", Make("Score", level->transform())->transform());
    Make("Marker", level->transform());
    for (const char* mark : {"Locked", "Buyable", "TournamentLock"}) Make(mark, t);
    return card;
}

// GoogleTest constructs a new fixture for each test, so the screen and its history start afresh.
// The pointers refer to objects made in the constructor, and nothing in this class deletes them.
class InventoryUITest : public EconomyTesting::EconomyTest {
protected:
    InventoryUITest() {
        // These go in ahead of CreateInventory, so that Summary can find the ids rare, mythic and
        // cup.
        balls.push_back(EconomyTesting::Ball("rare", Rarity::Rare));
        balls.push_back(EconomyTesting::Ball("mythic", Rarity::Mythic));
        balls.push_back(EconomyTesting::Ball("cup", Rarity::Tournament));
        // The registered names must equal the ones Build assigns to the prefab references. A
        // factory makes a new parentless object on each call, so one template can fill many cells.
        Engine::Templates::Register("Row", [] { return Make("Row", nullptr); });
        Engine::Templates::Register("Spacer", [] { return Make("Spacer", nullptr); });
        Engine::Templates::Register("Empty", [] { return Make("Empty", nullptr); });
        // Capturing the pointer by value is enough: it refers to a string literal, which outlives
        // both the loop and the registered factory.
        for (const char* name : {"Ball", "Shirt", "Shoes", "Gloves"})
            Engine::Templates::Register(name, [name] { return Card(name); });

        infos = CreatePlayerInfos();
        inventory = CreateInventory();
        GameObject* host = Make("Canvas", nullptr);
        tabs = host->AddComponent<TabBar>();
        tabs->backButtonObject = Make("Back", host->transform());
        popin = host->AddComponent<ShopPopinUI>();
        popin->popinWrap = Make("Popin", host->transform());
        popin->popinGemsContent = Make("Gems", popin->popinWrap->transform());
        // Starts inactive to agree with the popin's own flag, which begins as closed;
        // ShowPopin(true) switches the wrap on.
        popin->popinWrap->SetActive(false);
        tutorial = Engine::GameObject::Create("TutoUpgrade")->AddComponent<TutoUpgrade>();
        for (int i = 0; i < 6; ++i) {
            tutorial->texts.emplace_back(Make("Text", host->transform()));
            tutorial->backgroundMask.emplace_back(Make("Mask", host->transform()));
        }
        ui = host->AddComponent<InventoryUI>();
        Build(host->transform());
        // Stepping comes after Build so that the references are already set when the first frame
        // runs.
        world.Step(1);
    }

    // Fills the references a scene would otherwise supply. It needs inventory, tutorial, popin and
    // ui to be set, so it can only run at the end of the constructor.
    void Build(Transform* root) {
        ui->inventory = inventory;
        ui->tutoUpgrade = tutorial;
        ui->shopPopinUI = popin;
        ui->rowPrefab = {"Row"};
        ui->spacerBallPrefab = {"Spacer"};
        ui->ballItemPrefab = {"Ball"};
        ui->shirtItemPrefab = {"Shirt"};
        ui->shoesItemPrefab = {"Shoes"};
        ui->glovesItemPrefab = {"Gloves"};
        ui->emptyItemPrefab = {"Empty"};
        ui->inventoryUI = Make("Inventory", root);
        Transform* r = ui->inventoryUI->transform();
        ui->inventoryDisplay = Make("Display", r);
        ui->inventoryDisplayTabs = Make("Tabs", r);
        Transform* tabsRoot = ui->inventoryDisplayTabs->transform();
        Make("Scroll", tabsRoot);
        GameObject* ballRow = Make("BallRow", tabsRoot);
        // Six ball slots here match the six of the replace view, and the same index means the same
        // slot: clicking replace slot 3 changes equipped ball 3.
        for (int i = 0; i < 6; ++i)
            ui->ballTabEquippedDisplay.emplace_back(Make("Slot", ballRow->transform()));
        GameObject* gearRow = Make("GearRow", tabsRoot);
        for (int i = 0; i < 3; ++i)
            ui->gearTabEquippedDisplay.emplace_back(Make("Slot", gearRow->transform()));
        // Iterates over the addresses of the two fields, so the assignment in the body sets the
        // screen's own references and not copies.
        for (auto* section : {&ui->ballTabAllSection, &ui->gearTabAllSection}) {
            *section = Make("All", tabsRoot);
            Make("Title", (*section)->transform());
            Make("List", (*section)->transform());
        }
        ui->ballTabEquippedSection = Make("BallEquipped", tabsRoot);
        ui->gearTabEquippedSection = Make("GearEquipped", tabsRoot);
        // Slider and value text of one stat share an index. The stats test reads 0 as Impact and 2
        // as Accuracy.
        for (int i = 0; i < 4; ++i) {
            ui->inventoryTabStatsSliders.emplace_back(
                MakeWith<Engine::UI::Slider>("Slider", tabsRoot));
            ui->inventoryTabStatsValues.emplace_back(Labelled("Value", tabsRoot));
        }
        ui->tabGlobalScoreText = Labelled("Score", tabsRoot);
        ui->inventoryList = Make("List", r);
        for (int i = 0; i < 2; ++i)
            ui->inventoryListSections.emplace_back(Make("Section", ui->inventoryList->transform()));

        ui->inventoryFocus = Make("Focus", r);
        Transform* f = ui->inventoryFocus->transform();
        MakeWith<Engine::UI::Image>("Background", f);
        Transform* card = Make("Card", f)->transform();
        ui->inventoryFocusItemName = Labelled("Name", card);
        ui->inventoryFocusItemScore = Labelled("Score", card);
        ui->inventoryFocusItemCardSlot = Make("Slot", card);
        for (auto* tag :
             {&ui->tagEquipped, &ui->tagCommon, &ui->tagRare, &ui->tagMythic, &ui->tagTournament})
            *tag = Make("Tag", card);
        // The children of a block are 0 the current slider, 1 the next slider, 2 the current text
        // and 3 the next text, so {3} is the value an upgrade would bring.
        for (int i = 0; i < 4; ++i) {
            GameObject* block = Make("Stat", card);
            MakeWith<Engine::UI::Slider>("Value", block->transform());
            MakeWith<Engine::UI::Slider>("Next", block->transform());
            Labelled("ValueText", block->transform());
            Labelled("NextText", block->transform());
            ui->inventoryFocusItemStat.emplace_back(block);
        }
        // The price label is child 0 of child 0, the path that Text follows. Hiding child 0 takes
        // away the price but leaves the button itself visible.
        auto button = [](const std::string& name, GameObject* area) {
            auto* b = MakeWith<Engine::UI::Button>(name, area->transform());
            Labelled("Text", Make("Price", b->transform())->transform());
            return b;
        };
        // Buttons sit under area objects so that a whole group can be hidden through its parent. A
        // button can therefore be active itself and still not be on screen.
        GameObject* upgradeArea = Make("UpgradeArea", card);
        ui->inventoryFocusUpgradeButton = button("Upgrade", upgradeArea);
        ui->inventoryFocusUpgradeLockedButton = button("UpgradeLocked", upgradeArea);
        GameObject* equipArea = Make("EquipArea", card);
        ui->inventoryFocusEquipButton = button("Equip", equipArea);
        ui->inventoryFocusAlreadyEquipLockedButton = button("Equipped", equipArea);
        ui->inventoryFocusEquipLockedButton = button("EquipLocked", equipArea);
        GameObject* unlockArea = Make("UnlockArea", card);
        ui->inventoryFocusBuyRVButton = button("BuyRV", unlockArea);
        ui->inventoryFocusBuyGemsButton = button("BuyGems", unlockArea);

        ui->inventoryReplace = Make("Replace", r);
        for (int i = 0; i < 6; ++i)
            ui->inventoryReplaceBalls.emplace_back(Make("Slot", ui->inventoryReplace->transform()));
        ui->appearancePopin = Make("Appearance", r);
        ui->transparentDarkBG = Make("Dark", r);
        ui->replaceBG = Make("ReplaceBG", r);
    }

    // Returns a copy, a snapshot of the item at the time of the call, which is why tests ask again
    // after every change. The id has to exist, because the result is dereferenced directly.
    ItemSummary Summary(const std::string& id) { return *inventory->GetItemSummary(id); }
    // Looks at the whole parent chain, so a button inside a hidden area fails as well. The fatal
    // assertion leaves only this helper: the click is skipped, the test is marked failed and its
    // next statement still runs.
    void Click(const Engine::Ref<Engine::UI::Button>& button) {
        ASSERT_TRUE(button && button->gameObject()->activeInHierarchy()) << "hidden button";
        button->onClick.Invoke();
    }
    // Invokes the handler whatever the active state. Passing a slot with Get() selects this
    // overload.
    void Click(GameObject* go) { go->GetComponent<Engine::UI::Button>()->onClick.Invoke(); }
    // Reads the price under child 0, so it fits only buttons laid out like those from Build's
    // button lambda.
    std::string Text(const Engine::Ref<Engine::UI::Button>& button) {
        return ChildAt(button->gameObject(), {0})->GetComponentInChildren<Label>(true)->text;
    }
    // Reports the object's own flag and ignores its parents, unlike the check in Click. A null
    // object counts as inactive.
    static bool Active(GameObject* go) { return go && go->activeSelf(); }
    // Counts direct children whose name begins with the given text. With a start position of 0,
    // rfind can match only at the front, so a suffix on a name does no harm.
    static int Children(GameObject* go, const std::string& name) {
        int n = 0;
        for (int i = 0; i < go->transform()->childCount(); ++i)
            if (go->transform()->GetChild(i)->gameObject()->name.rfind(name, 0) == 0) ++n;
        return n;
    }
    // Puts the tutorial at step 1 by setting its fields directly; a successful upgrade is then
    // expected to move it to 2.
    void StartTutorial() {
        tutorial->isTutoActive = true;
        tutorial->tutoStepIndex = 1;
    }

    PlayerInfos* infos = nullptr;
    Inventory* inventory = nullptr;
    TabBar* tabs = nullptr;
    ShopPopinUI* popin = nullptr;
    TutoUpgrade* tutorial = nullptr;
    InventoryUI* ui = nullptr;
};

// Calls the static price functions directly, so no screen or fixture is needed.
TEST(InventoryPricesTest, VideosAndGemsFollowTheRarityAndTheRemoteMultipliers) {
    struct Case {
        Rarity rarity;
        float m;
        int videos;
        float g;
        int gems;
    };
    // The base amounts are 2, 4 and 6 videos and 200, 600 and 1000 gems, times the multiplier.
    // Video counts drop the fraction: Common at 0.4 gives 0.8 and so 0, Mythic at 0.9 gives 5.4
    // and so 5. Tournament items stay at 0 even with a multiplier of 2.
    const Case cases[] = {
        {Rarity::Common, 1, 2, 1, 200},       {Rarity::Rare, 1, 4, 1, 600},
        {Rarity::Mythic, 1, 6, 1, 1000},      {Rarity::Rare, 1.5f, 6, 1.5f, 900},
        {Rarity::Common, 0.4f, 0, 0.5f, 100}, {Rarity::Mythic, 0.9f, 5, 0.25f, 250},
        {Rarity::Tournament, 2, 0, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumToString(c.rarity) + " m " + std::to_string(c.m));
        EXPECT_EQ(InventoryUI::VideosNeeded(c.rarity, c.m), c.videos);
        EXPECT_EQ(InventoryUI::GemsNeeded(c.rarity, c.g), c.gems);
    }
    EXPECT_EQ(InventoryUI::LevelText(1), "Lvl 1");
    EXPECT_EQ(InventoryUI::LevelText(9), "Lvl 9");
    // Level 10 is the cap, so the word replaces the number from there, while 9 is still written
    // out.
    EXPECT_EQ(InventoryUI::LevelText(10), "Max");
}

// Entering a view pushes the one being left, so the history holds Hide first and the current state
// is never its last entry here. Going back pops without pushing.
TEST_F(InventoryUITest, StatesKeepAHistoryThatBackWalksAndHideEmpties) {
    ui->Show(true);
    EXPECT_EQ(ui->state, State::InventoryDisplay);
    EXPECT_EQ(ui->stateHistory, std::vector<State>{State::Hide});
    EXPECT_TRUE(Active(ui->inventoryDisplayTabs.Get()));
    EXPECT_FALSE(Active(ui->inventoryDisplay.Get()));

    ui->UpdateInventoryUIState(State::InventoryDisplay, true);  // the current state: nothing
    EXPECT_EQ(ui->stateHistory.size(), 1u);

    // The repeated call must add neither a second history entry nor a second back listener,
    // otherwise one press would run the handler twice.
    ui->UpdateItemFocus(Summary("rare"));
    ui->UpdateItemFocus(Summary("rare"));  // the same card again
    EXPECT_EQ(ui->state, State::InventoryFocus);
    EXPECT_EQ(ui->stateHistory, (std::vector<State>{State::Hide, State::InventoryDisplay}));
    EXPECT_EQ(tabs->onBackButtonPressed.Count(), 1u);
    EXPECT_TRUE(Active(tabs->backButtonObject.Get()));
    EXPECT_TRUE(Active(ui->replaceBG.Get()));
    EXPECT_FALSE(Active(ui->inventoryDisplayTabs.Get()));

    tabs->PressBackButton();
    EXPECT_EQ(ui->state, State::InventoryDisplay);
    EXPECT_EQ(ui->stateHistory, std::vector<State>{State::Hide}) << "back saves nothing";
    EXPECT_TRUE(tabs->onBackButtonPressed.Empty());
    EXPECT_FALSE(Active(tabs->backButtonObject.Get()));
    // The state changes at once but the card closes with an animation, so time has to pass before
    // its object is inactive.
    world.Advance(0.3f);
    EXPECT_FALSE(Active(ui->inventoryFocus.Get())) << "the card closes";

    ui->UpdateInventoryList(Summary("rare"));
    EXPECT_EQ(ui->stateHistory.size(), 2u);
    // Hiding the screen is not a step back: it drops both saved entries and leaves an empty
    // history.
    ui->Show(false);
    EXPECT_EQ(ui->state, State::Hide);
    EXPECT_TRUE(ui->stateHistory.empty());
    EXPECT_FALSE(Active(ui->inventoryUI.Get()));
}

// A row has three cells, and the last one is padded with spacers. Items that are not shown must be
// dropped before the cells are counted, or they would leave gaps.
TEST_F(InventoryUITest, RowsFillTheColumnsWithSpacersAndSkipHiddenTournamentItems) {
    infos->SetCoins(0);
    RemoteConfig::config = std::make_shared<RemoteConfig>();
    GameObject* section = ui->inventoryListSections[0].Get();
    struct Case {
        std::vector<std::string> ids;
        bool tournamentMode;
        int rows;
        int spacers;
    };
    // Four visible items need two rows, so six cells and two spacers. With tournaments off the cup
    // is skipped, leaving three items in one full row; a list with only the cup makes no row at
    // all.
    const Case cases[] = {{{"ball0", "ball1", "ball2"}, false, 1, 0},
                          {{"ball0", "ball1", "ball2", "rare"}, false, 2, 2},
                          {{"ball0", "cup", "ball1", "ball2"}, false, 1, 0},
                          {{"ball0", "cup", "ball1", "ball2"}, true, 2, 2},
                          {{"cup"}, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ids.size()) + " items, tournaments " +
                     (c.tournamentMode ? "on" : "off"));
        RemoteConfig::config->tournamentMode = c.tournamentMode;
        // Drops the rows and frames of the previous case, so the counts below belong to this one
        // alone.
        ui->Clear();
        std::vector<ItemSummary> items;
        for (const auto& id : c.ids) items.push_back(Summary(id));
        ui->FillSectionWithItems(items, section);
        ASSERT_EQ(ui->rows.size(), static_cast<size_t>(c.rows));
        int spacers = 0;
        for (const auto& row : ui->rows) {
            EXPECT_EQ(row->transform()->childCount(), 3);
            spacers += Children(row.Get(), "Spacer");
        }
        EXPECT_EQ(spacers, c.spacers);
        EXPECT_EQ(ui->invListItemFrames.count("cup"), c.tournamentMode ? 1u : 0u);
    }

    // Unlocked first, then the higher score.
    inventory->UnlockItem("ball3");
    RemoteConfig::config->tournamentMode = false;
    ui->Clear();
    // The summaries are taken after the unlock, so ball3 carries its new flag. It is passed last
    // and has to come out first.
    ui->FillSectionWithItems({Summary("mythic"), Summary("rare"), Summary("ball3")}, section);
    const Transform* row = ui->rows[0]->transform();
    EXPECT_EQ(row->GetChild(0)->gameObject(), ui->invListItemFrames["ball3"].Get());
    EXPECT_EQ(row->GetChild(1)->gameObject(), ui->invListItemFrames["mythic"].Get());
    // On this locked card the marks at 8 and 9 are on and the level block at 7 is off, and of the
    // frames tested only the one for its rarity shows.
    GameObject* locked = ui->invListItemFrames["rare"].Get();
    EXPECT_TRUE(Active(ChildAt(locked, {8})));
    EXPECT_TRUE(Active(ChildAt(locked, {9})));
    EXPECT_FALSE(Active(ChildAt(locked, {7})));
    EXPECT_TRUE(Active(ChildAt(locked, {2}))) << "the Rare frame";
    EXPECT_FALSE(Active(ChildAt(locked, {3})));
}

// At the cap there is nothing left to buy, so the upgrade button gives way to its locked twin,
// with the price hidden too.
TEST_F(InventoryUITest, ALevelTenItemShowsMaxWithoutMarkerPriceOrNextValue) {
    infos->SetCoins(1000000);
    const std::string id = Inventory::kStartingBallIds[0];
    // Nine purchases lead from level 1 to 10. A fresh summary is passed each time, since an older
    // one would still hold the previous level.
    for (int i = 1; i < UpgradeProgression::kMaxLevel; ++i)
        inventory->PurchaseItemUpgrade(Summary(id));
    ASSERT_EQ(Summary(id).values.level, 10);
    ui->Show(true);
    ui->UpdateItemFocus(Summary(id));
    GameObject* card = ChildAt(ui->inventoryFocusItemCardSlot.Get(), {0});
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(ChildComponent<Label>(card, {7, 0, 0})->text, "Max");
    EXPECT_FALSE(Active(ChildAt(card, {7, 2})));
    EXPECT_FALSE(Active(ui->inventoryFocusUpgradeButton->gameObject()));
    EXPECT_TRUE(Active(ui->inventoryFocusUpgradeLockedButton->gameObject()));
    EXPECT_FALSE(Active(ChildAt(ui->inventoryFocusUpgradeLockedButton->gameObject(), {0})));
    // The ball carries a single stat, Impact at index 0. Its block stays without the next value,
    // and the block at 1 is hidden.
    GameObject* impact = ui->inventoryFocusItemStat[0].Get();
    EXPECT_TRUE(Active(impact));
    EXPECT_FALSE(Active(ChildAt(impact, {3})));
    EXPECT_FALSE(Active(ui->inventoryFocusItemStat[1].Get()));

    // Level 9 with the coins: the marker, the price with the Discount skill's 0.9.
    const std::string other = Inventory::kStartingBallIds[1];
    // The skill has to be set before the card is refreshed, because the price text is written by
    // UpdateItemFocus.
    infos->SetSkillLevel("Discount", 1);
    ui->UpdateItemFocus(Summary(other));
    const int price = UpgradeProgression::GetLevelCost(1, Rarity::Common, 0.9f);
    EXPECT_EQ(Text(ui->inventoryFocusUpgradeButton), std::to_string(price));
    EXPECT_TRUE(Active(ChildAt(ChildAt(ui->inventoryFocusItemCardSlot.Get(), {0}), {7, 2})));
    EXPECT_EQ(
        ChildComponent<Label>(ChildAt(ui->inventoryFocusItemCardSlot.Get(), {0}), {7, 0, 0})->text,
        "Lvl 1");
}

// Balls share one Impact figure, so it is averaged over those equipped, while gear values of the
// same stat add up.
TEST_F(InventoryUITest, StatsAverageImpactOverTheBallsAndSumTheRest) {
    // Two Impact balls and the starting shirt and shoes (Accuracy). The tabs fill once the
    // SDK is up.
    FinishSdkInit();
    world.Step(1);
    ui->Show(true);
    const auto balls = inventory->GetAllEquippedBalls();
    const auto gearItems = inventory->GetAllEquippedGearItems();
    ASSERT_EQ(balls.size(), 2u);
    float impact = 0, accuracy = 0;
    for (const auto& b : balls) impact += b.values.statValue;
    for (const auto& g : gearItems) accuracy += g.values.statValue;
    // Sliders run from 0 to 1 with 50 as the full value: an average Impact of 20 would fill 0.4.
    // The texts show the unscaled number with its fraction cut off.
    EXPECT_FLOAT_EQ(ui->inventoryTabStatsSliders[0]->value(), impact / 2 / 50);
    EXPECT_EQ(ui->inventoryTabStatsValues[0]->text, std::to_string(static_cast<int>(impact / 2)));
    EXPECT_FLOAT_EQ(ui->inventoryTabStatsSliders[2]->value(), accuracy / 50);
    EXPECT_EQ(ui->inventoryTabStatsValues[2]->text, std::to_string(static_cast<int>(accuracy)));
    EXPECT_EQ(ui->tabGlobalScoreText->text, std::to_string(static_cast<int>(impact / 2)))
        << "the gear is not in the score";
}

// The button shows the videos still missing, so it goes from 2 to 1, and the item unlocks when the
// count reaches the needed number.
TEST_F(InventoryUITest, VideosUnlockWithTheLastNeededOneAndARefusedVideoChangesNothing) {
    ScriptAds();
    ui->Show(true);
    ui->UpdateItemFocus(Summary("ball0"));  // Common: two videos
    EXPECT_EQ(Text(ui->inventoryFocusBuyRVButton), "2");
    EXPECT_EQ(Text(ui->inventoryFocusBuyGemsButton), "200");
    EXPECT_FALSE(Active(ui->inventoryFocusEquipButton->transform()->parent()->gameObject()))
        << "no equip area for a locked item";

    // The placement is still requested, but without a reward neither the count nor the lock
    // changes.
    rewardVideos = false;
    Click(ui->inventoryFocusBuyRVButton);
    EXPECT_EQ(rewardedPlacements, std::vector<std::string>{"inventory_buy_rv"});
    EXPECT_EQ(infos->GetRVCount("ball0"), 0);
    EXPECT_FALSE(Summary("ball0").isUnlocked);

    rewardVideos = true;
    Click(ui->inventoryFocusBuyRVButton);
    EXPECT_EQ(infos->GetRVCount("ball0"), 1);
    EXPECT_FALSE(Summary("ball0").isUnlocked);
    EXPECT_EQ(Text(ui->inventoryFocusBuyRVButton), "1");
    Click(ui->inventoryFocusBuyRVButton);
    EXPECT_EQ(infos->GetRVCount("ball0"), 2) << "the last video still counts";
    EXPECT_TRUE(Summary("ball0").isUnlocked);
    EXPECT_FALSE(Active(ui->inventoryFocusBuyRVButton->transform()->parent()->gameObject()))
        << "no unlock area once owned";
    // The two entries are Hide and InventoryDisplay. Redrawing the card after each video must not
    // add a further one, or back would return to the same card.
    EXPECT_EQ(ui->stateHistory.size(), 2u) << "one history entry for the refreshed card";

    // Tournament items cannot be bought here.
    ui->UpdateItemFocus(Summary("cup"));
    EXPECT_FALSE(Active(ui->inventoryFocusBuyRVButton->gameObject()));
    EXPECT_FALSE(Active(ui->inventoryFocusBuyGemsButton->gameObject()));
}

TEST_F(InventoryUITest, TooFewGemsOpenTheGemsPopinAndEnoughSpendThemAndUnlock) {
    ui->Show(true);
    ui->UpdateItemFocus(Summary("rare"));
    // SetGems adds its argument to the balance, so passing the difference brings it to exactly
    // 500, which is 100 short of the 600 for a Rare ball.
    infos->SetGems(500 - infos->Gems());
    Click(ui->inventoryFocusBuyGemsButton);
    EXPECT_TRUE(popin->IsOpen());
    EXPECT_EQ(infos->Gems(), 500);
    EXPECT_FALSE(Summary("rare").isUnlocked);

    // Tops the balance up to 600, the exact price, so the purchase succeeds and leaves 0.
    infos->SetGems(100);
    Click(ui->inventoryFocusBuyGemsButton);
    EXPECT_EQ(infos->Gems(), 0);
    EXPECT_TRUE(Summary("rare").isUnlocked);
    EXPECT_TRUE(Summary("rare").isEquipped) << "a third ball goes on";
}

TEST_F(InventoryUITest, TheUpgradeTutorialBlocksBackReplaceGearAndLooksButNotUpgrades) {
    // Two balls are equipped from the start, and these unlocks use up the six slots. Equipping one
    // more ball then has to go through the replace view.
    for (int i = 0; i < 4; ++i) inventory->UnlockItem("ball" + std::to_string(i));
    inventory->UnlockItem("rare");
    inventory->UnlockItem("shirt2");
    infos->SetCoins(100000);
    ui->Show(true);
    StartTutorial();

    // While the tutorial runs, equipping gear, going back and opening the appearance popin all
    // leave the focused card in place.
    ui->UpdateItemFocus(Summary("shirt2"));
    Click(ui->inventoryFocusEquipButton);
    EXPECT_FALSE(Summary("shirt2").isEquipped);
    EXPECT_EQ(ui->state, State::InventoryFocus);
    tabs->PressBackButton();
    EXPECT_EQ(ui->state, State::InventoryFocus);
    ui->ShowAppearancePopin(true);
    EXPECT_EQ(ui->state, State::InventoryFocus);

    const int coins = infos->Coins();
    Click(ui->inventoryFocusUpgradeButton);
    EXPECT_EQ(Summary("shirt2").values.level, 2);
    EXPECT_LT(infos->Coins(), coins);
    EXPECT_EQ(tutorial->tutoStepIndex, 2) << "the upgrade moves the tutorial on";

    inventory->UnlockItem("mythic");  // a seventh owned ball, not equipped
    ui->UpdateItemFocus(Summary("mythic"));
    Click(ui->inventoryFocusEquipButton);
    EXPECT_EQ(ui->state, State::InventoryFocus) << "no replace view";

    // Without the tutorial: replace takes the slot and returns to the tabs.
    tutorial->isTutoActive = false;
    // The same click on the same card now opens the replace view, so the tutorial flag alone was
    // holding it back.
    Click(ui->inventoryFocusEquipButton);
    ASSERT_EQ(ui->state, State::InventoryReplace);
    // Read before the click, because afterwards slot 3 already holds the new ball.
    const std::string old = inventory->GetAllEquippedBalls()[3].item->id;
    // Build creates these slots without a Button, so the one clicked here has been put there by
    // the screen.
    Click(ui->inventoryReplaceBalls[3].Get());
    EXPECT_EQ(ui->state, State::InventoryDisplay);
    EXPECT_EQ(inventory->GetAllEquippedBalls()[3].item->id, "mythic");
    EXPECT_FALSE(Summary(old).isEquipped);

    ui->UpdateItemFocus(Summary("shirt2"));
    Click(ui->inventoryFocusEquipButton);
    EXPECT_TRUE(Summary("shirt2").isEquipped);
    EXPECT_EQ(ui->state, State::InventoryDisplay);
}

TEST_F(InventoryUITest, TheAppearancePopinLogsItsReplayEventAndGoesBack) {
    // Platform and session are set up before the popin opens, so that there is a buffer to receive
    // the event.
    Ostrim::Internal::SetPlatform(OstrimCore::OstrimPlatformKind::Ios);
    OstrimCore::OstrimSession::Shared().Configure("key", {}, OstrimCore::OstrimPlatformKind::Ios);
    ui->Show(true);
    ui->ShowAppearancePopin(true);
    EXPECT_EQ(ui->state, State::Appearance);
    EXPECT_TRUE(Active(ui->appearancePopin.Get()));
    EXPECT_TRUE(Active(ui->transparentDarkBG.Get()));
    std::vector<std::string> names;
    // With no buffer the list stays empty and the comparison below fails, instead of a null
    // pointer being read. The exact match also rules out further events from showing the screen.
    if (auto buffer = OstrimCore::OstrimSession::Shared().Buffer())
        for (const auto& e : buffer->Events()) names.push_back(e.Name);
    EXPECT_EQ(names, std::vector<std::string>{"character_customization_opened"});
    tabs->PressBackButton();
    EXPECT_EQ(ui->state, State::InventoryDisplay);
    EXPECT_FALSE(Active(ui->appearancePopin.Get()));
}

}  // namespace
