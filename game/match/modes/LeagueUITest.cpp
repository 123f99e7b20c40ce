/*
 * Runs the ladder screen in a simulated scene and checks what its tabs show. Open builds the
 * leagues, the managers, the scroll view and three tabs; Start then steps the world and finishes
 * the SDK's initialisation, which fills the tabs. Each test calls Open first, and saved state that
 * the filling reads has to be set before Start. Time moves through world.Advance, so tweens and
 * delayed calls are checked just before or after known moments, such as the end of the slider's
 * one-second delay.
 */
#include "game/match/modes/LeagueUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiHooks.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/match/modes/LeagueTabUI.h"
#include "game/match/round/LeagueManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/LootBoxItem.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::UI::Label;
using Engine::UI::RectTransform;

// Open registers BuildPreview under this name and gives the same name to the screen's
// mapPreviewPrefab; the two must match for Instantiate to find the template.
constexpr const char* kPreview = "TestMapPreview";

// Stands in for the preview prefab. The MapPreviewUI sits on the root because SetLeagueMaps looks
// for it on the instantiated object itself.
GameObject* BuildPreview() {
    auto* root = RectTransform::Create("Preview");
    root->SetSizeDelta({100, 60});
    auto* preview = root->gameObject()->AddComponent<MapPreviewUI>();
    preview->image = root->gameObject()->AddComponent<Engine::UI::Image>();
    preview->border = RectTransform::Create("Border", root->transform())
                          ->gameObject()
                          ->AddComponent<Engine::UI::Image>();
    preview->nameText =
        RectTransform::Create("Name", root->transform())->gameObject()->AddComponent<Label>();
    preview->lockObject = RectTransform::Create("Lock", root->transform())->gameObject();
    preview->newBadge = RectTransform::Create("New", root->transform())->gameObject();
    return root->gameObject();
}

// Builds a tab with each part wired, so that a missing text or sprite in a test points at the
// screen's code and not at the scene. The object's name counts from 1, which is why rank 1 is
// logged as LeagueTab2.
LeagueTabUI* BuildTab(int rank, Transform* parent) {
    auto* root = RectTransform::Create("LeagueTab" + std::to_string(rank + 1), parent);
    root->SetSizeDelta({400, 300});
    auto* element = root->gameObject()->AddComponent<Engine::UI::LayoutElement>();
    element->preferredWidth = 400;
    // The layout group in Open controls the children's height, so this value, not the size delta,
    // decides how tall a tab is in the list.
    element->preferredHeight = 300;
    auto* tab = root->gameObject()->AddComponent<LeagueTabUI>();
    Transform* t = root->transform();
    auto node = [t](const std::string& name) {
        return RectTransform::Create(name, t)->gameObject();
    };
    auto label = [&](const std::string& name) { return node(name)->AddComponent<Label>(); };
    auto image = [&](const std::string& name) {
        return node(name)->AddComponent<Engine::UI::Image>();
    };
    tab->lootBoxTitleText = label("BagTitle");
    tab->lootBoxImage = image("BagImage");
    // Three labels in the order in which SetLeagueInfos writes common, rare and mythic.
    for (int i = 0; i < 3; ++i) tab->oddsTexts.push_back(label("Odds" + std::to_string(i)));
    tab->icon = image("Icon");
    tab->iconBackground = image("IconBackground");
    tab->labelBackground = image("LabelBackground");
    tab->leagueNumberText = label("Number");
    tab->nameText = label("Name");
    tab->trophiesWonText = label("Won");
    tab->trophiesLostText = label("Lost");
    tab->coinsMultiplierText = label("Coins");
    tab->xpMultiplierText = label("Xp");
    tab->bottomLabelBackground = image("BottomBackground");
    tab->bottomLeagueNumberText = label("BottomNumber");
    tab->bottomNameText = label("BottomName");
    tab->progressSlider = node("Slider")->AddComponent<Engine::UI::Slider>();
    tab->currentLeagueMarker = node("Current");
    tab->progressText = label("Progress");
    tab->progressFrame = node("ProgressFrame");
    tab->mapRow = node("Maps")->transform();
    return tab;
}

