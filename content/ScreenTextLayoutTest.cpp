// The menu's screens as a player opens them on the game's own scene, each checked for what
// a player reads: no two texts over each other, every text inside its box. A table of
// screens, each opened from the one before; a fresh install's character creation with the
// name keyboard open; and a loot bag's opening and reel.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/GameSceneTestSupport.h"
#include "content/TextLayoutCheck.h"
#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/DailyRewardItemUI.h"
#include "game/shell/economy/menu/ShopUI.h"
#include "game/shell/menu/TabBar.h"

namespace {

using Engine::GameObject;

constexpr const char* kRoot = "GameCanvas/SafeArea";
std::string At(const std::string& path) {
    return std::string(kRoot) + "/" + path;
}

class ScreenTextLayoutTest : public SceneTesting::GameSceneFixture {
protected:
    // A returning player in the first league, past the lesson, the first match and the
    // upgrade tutorial.
    void StartMenu() {
        Engine::PlayerPrefs::SetInt("SavedLevelId", 3);
        Engine::PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
        Engine::PlayerPrefs::SetString("SavedPlayerName", "Bowler");
        LoadGameScene();
        world.Step(3);
        FinishSdkInit();
        world.Advance(1);
    }
    void Tab(int index) {
        auto* tabs = Engine::FindFirstObjectByType<TabBar>();
        ASSERT_NE(tabs, nullptr);
        tabs->ShowTab(index);
        world.Advance(1);
    }
    void ScrollShop(float normalized) {
        auto* shop = Engine::FindFirstObjectByType<ShopUI>();
        ASSERT_NE(shop, nullptr);
        shop->scrollRect->SetVerticalNormalizedPosition(normalized);
        world.Step(2);
    }
    void PressChild(const std::string& parent, int child) {
        GameObject* go = GameObject::Find(parent);
        ASSERT_TRUE(go && go->transform()->childCount() > child) << parent;
        Press(parent + "/" + go->transform()->GetChild(child)->gameObject()->name);
    }
    void ClaimToday() {
        for (DailyRewardItemUI* card : Engine::FindObjectsByType<DailyRewardItemUI>())
            if (card->claimableMarker && card->claimableMarker->activeInHierarchy()) {
                card->button->onClick.Invoke();
                world.Advance(1);
                return;
            }
        FAIL() << "no claimable daily reward";
    }
    // The faults of what is drawn now.
    std::vector<std::string> Problems() {
        return SceneTesting::TextLayoutProblems(Engine::UI::Canvas::RebuildDrawList());
    }
    void ExpectReadable(const std::string& screen) {
        const std::vector<std::string> problems = Problems();
        std::string all;
        for (const std::string& p : problems) all += "\n  " + p;
        EXPECT_TRUE(problems.empty()) << screen << ":" << all;
        EXPECT_FALSE(SceneTesting::VisibleTexts(Engine::UI::Canvas::CurrentDrawList()).empty())
            << screen << ": nothing to read";
    }
};

TEST(TextLayoutCheckTest, FindsTextsOverEachOtherAndTextsTooLongForTheirBoxes) {
    using Engine::UI::UiDrawCommand;
    auto text = [](const std::string& s, Engine::Rect r, float size = 40) {
        UiDrawCommand c;
        c.kind = UiDrawCommand::Kind::Text;
        c.text = s;
        c.rect = r;
        c.fontSize = size;
        return c;
    };
    UiDrawCommand panel;
    panel.kind = UiDrawCommand::Kind::Image;
    panel.rect = {0, 0, 1080, 1000};
    // Centred in wide boxes that overlap: the words themselves are apart.
    const Engine::UI::UiDrawList apart = {text("LEFT", {0, 0, 600, 60}),
                                          text("RIGHT", {500, 0, 1000, 60})};
    EXPECT_TRUE(SceneTesting::TextLayoutProblems(apart).empty());
    // Two texts on one line.
    const Engine::UI::UiDrawList over = {text("CLAIMED", {100, 100, 400, 60}),
                                         text("Coins", {100, 110, 400, 60})};
    ASSERT_EQ(SceneTesting::TextLayoutProblems(over).size(), 1u);
    EXPECT_NE(SceneTesting::TextLayoutProblems(over)[0].find("overlaps"), std::string::npos);
    // A word wider than its box.
    const Engine::UI::UiDrawList wide = {text("ACCURACYACCURACY", {0, 0, 100, 60})};
    ASSERT_EQ(SceneTesting::TextLayoutProblems(wide).size(), 1u);
    EXPECT_NE(SceneTesting::TextLayoutProblems(wide)[0].find("does not fit"), std::string::npos);
    // Wrapped onto more lines than the box holds.
    const Engine::UI::UiDrawList tall = {text("one two three four", {0, 0, 150, 50})};
    EXPECT_EQ(SceneTesting::TextLayoutProblems(tall).size(), 1u);
    // Under an opaque panel drawn later, a text is not read; under a see-through one it is.
    Engine::UI::UiDrawList covered = over;
    covered.push_back(panel);
    EXPECT_TRUE(SceneTesting::TextLayoutProblems(covered).empty());
    covered.back().color.a = 0.95f;
    EXPECT_EQ(SceneTesting::TextLayoutProblems(covered).size(), 1u);
    // Partly under it, a text is read where it peeks out: "CLAIMED" (205 to 395) to the
    // left of the panel, "Coins" (290 to 400) under it.
    Engine::UI::UiDrawList peeking = over;
    peeking[1].rect.x = 145;
    panel.rect = {280, 0, 800, 1000};
    peeking.push_back(panel);
    EXPECT_TRUE(SceneTesting::TextLayoutProblems(peeking).empty());
    peeking.back().rect = {350, 0, 730, 1000};  // both peek out, over each other
    EXPECT_EQ(SceneTesting::TextLayoutProblems(peeking).size(), 1u);
    // Clipped away by a scroll view: not read.
    Engine::UI::UiDrawList clipped = over;
    clipped[1].clipped = true;
    clipped[1].clip = {0, 500, 1080, 500};
    EXPECT_TRUE(SceneTesting::TextLayoutProblems(clipped).empty());
}

TEST_F(ScreenTextLayoutTest, EveryMenuScreenReadsApart) {
    StartMenu();
    PlayerInfos::Instance()->SetCoins(500);
    world.Step(2);
    const struct {
        const char* screen;
        std::function<void()> open;
    } screens[] = {
        {"home", [] {}},
        {"settings", [&] { Press(At("Menu/Home/SettingsButton")); }},
        {"daily rewards",
         [&] {
             Press(At("Settings/CloseButton"));
             world.Advance(1);
             Press(At("Menu/Home/DailyRewardsButton"));
             world.Advance(1);
         }},
        {"daily rewards, claimed", [&] { ClaimToday(); }},
        {"shop, top",
         [&] {
             Press(At("Menu/BackButton"));
             world.Advance(1);
             Tab(1);
             ScrollShop(1);
         }},
        {"shop, middle", [&] { ScrollShop(0.5f); }},
        {"shop, bottom", [&] { ScrollShop(0); }},
        {"skill tree", [&] { Tab(3); }},
        {"skill popup",
         [&] {
             Press(At("Menu/SkillTree/Tree/Power/Slot1"));
             world.Advance(1);
         }},
        {"gear",
         [&] {
             Press(At("Menu/SkillTree/UpgradePanel/CloseButton"));
             world.Advance(1);
             Tab(4);
         }},
        {"item focus",
         [&] {
             PressChild(At("Menu/Inventory/Tabs/Scroll/Content/BallEquipped/Items/Row1"), 0);
             world.Advance(1);
         }},
        {"appearance",
         [&] {
             Press(At("Menu/BackButton"));
             world.Advance(1);
             Press(At("Menu/Inventory/Tabs/AppearanceButton"));
             world.Advance(1);
         }},
        {"league",
         [&] {
             Press(At("Menu/Inventory/AppearancePopin/CloseButton"));
             world.Advance(1);
             Tab(0);
         }},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        s.open();
        if (HasFatalFailure()) return;
        ExpectReadable(s.screen);
    }
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(ScreenTextLayoutTest, CharacterCreationReadsApartWithTheNameKeyboardOpen) {
    LoadGameScene();
    world.Step(3);
    FinishSdkInit();
    world.Advance(1);
    ASSERT_TRUE(Active(At("CharacterCreationUI").c_str()));
    ExpectReadable("character creation");

    Press(At("CharacterCreationUI/Name/ChangeNameButton"));
    world.Step();
    ASSERT_TRUE(Engine::UI::TouchScreenKeyboard::visible());
    Engine::Input::InputFeed::Text("Strike Queen");
    world.Step(2);
    ExpectReadable("rename");
    bool typed = false;
    for (const auto& t : SceneTesting::VisibleTexts(Engine::UI::Canvas::CurrentDrawList()))
        typed = typed || t.text == "Strike Queen";
    EXPECT_TRUE(typed) << "the keyboard's line shows what is typed";
}

TEST_F(ScreenTextLayoutTest, ALootBagsOpeningAndReelReadApart) {
    StartMenu();
    PlayerInfos::Instance()->SetCoins(2000);
    Tab(1);
    ScrollShop(0);
    Press(At("Menu/Shop/Scroll/Content/LootBoxes/Items/LootBoxCard1"));
    world.Advance(0.3f);
    Press(At("ShopPopin/ConfirmPurchase/ConfirmButton"));
    world.Advance(0.5f);
    ASSERT_TRUE(Active(At("LootBagOpen3D").c_str()));
    ExpectReadable("bag opening");
    // The reel's dark layer waits for the reel: the bag in front of the screen is not dimmed.
    EXPECT_FALSE(Active(At("LootBox/Dark").c_str()));
    EXPECT_FALSE(Active(At("LootBox/Marker").c_str()));
    Press(At("LootBagOpen3D/FullscreenOpenButton"));
    world.Advance(1.5f);
    if (Active(At("LootBox/Reel").c_str())) {
        EXPECT_TRUE(Active(At("LootBox/Dark").c_str()));
        EXPECT_TRUE(Active(At("LootBox/Marker").c_str()));
        ExpectReadable("reel");
    }
    world.Advance(6);
    ASSERT_TRUE(Active(At("LootBoxWon").c_str()));
    ExpectReadable("prize");
}

}  // namespace
