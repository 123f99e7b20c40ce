/*
 * Tests the tab bar together with the screens it opens, the top bar's counters and the tournament
 * entry rule. The fixture builds a small scene of five tabs, one screen object per menu component
 * and a camera that records the moves asked of it. Tests then call ShowTab or change the profile
 * or config, and check which screens, badges and widths result. Time passes only through
 * world.Step and world.Advance, so animations are checked at chosen moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "game/match/modes/LeagueUI.h"
#include "game/match/modes/MainMenuUI.h"
#include "game/match/modes/TournamentManager.h"
#include "game/match/modes/TournamentUI.h"
#include "game/match/round/CameraMovement.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/menu/InventoryUI.h"
#include "game/shell/economy/menu/ShopUI.h"
#include "game/shell/economy/menu/SkillTreeUI.h"
#include "game/shell/menu/TabBar.h"
#include "game/shell/menu/TopBar.h"

namespace {

using Engine::GameObject;

using ShellTesting::CameraRecorder;

// Builds the scene afresh for each test. Tab 2 is home, 0 the tournament or the ladder, 1 the
// shop, 3 the skill tree and 4 the inventory.
class TabBarTest : public ShellTesting::ShellTest {
protected:
    TabBarTest() {
        // A new config for each test, so that one test's changes to it don't reach the next.
        RemoteConfig::config = std::make_shared<RemoteConfig>();
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        GameObject* canvas = GameObject::Create("Canvas");
        bar = canvas->AddComponent<TabBar>();
        camera = GameObject::Create("Camera")->AddComponent<CameraRecorder>();
        bar->cameraMovement = camera;
        for (int i = 0; i < 5; ++i) {
            GameObject* tab = GameObject::Create("Tab" + std::to_string(i));
            for (const char* art : {"Tab Active", "Tab Inactive"}) {
                GameObject* child = GameObject::Create(art);
                child->transform()->SetParent(tab->transform(), false);
                // Both arts start at the narrow width of 172, which the animation test relies on.
                child->AddComponent<Engine::UI::LayoutElement>()->preferredWidth = 172;
            }
            GameObject* badge = GameObject::Create("Notif Wrap");
            badge->transform()->SetParent(tab->transform(), false);
            bar->tabs.push_back(tab);
        }
        // Home, tab 2, has a badge object like the others, but it isn't handed to the bar.
        bar->notifTournament = Badge(0);
        bar->notifShop = Badge(1);
        bar->notifSkillTree = Badge(3);
        bar->notifInventory = Badge(4);
        bar->backButtonObject = GameObject::Create("Back");
        home = canvas->AddComponent<MainMenuUI>();
        home->hud.push_back(Screen("Home"));
        canvas->AddComponent<LeagueUI>()->leagueUI = Screen("Ladder");
        auto* tournament = canvas->AddComponent<TournamentUI>();
        tournament->tournamentUI = Screen("TournamentScreen");
        tournament->tournamentManager =
            GameObject::Create("Tournament")->AddComponent<TournamentManager>();
        canvas->AddComponent<ShopUI>()->shopPanel = Screen("ShopScreen");
        canvas->AddComponent<SkillTreeUI>()->skillTreeUI = Screen("SkillScreen");
        canvas->AddComponent<InventoryUI>()->inventoryUI = Screen("InventoryScreen");
        world.Step();
        // Drops the moves made while the scene was set up, so that tests count only those they
        // cause.
        camera->moves.clear();
    }
    // The index must be from 0 to 4, since neither the vector access nor the result of Find is
    // checked.
    GameObject* Badge(int tab) {
        return bar->tabs[static_cast<size_t>(tab)]->transform()->Find("Notif Wrap")->gameObject();
    }
    // Screens start hidden, so Shown is empty until a tab opens one. Each is also recorded in
    // screens, without which Shown would miss it.
    GameObject* Screen(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        screens.push_back(go);
        return go;
    }
    // The screens shown, by name.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& s : screens)
            if (s->activeSelf()) out.push_back(s->name);
        return out;
    }
    float Width(int tab, const char* art) {
        return bar->tabs[static_cast<size_t>(tab)]
            ->transform()
            ->Find(art)
            ->gameObject()
            ->GetComponent<Engine::UI::LayoutElement>()
            ->preferredWidth;
    }

    PlayerInfos* infos = nullptr;
    TabBar* bar = nullptr;
    CameraRecorder* camera = nullptr;
    MainMenuUI* home = nullptr;
    std::vector<Engine::Ref<GameObject>> screens;
};

TEST_F(TabBarTest, IndexesOutsideTheBarChangeNothingNotEvenTheCamera) {
    bar->ShowTab(2);
    camera->moves.clear();
    // The nearest indexes on either side of the valid range, 0 to 4.
    for (int index : {-1, 5}) {
        bar->ShowTab(index);
        EXPECT_EQ(bar->currentTab, 2) << index;
    }
    EXPECT_TRUE(camera->moves.empty());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Home"});
}

TEST_F(TabBarTest, EachTabShowsItsScreenAndMovesTheCameraForHomeAndInventory) {
    // The preset and duration are compared only when moves is 1, so in the rows with 0 moves they
    // are fillers.
    struct Case {
        int from, to;
        std::vector<std::string> shown;
        int moves;  // camera moves asked for
        TargetPreset preset;
        float duration;
    };
    // The camera glides for 0.5 seconds only between home and inventory. Coming from another tab,
    // as in 1 to 4 or 3 to 2, it is still asked to move, but with a duration of 0.
    const Case cases[] = {
        {2, 0, {"TournamentScreen"}, 0, TargetPreset::MainMenu, 0},
        {2, 1, {"ShopScreen"}, 0, TargetPreset::MainMenu, 0},
        {2, 3, {"SkillScreen"}, 0, TargetPreset::MainMenu, 0},
        {2, 4, {"InventoryScreen"}, 1, TargetPreset::InventoryMenu, 0.5f},
        {4, 2, {"Home"}, 1, TargetPreset::MainMenu, 0.5f},
        {1, 4, {"InventoryScreen"}, 1, TargetPreset::InventoryMenu, 0},
        {3, 2, {"Home"}, 1, TargetPreset::MainMenu, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        bar->ShowTab(c.from);
        // Opening the starting tab may move the camera itself. In the row from 4 to 2, the move to
        // the inventory is dropped here and only the one back to home is counted.
        camera->moves.clear();
        bar->ShowTab(c.to);
        EXPECT_EQ(Shown(), c.shown);
        // Asserted, not just expected, because moves[0] is read next and must exist.
        ASSERT_EQ(static_cast<int>(camera->moves.size()), c.moves);
        if (c.moves == 1) {
            EXPECT_EQ(camera->moves[0].preset, c.preset);
            EXPECT_FLOAT_EQ(camera->moves[0].duration, c.duration);
        }
        // Goes through all five tabs, so a tab left highlighted from an earlier row would fail
        // too.
        for (int i = 0; i < 5; ++i) {
            const GameObject* tab = bar->tabs[static_cast<size_t>(i)].Get();
            EXPECT_EQ(tab->transform()->Find("Tab Active")->gameObject()->activeSelf(), i == c.to);
            EXPECT_EQ(tab->transform()->Find("Tab Inactive")->gameObject()->activeSelf(),
                      i != c.to);
        }
    }
}

TEST_F(TabBarTest, ChangingTabAnimatesBothWidthsAndReshowingDoesNot) {
    bar->ShowTab(1);
    EXPECT_FLOAT_EQ(Width(1, "Tab Active"), 172);  // jumps to narrow, then grows
    world.Advance(0.5f);
    EXPECT_FLOAT_EQ(Width(1, "Tab Active"), 250);
    EXPECT_FLOAT_EQ(Width(2, "Tab Inactive"), 172);

    // A width of 200 is neither the narrow 172 nor the wide 250, so an animation started by the
    // next call would show as a change.
    bar->tabs[1]
        ->transform()
        ->Find("Tab Active")
        ->gameObject()
        ->GetComponent<Engine::UI::LayoutElement>()
        ->preferredWidth = 200;
    bar->ShowTab(1);  // the same tab: its screen again, no animation
    world.Advance(0.5f);
    EXPECT_FLOAT_EQ(Width(1, "Tab Active"), 200);
    EXPECT_EQ(Shown(), std::vector<std::string>{"ShopScreen"});
}

TEST_F(TabBarTest, TheLockLetsOnlyTheForcedTabThroughAndIsReleasedByIt) {
    // Locks the bar to tab 4 before the SDK finishes, so that the init handler meets the lock as
    // well.
    bar->SetDesiredTab(4);
    FinishSdkInit();  // the init handler's home tab is held back too
    EXPECT_TRUE(Shown().empty());
    bar->ShowTab(2);
    EXPECT_EQ(bar->currentTab, 2);  // still the tab from creation
    EXPECT_TRUE(Shown().empty());
    bar->ShowTab(4);
    // A desired tab of -1 means no lock, and the ShowTab(2) below confirms that other tabs open
    // again.
    EXPECT_EQ(bar->desiredTab, -1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"InventoryScreen"});
    bar->ShowTab(2);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Home"});
}

TEST_F(TabBarTest, TheInitHandlerOpensHome) {
    FinishSdkInit();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Home"});
}

TEST_F(TabBarTest, WithoutTournamentsTabZeroIsTheLadderAndItsBadgeIsLeftAlone) {
    RemoteConfig::config->tournamentMode = false;
    infos->SetTickets(5);  // enough for a tournament, which is off
    // The badge is set by hand to on and then to off, and must survive ShowTab both times.
    // Checking one state alone would pass if the bar forced the badge to that state.
    Badge(0)->SetActive(true);
    bar->ShowTab(0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Ladder"});
    EXPECT_TRUE(Badge(0)->activeSelf());
    Badge(0)->SetActive(false);
    bar->ShowTab(0);
    EXPECT_FALSE(Badge(0)->activeSelf());

    // Changes the config in place, and the next ShowTab picks it up without the scene being
    // rebuilt.
    RemoteConfig::config->tournamentMode = true;
    bar->ShowTab(0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"TournamentScreen"});
    EXPECT_TRUE(Badge(0)->activeSelf()) << "two tickets open a tournament";
}

TEST_F(TabBarTest, TheInventoryTabClearsAndSavesTheNewItemFlag) {
    infos->SetNewItemUnlocked(true);
    // Opening another tab first proves that the badge was on, so that its going off below is due
    // to the inventory tab.
    bar->ShowTab(2);
    EXPECT_TRUE(Badge(4)->activeSelf());
    bar->ShowTab(4);
    EXPECT_FALSE(Badge(4)->activeSelf());
    EXPECT_FALSE(infos->newItemUnlocked);
    // The fallback is 1, so a flag that was never saved fails here instead of passing as 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SavedNewItemUnlocked", 1), 0);
}

TEST_F(TabBarTest, TheBackButtonHidesTheBadgesAndItsEventRunsOnlyWhatSubscribed) {
    infos->SetNewItemUnlocked(true);
    infos->SetTickets(2);
    bar->ShowBackButton(true);
    EXPECT_TRUE(bar->backButtonObject->activeSelf());
    // Tab 2 is left out because the bar has no badge for it.
    for (int tab : {0, 1, 3, 4}) EXPECT_FALSE(Badge(tab)->activeSelf()) << tab;
    bar->ShowBackButton(false);
    EXPECT_FALSE(bar->backButtonObject->activeSelf());
    EXPECT_TRUE(Badge(4)->activeSelf());
    EXPECT_TRUE(Badge(0)->activeSelf());
    EXPECT_FALSE(Badge(3)->activeSelf()) << "no skill tree, nothing to learn";

    bar->PressBackButton();  // nobody listens: nothing happens
    int backs = 0;
    bar->onBackButtonPressed += [&] { ++backs; };
    bar->PressBackButton();
    EXPECT_EQ(backs, 1);
}

// Changes one condition at a time: a started stage allows a match, the expensive flag takes that
// away, and two tickets allow it again.
TEST(TournamentEntryTest, AMatchNeedsTheEntryFeeOrARunningCheapTournament) {
    // Outside the fixture the test needs a world of its own, made before the first GameObject.
    Engine::Testing::TestWorld world;
    auto* infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
    RemoteConfig::config = std::make_shared<RemoteConfig>();
    auto* tournament = GameObject::Create("T")->AddComponent<TournamentManager>();
    EXPECT_FALSE(tournament->CanPlayMatch());
    infos->SetTournamentStage(1);
    EXPECT_TRUE(tournament->CanPlayMatch());
    RemoteConfig::config->expensiveTournament = true;
    EXPECT_FALSE(tournament->CanPlayMatch());
    infos->SetTickets(2);
    EXPECT_TRUE(tournament->CanPlayMatch());
    // The config is static and would otherwise carry the expensive flag into later tests.
    RemoteConfig::config = nullptr;
}

TEST_F(TabBarTest, TheTopBarRewritesEveryCounterOnAnyChange) {
    auto* top = GameObject::Create("Top")->AddComponent<TopBar>();
    std::vector<Engine::UI::Label*> labels;
    // The order here fixes the indexes used below: 0 coins, 1 skill points, 2 gems, 3 trophies and
    // 4 tickets.
    for (auto* field : {&top->coinsText, &top->skillPointsText, &top->gemsText, &top->trophiesText,
                        &top->tournamentTicketsText}) {
        auto* label = GameObject::Create("Counter")->AddComponent<Engine::UI::Label>();
        *field = label;
        labels.push_back(label);
    }
    world.Step();
    EXPECT_EQ(labels[0]->text, std::to_string(infos->coins));
    // Only the gems change next, so the other four labels lose this text only if the bar rewrites
    // them as well.
    for (auto* label : labels) label->text = "stale";
    infos->SetGems(7);
    EXPECT_EQ(labels[2]->text, "7");
    EXPECT_EQ(labels[0]->text, std::to_string(infos->coins));
    EXPECT_EQ(labels[1]->text, "0");
    EXPECT_EQ(labels[3]->text, "0");
    EXPECT_EQ(labels[4]->text, "0");
}

}  // namespace