std::shared_ptr<MapPack> Pack(const std::string& key) {
    auto pack = std::make_shared<MapPack>();
    pack->name = key;
    // One key serves as the localized name and as the trigger that SaveTrigger sets in the badge
    // test.
    pack->nameLocalizationKey = key;
    pack->icon = "Icon." + key;
    return pack;
}

// Three leagues of the content's names: 0, 100 and 300 trophies, a bag of its own each, the
// ladder screen on a canvas with one tab per league stacked in a scroll view.
class LeagueUITest : public ShellTesting::ShellTest {
protected:
    // Builds the whole scene for a player with the given trophies. The tabs stay empty until the
    // SDK's initialisation finishes.
    void Open(int trophies) {
        Engine::Screen::SetSize(1080, 1920);
        Engine::RegisterUiHooks();
        Engine::Templates::Register(kPreview, BuildPreview);
        // Stored before PlayerInfos is created, so that the count is there when the screen reads
        // it in Awake.
        Engine::PlayerPrefs::SetInt("SavedTrophies", trophies);
        const char* names[3] = {"Junior", "Rookie", "Amateur"};
        const int required[3] = {0, 100, 300};
        for (int r = 0; r < 3; ++r) {
            auto league = std::make_shared<LeagueItem>();
            league->rank = r;
            league->name = names[r];
            league->nameLocalizationKey = std::string("League.") + names[r];
            league->requiredTrophies = required[r];
            // Gives 30, 40 and 50 won and 0, -5 and -10 lost, so a value shown in the wrong tab is
            // noticed.
            league->trophiesWon = 30 + 10 * r;
            league->trophiesLost = -5 * r;
            // 1.1, 1.2 and 1.3 have no exact binary form, which makes the multiplier texts a test
            // of the number formatting too.
            league->coinsReward = 1.1f + 0.1f * static_cast<float>(r);
            league->xpReward = 1.25f;
            league->icon = std::string("Leagues/Icons/") + names[r];
            league->mapBorder = "Border" + std::to_string(r);
            auto bag = std::make_shared<LootBoxItem>();
            bag->icon = "Bag" + std::to_string(r);
            bag->icon3d = "Bag3d" + std::to_string(r);
            bag->commonProbability = 0.75f;
            // 0.29 is the awkward case for the odds: cut off instead of rounded, it would read
            // 28%.
            bag->rareProbability = r == 1 ? 0.29f : 0.21f;
            bag->legendaryProbability = 0.04f;
            league->lootBox = bag;
            ladder.push_back(league);
        }
        // The first league has two packs so that one can be marked as played while the other stays
        // new; the last has two so that the stagger between previews can be measured.
        ladder[0]->mapPacks = {Pack("MapPack.Classic"), Pack("MapPack.Bumpers")};
        ladder[1]->mapPacks = {Pack("MapPack.Narrow")};
        ladder[2]->mapPacks = {Pack("MapPack.Ramps"), Pack("MapPack.IceRink")};

        auto* canvasRect = RectTransform::Create("Canvas");
        canvasRect->gameObject()->AddComponent<Engine::UI::Canvas>();
        // Lives until Open returns, so the components below are created and wired inside one build
        // scope.
        Engine::World::BuildScope build;
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        GameObject::Create("Localizer")->AddComponent<Localizer>();
        leagues = GameObject::Create("LeagueManager")->AddComponent<LeagueManager>();
        leagues->leagues = ladder;
        ui = canvasRect->gameObject()->AddComponent<LeagueUI>();
        // The root that Show switches is a separate object from the canvas carrying the LeagueUI,
        // so hiding the ladder does not deactivate the component that starts the coroutines.
        ui->leagueUI = GameObject::Create("LeagueLadder");
        // Starts hidden, so that the tests of showing can tell that the root was switched on.
        ui->leagueUI->SetActive(false);
        ui->mapPreviewPrefab = {kPreview};
        auto* view = RectTransform::Create("List", canvasRect->transform());
        // The view is 400 high and the three tabs together 900, which leaves 500 to scroll. The
        // middle tab's centre lies at 450, so centring it scrolls by 250, half the range: the 0.5
        // expected after showing the second league.
        view->SetSizeDelta({400, 400});
        auto* scroll = view->gameObject()->AddComponent<Engine::UI::ScrollView>();
        scroll->horizontal = false;
        auto* content = RectTransform::Create("Content", view->transform());
        // Anchored and pivoted at the top edge, so the content grows downwards as the fitter adds
        // height.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        auto* layout = content->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
        layout->childControlWidth = false;
        layout->childControlHeight = true;
        content->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
            Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
        scroll->content = content;
        ui->scrollRect = scroll;
        // The first league at the bottom.
        ui->leagueTabs.resize(3);
        // The layout stacks children from the top in the order they are created, so building from
        // rank 2 down puts rank 0 last. The vector is still indexed by rank, which is why it was
        // resized beforehand.
        for (int r = 2; r >= 0; --r)
            ui->leagueTabs[static_cast<size_t>(r)] = BuildTab(r, content->transform());
    }
    void Start() {
        // Lets the scene's objects start first, so that the screen has subscribed before the
        // initialisation finishes.
        world.Step(2);
        FinishSdkInit();
    }
    LeagueTabUI& Tab(int rank) { return *ui->leagueTabs[static_cast<size_t>(rank)]; }
    // Returns the previews in pack order, since SetLeagueMaps adds them one after another. Before
    // Start the row is empty, and so is the result.
    std::vector<MapPreviewUI*> Previews(int rank) {
        std::vector<MapPreviewUI*> out;
        Transform* row = Tab(rank).mapRow.Get();
        for (int i = 0; i < row->childCount(); ++i)
            out.push_back(row->GetChild(i)->gameObject()->GetComponent<MapPreviewUI>());
        return out;
    }

