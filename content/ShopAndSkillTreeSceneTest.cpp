/*
 * Walks the skill tree and the shop of the loaded Game scene by tapping their buttons, then
 * compares what the screens show with the player's points, coins, gems and saved levels. A test
 * starts with Open, since the scene, the SDK init and the recording facade have to be in place
 * before a tab can be shown. Taps go through Press, which fails on a button that is hidden,
 * disabled or covered. The outcome of a rewarded video is set beforehand in facade.video, and time
 * moves only when the test advances the world, so a check right after a tap sees the state before
 * any animation.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GameSceneTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/match/round/EndGameTestSupport.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/SkillTree.h"
#include "game/shell/economy/menu/ShopPopinUI.h"
#include "game/shell/economy/menu/ShopUI.h"
#include "game/shell/economy/menu/SkillTreeUI.h"
#include "game/shell/menu/TabBar.h"

namespace {

using Engine::GameObject;

constexpr const char* kTree = "GameCanvas/SafeArea/Menu/SkillTree";
constexpr const char* kShop = "GameCanvas/SafeArea/Menu/Shop/Scroll/Content";
constexpr const char* kPopin = "GameCanvas/SafeArea/ShopPopin";

class MenuScreensSceneTest : public SceneTesting::GameSceneFixture {
protected:
    void Open(int tab) {
        // The prefs are written before the scene loads, so start-up code already reads the
        // prepared profile.
        Engine::PlayerPrefs::SetInt("SavedLevelId", 5);
        // The upgrade tutorial, seen: its tab lock would keep these screens closed.
        Engine::PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
        LoadGameScene();
        world.Step(3);
        FinishSdkInit();
        world.Step(2);
        // Installed after the start-up steps, so the recorded calls begin with the tab switch
        // below.
        recorder.Install();
        facade.Install(recorder);
        auto* tabs = Engine::FindFirstObjectByType<TabBar>();
        // A failed ASSERT returns from this helper only, and needs it to return void; the test
        // body carries on after the call.
        ASSERT_NE(tabs, nullptr);
        tabs->ShowTab(tab);
        world.Advance(1);  // the opening animations
    }
    // A tap as the event system delivers it: nothing drawn over the button takes it.
    void Press(const std::string& path) {
        // Scrolling or showing a panel can leave old rectangles behind; the centre computed below
        // must be the one of the current layout.
        Engine::UI::Canvas::UpdateLayout();
        GameObject* go = GameObject::Find(path);
        ASSERT_TRUE(go && go->activeInHierarchy()) << path;
        auto* button = go->GetComponent<Engine::UI::Button>();
        ASSERT_TRUE(button && button->IsInteractable()) << path;
        const Engine::Vector2 centre =
            go->GetComponent<Engine::UI::RectTransform>()->ScreenRect().center();
        const GameObject* hit = Engine::UI::EventSystem::RaycastTopmost(centre);
        bool onIt = false;
        // The topmost hit is often a child of the button, such as its label or picture, so the
        // walk goes up the parents until it meets the button. With no hit at all the loop does not
        // run and the message says "nothing".
        for (const Engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            onIt = onIt || t->gameObject() == go;
        ASSERT_TRUE(onIt) << path << " is covered by " << (hit ? hit->name : "nothing");
        button->onClick.Invoke();
    }
    std::string TextAt(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        auto* label = go ? go->GetComponentInChildren<Engine::UI::Label>() : nullptr;
        return label ? label->text : "<none>";
    }
    // Press needs the raycast to land on the card, so the card must first be scrolled into view;
    // the steps let the new position take effect.
    void ScrollShopTo(float normalized) {
        auto* shop = Engine::FindFirstObjectByType<ShopUI>();
        shop->scrollRect->SetVerticalNormalizedPosition(normalized);
        world.Step(2);
    }

    // Declared before the facade that is installed on it, so it is destroyed after it.
    RoundTesting::FacadeRecorder recorder;
    EndTesting::EndFacade facade;
};

TEST_F(MenuScreensSceneTest, RewardedVideosLearnASkillLevelOnlyOnceTheyReachTheCount) {
    Open(3);
    PlayerInfos* infos = PlayerInfos::Instance();
    // With no points the panel must offer the video and the purchase of points, not the plain
    // unlock; the level learnt below then leaves the balance at 0.
    ASSERT_EQ(infos->SkillPoints(), 0);
    const std::string slot = std::string(kTree) + "/Tree/Power/Slot1";
    // Learnable: the dimmed active art and the open ring.
    EXPECT_TRUE(Active((slot + "/Learnable").c_str()));
    EXPECT_FALSE(Active((slot + "/Learnt").c_str()));

    Press(slot);
    world.Advance(0.5f);
    const std::string panel = std::string(kTree) + "/UpgradePanel";
    EXPECT_TRUE(Active((panel + "/BuyMoreSkillPointsButton").c_str()));
    EXPECT_FALSE(Active((panel + "/UnlockButton").c_str()));
    ASSERT_TRUE(Active((panel + "/WatchToUnlockButton").c_str()));
    EXPECT_EQ(TextAt(panel + "/WatchToUnlockButton/Count"), "1");  // price 1: one video

    // A video without the reward closes the panel and counts nothing.
    facade.video = EndTesting::EndFacade::Video::NoReward;
    Press(panel + "/WatchToUnlockButton");
    EXPECT_EQ(facade.Calls("ShowRewardedVideo"),
              std::vector<std::string>{"ShowRewardedVideo(skill_tree_RV)"});
    EXPECT_FALSE(Active(panel.c_str()));
    EXPECT_EQ(infos->GetRVCount("Power_1"), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SkillLevelPower", 0), 0);

    facade.video = EndTesting::EndFacade::Video::Reward;
    // The unrewarded video closed the panel, so the slot has to be tapped again before the second
    // try.
    Press(slot);
    world.Advance(0.5f);
    Press(panel + "/WatchToUnlockButton");
    EXPECT_EQ(infos->GetRVCount("Power_1"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SkillLevelPower", 0), 1);
    EXPECT_EQ(infos->SkillPoints(), 0) << "a level learnt by video costs no points";
    world.Advance(0.5f);
    EXPECT_TRUE(Active((slot + "/Learnt").c_str()));
    // The next level became learnable, its line drawn only once learnt.
    EXPECT_TRUE(Active((std::string(kTree) + "/Tree/Power/Slot2/Learnable").c_str()));
    EXPECT_FALSE(Active((std::string(kTree) + "/Tree/Power/Line2").c_str()));
}

TEST_F(MenuScreensSceneTest, ABagBoughtForCoinsOpensAndTheMenuReturnsAfterItsNextButton) {
    Open(1);
    PlayerInfos* infos = PlayerInfos::Instance();
    infos->SetCoins(2000);
    // Read back instead of assuming 2000, so the check below measures only what the purchase
    // takes.
    const int coins = infos->Coins();
    ScrollShopTo(0);
    Press(std::string(kShop) + "/LootBoxes/Items/LootBoxCard1");
    world.Advance(0.3f);
    ASSERT_TRUE(Active((std::string(kPopin) + "/ConfirmPurchase").c_str()));
    EXPECT_EQ(TextAt(std::string(kPopin) + "/ConfirmPurchase/ConfirmButton/Price"), "1500");
    // The coin pack's confirmation uses the same card holder, so the bag must show its own picture
    // and leave the plain icon hidden.
    EXPECT_FALSE(
        Active((std::string(kPopin) + "/ConfirmPurchase/CardHolder/Card/Art/Icon").c_str()));
    EXPECT_TRUE(Active(
        (std::string(kPopin) + "/ConfirmPurchase/CardHolder/Card/Art/Bag/BagPicture").c_str()));

    Press(std::string(kPopin) + "/ConfirmPurchase/ConfirmButton");
    // No time has passed since the tap: the price is taken at once, before the bag opens.
    EXPECT_EQ(infos->Coins(), coins - 1500);
    world.Advance(0.5f);
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/Shop"));
    EXPECT_FALSE(Active(kPopin));
    Press("GameCanvas/SafeArea/LootBagOpen3D/FullscreenOpenButton");
    world.Advance(7);
    ASSERT_TRUE(Active("GameCanvas/SafeArea/LootBoxWon"));
    // The won screen may stand at either button by now; the one that is visible leads on.
    const std::string next = Active("GameCanvas/SafeArea/LootBoxWon/NextButton")
                                 ? "GameCanvas/SafeArea/LootBoxWon/NextButton"
                                 : "GameCanvas/SafeArea/LootBoxWon/SkipButton";
    Press(next);
    world.Advance(2);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Home/PlayButton"));
}

TEST_F(MenuScreensSceneTest, ACoinPackWithoutGemsTurnsTheOpenConfirmationIntoTheGemsNotice) {
    Open(1);
    PlayerInfos* infos = PlayerInfos::Instance();
    // With 1000 gems or more the pack could be paid for and the notice would not be reached.
    ASSERT_LT(infos->Gems(), 1000);
    const int coins = infos->Coins();
    const int gems = infos->Gems();
    ScrollShopTo(0.5f);
    Press(std::string(kShop) + "/Coins/Items/CoinsCard6");
    world.Advance(0.3f);
    auto* popin = Engine::FindFirstObjectByType<ShopPopinUI>();
    ASSERT_TRUE(popin->IsOpen());
    EXPECT_EQ(TextAt(std::string(kPopin) + "/ConfirmPurchase/ConfirmButton/Price"), "1000");
    // The expected text goes through the shop's own formatter, so the test does not depend on how
    // thousands are grouped.
    EXPECT_EQ(TextAt(std::string(kPopin) + "/ConfirmPurchase/CardHolder/Card/Coins"),
              ShopUI::FormatNumber(35000));

    Press(std::string(kPopin) + "/ConfirmPurchase/ConfirmButton");
    // In place: the popin keeps its full size, no second opening runs.
    EXPECT_TRUE(popin->IsOpen());
    // Checked before the world advances: an opening animation started again would show here as a
    // scale other than 1.
    EXPECT_FLOAT_EQ(popin->popinWrap->transform()->localScale().x, 1);
    EXPECT_TRUE(Active((std::string(kPopin) + "/NotEnoughGems").c_str()));
    EXPECT_FALSE(Active((std::string(kPopin) + "/ConfirmPurchase").c_str()));
    EXPECT_EQ(popin->popinTitle->text, "Not enough gems");
    EXPECT_EQ(infos->Coins(), coins);
    EXPECT_EQ(infos->Gems(), gems);

    Press(std::string(kPopin) + "/CloseButton");
    world.Advance(0.3f);
    EXPECT_FALSE(Active(kPopin));
}

}  // namespace