    std::vector<std::shared_ptr<LeagueItem>> ladder;
    PlayerInfos* infos = nullptr;
    LeagueManager* leagues = nullptr;
    LeagueUI* ui = nullptr;
};

TEST_F(LeagueUITest, TheTabsAreFilledOnceTheSdkHasStarted) {
    Open(150);
    world.Step(2);
    // The world has run two steps by now, so empty tabs here show that the filling waits for the
    // SDK and not just for the first frames.
    EXPECT_FALSE(ui->filled());
    EXPECT_TRUE(Tab(0).nameText->text.empty());
    FinishSdkInit();
    ASSERT_TRUE(ui->filled());

    LeagueTabUI& first = Tab(0);
    // The localized league name is set into the bag title's pattern.
    EXPECT_EQ(first.lootBoxTitleText->text, "Junior Bag");
    // Odds as whole numbers, rounded: 0.29 x 100 is 28.999998 in single precision.
    EXPECT_EQ(first.oddsTexts[0]->text, "Common 75%");
    EXPECT_EQ(first.oddsTexts[1]->text, "Rare 21%");
    EXPECT_EQ(first.oddsTexts[2]->text, "Mythic 4%");
    EXPECT_EQ(Tab(1).oddsTexts[1]->text, "Rare 29%");
    EXPECT_EQ(first.lootBoxImage->sprite, "Bag3d0") << "the 3D bag while lootbag3d is on";
    EXPECT_EQ(first.leagueNumberText->text, "League 1");
    EXPECT_EQ(Tab(2).bottomLeagueNumberText->text, "League 3");
    EXPECT_EQ(Tab(1).nameText->text, "Rookie");
    EXPECT_EQ(Tab(1).bottomNameText->text, "Rookie");
    EXPECT_EQ(first.icon->sprite, "Leagues/Icons/Junior");
    EXPECT_EQ(first.trophiesWonText->text, "+30");
    // The minus sign comes from the league's own value, -5 x 2.
    EXPECT_EQ(Tab(2).trophiesLostText->text, "-10");
    EXPECT_EQ(first.coinsMultiplierText->text, "x1.1");
    EXPECT_EQ(Tab(1).coinsMultiplierText->text, "x1.2");
    EXPECT_EQ(first.xpMultiplierText->text, "x1.25");

    // 150 trophies: the first league passed, the second the player's, the third locked.
    EXPECT_FLOAT_EQ(first.progressSlider->value(), 1);
    EXPECT_FLOAT_EQ(Tab(1).progressSlider->value(), 0);
    EXPECT_FLOAT_EQ(Tab(2).progressSlider->value(), 0);
    EXPECT_FALSE(first.currentLeagueMarker->activeSelf());
    EXPECT_TRUE(Tab(1).currentLeagueMarker->activeSelf());
    EXPECT_FALSE(Tab(2).currentLeagueMarker->activeSelf());
}

TEST_F(LeagueUITest, MapPreviewsShowLocksAndNewBadgesFromTheOneShotKeys) {
    Open(150);
    // Has to come before Start: the badges are decided while the tabs are filled and are not
    // looked at again when a trigger is saved later.
    infos->SaveTrigger("MapPack.Classic");  // played once already
    Start();
    const auto first = Previews(0);
    // The checks below index into the list, so a wrong size has to end the test here.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_FLOAT_EQ(first[0]->transform()->localScale().x, LeagueUI::kMapPreviewScale);
    EXPECT_EQ(first[0]->image->sprite, "Icon.MapPack.Classic");
    EXPECT_EQ(first[0]->border->sprite, "Border0");
    EXPECT_EQ(first[0]->nameText->text, "Classic");
    EXPECT_FALSE(first[0]->newBadge->activeSelf()) << "its pack was played";
    EXPECT_TRUE(first[1]->newBadge->activeSelf());
    EXPECT_FALSE(first[1]->lockObject->activeSelf());
    // A locked league: every pack locked, none new.
    for (MapPreviewUI* p : Previews(2)) {
        EXPECT_TRUE(p->lockObject->activeSelf());
        EXPECT_FALSE(p->newBadge->activeSelf());
    }
}

TEST_F(LeagueUITest, ShowingAnimatesTheSelectedSliderFromZeroAndFocusesItsTab) {
    Open(150);
    Start();
    LeagueTabUI& tab = Tab(1);
    // Filling has already left this slider at 0; moving it away is what lets the check after Show
    // prove a reset.
    tab.progressSlider->SetValue(0.7f);
    ui->Show(true);
    EXPECT_TRUE(ui->leagueUI->activeSelf());
    EXPECT_TRUE(Logged("SliderAnimation: Rookie - 1"));
    EXPECT_TRUE(Logged("LeagueTab: LeagueTab2"));
    EXPECT_FLOAT_EQ(tab.progressSlider->value(), 0);
    // The count begins at the league's floor, before the delay has passed.
    EXPECT_EQ(tab.progressText->text, "100");
    world.Advance(0.9f);
    EXPECT_FLOAT_EQ(tab.progressSlider->value(), 0) << "a second's delay";
    // 2.1 s in total, just past the one-second delay and the one-second tween.
    world.Advance(1.2f);
    // (150 - 100) / (300 - 100) x 0.9 + 0.1
    EXPECT_NEAR(tab.progressSlider->value(), 0.325f, 1e-5f);
    EXPECT_EQ(tab.progressText->text, "150");
    // The middle tab of three, centred: the list's middle.
    EXPECT_NEAR(ui->scrollRect->verticalNormalizedPosition(), 0.5f, 1e-3f);

    // Every show starts the slider again from 0.
    ui->Show(false);
    ui->Show(true);
    // The first show left the slider at 0.325, so 0 means that the second one started it afresh.
    EXPECT_FLOAT_EQ(tab.progressSlider->value(), 0);
}

TEST_F(LeagueUITest, TheLastLeaguesSliderRunsTowardsEightThousand) {
    // Halfway from 300 to 8000, so the slider should end at 0.5 x 0.9 + 0.1 = 0.55.
    Open(4150);
    Start();
    ui->Show(true);
    world.Advance(2.2f);
    // (4150 - 300) / (8000 - 300) x 0.9 + 0.1
    EXPECT_NEAR(Tab(2).progressSlider->value(), 3850.0f / 7700 * 0.9f + 0.1f, 1e-5f);
}

TEST_F(LeagueUITest, APromotionFillsTheSliderAndCarriesOnInTheNextLeague) {
    // Puts the player in the first league, which spans 0 to 100; its next requirement is the
    // second league's 100.
    Open(50);
    Start();
    // 50 + 100 = 150: past the first league's end (100), into the second.
    ui->ShowLeaguePromotionUI(true, 100);
    EXPECT_TRUE(ui->leagueUI->activeSelf());
    // The first slider runs from 1 to 2 s, while the chained one waits until 1 + 3 = 4 s.
    world.Advance(2.2f);
    EXPECT_FLOAT_EQ(Tab(0).progressSlider->value(), 1);
    // The total is 150, but the text stops at the league's end.
    EXPECT_EQ(Tab(0).progressText->text, "100");
    EXPECT_FLOAT_EQ(Tab(1).progressSlider->value(), 0) << "three seconds later";
    // 5.2 s in total: the second slider ran from 4 to 5 s.
    world.Advance(3);
    EXPECT_NEAR(Tab(1).progressSlider->value(), 50.0f / 200 * 0.9f + 0.1f, 1e-5f);
    EXPECT_EQ(Tab(1).progressText->text, "150");
    EXPECT_TRUE(Tab(1).progressFrame->activeSelf());
    // The second league's packs were unlocked by the promotion: shown new, grown back.
    world.Advance(3);
    // The second league's focus call came at 4 x 0.65 = 2.6 s and its preview grew from 4.6 to 5.1
    // s, so by 8.2 s it has settled.
    for (MapPreviewUI* p : Previews(1)) {
        EXPECT_FALSE(p->lockObject->activeSelf());
        EXPECT_TRUE(p->newBadge->activeSelf());
        EXPECT_NEAR(p->transform()->localScale().x, LeagueUI::kMapPreviewScale, 1e-4f);
    }
}

TEST_F(LeagueUITest, UnlockedPreviewsGrowOneAfterAnother) {
    // 400 trophies reach the third league, whose two packs are the ones animated here.
    Open(400);
    Start();
    Transform* row = Tab(2).mapRow.Get();
    ui->UnlockedMapAnimation(row, 1);
    const auto previews = Previews(2);
    ASSERT_EQ(previews.size(), 2u);
    // The previews shrink to nothing as soon as the call is made, not when the delay ends.
    EXPECT_FLOAT_EQ(previews[0]->transform()->localScale().x, 0);
    // Falls between the two starts: the first preview begins at 1 s, the second at 1.2 s.
    world.Advance(1.1f);
    EXPECT_GT(previews[0]->transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(previews[1]->transform()->localScale().x, 0) << "0.2 s behind";
    // 1.8 s in total, past the second preview's end at 1.2 + 0.5 = 1.7 s.
    world.Advance(0.7f);
    for (MapPreviewUI* p : previews) {
        EXPECT_NEAR(p->transform()->localScale().x, LeagueUI::kMapPreviewScale, 1e-4f);
        EXPECT_TRUE(p->newBadge->activeSelf());
        EXPECT_FALSE(p->lockObject->activeSelf());
    }
}

}  // namespace
