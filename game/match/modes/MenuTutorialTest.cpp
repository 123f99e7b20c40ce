// The menu tutorials on a small menu: the player's profile decides at the scene's start
// whether one runs; it holds the real tab bar to its tab and steps at profile changes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/match/modes/TutoSkills.h"
#include "game/match/modes/TutoUpgrade.h"
#include "game/match/round/LeagueManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/PlayerLevel.h"
#include "game/shell/economy/menu/InventoryUI.h"
#include "game/shell/economy/menu/SkillTreeUI.h"
#include "game/shell/menu/TabBar.h"

namespace {

using Engine::GameObject;
using Engine::PlayerPrefs;

struct Profile {
    int level = 1;
    int power = 0;
    int coins = 100;
    int trophies = 0;  // 0 is the first league, "Junior"; 60 the second
    int games = 3;
};

class MenuTutorialTest : public ShellTesting::ShellTest {
protected:
    // One scene life of the menu from the saved profile; the objects of an earlier one go.
    void LoadMenu(const Profile& p) {
        for (GameObject* go : objects) Engine::DestroyImmediate(go);
        objects.clear();
        PlayerPrefs::SetInt("SavedPlayerLevel", p.level);
        PlayerPrefs::SetInt("SkillLevelPower", p.power);
        PlayerPrefs::SetInt("SavedCoins", p.coins);
        PlayerPrefs::SetInt("SavedTrophies", p.trophies);
        PlayerPrefs::SetInt("SavedLevelId", p.games);
        {
            Engine::World::BuildScope scope;
            infos = Make("PlayerInfos")->AddComponent<PlayerInfos>();
            level = Make("Round")->AddComponent<PlayerLevel>();
            leagues = Make("Leagues")->AddComponent<LeagueManager>();
            leagues->leagues = {League(0, "Junior", 0), League(1, "Rookie", 60)};
            GameObject* canvas = Make("Canvas");
            bar = canvas->AddComponent<TabBar>();
            for (int i = 0; i < 5; ++i) bar->tabs.emplace_back(Make("Tab" + std::to_string(i)));
            canvas->AddComponent<SkillTreeUI>()->skillTreeUI = skillScreen = Make("SkillScreen");
            canvas->AddComponent<InventoryUI>()->inventoryUI = gearScreen = Make("GearScreen");
            skillScreen->SetActive(false);
            gearScreen->SetActive(false);
            skills = Make("TutoSkills")->AddComponent<TutoSkills>();
            Author(*skills, 2);
            upgrade = Make("TutoUpgrade")->AddComponent<TutoUpgrade>();
            Author(*upgrade, 3);
            upgrade->leagueManager = leagues;
        }
        world.Step();
    }
    GameObject* Make(const std::string& name) {
        objects.push_back(GameObject::Create(name));
        return objects.back();
    }
    static std::shared_ptr<LeagueItem> League(int rank, const char* name, int trophies) {
        auto league = std::make_shared<LeagueItem>();
        league->rank = rank;
        league->name = name;
        league->requiredTrophies = trophies;
        return league;
    }
    void Author(MenuTutorial& tutorial, int steps) {
        tutorial.playerLevel = level;
        tutorial.tabBar = bar;
        GameObject* panel = Make("Panel");
        panel->SetActive(false);
        tutorial.panel = panel;
        for (int i = 0; i < steps; ++i) {
            for (auto* list : {&tutorial.texts, &tutorial.backgroundMask}) {
                GameObject* go = Make("Part" + std::to_string(i));
                go->SetActive(false);
                list->emplace_back(go);
            }
        }
    }
    // Which step is on screen: -1 for none; both lists must agree.
    static int Shown(const MenuTutorial& tutorial) {
        int shown = -1;
        for (size_t i = 0; i < tutorial.texts.size(); ++i) {
            EXPECT_EQ(tutorial.texts[i]->activeSelf(), tutorial.backgroundMask[i]->activeSelf());
            if (tutorial.texts[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two steps on screen";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }

    std::vector<GameObject*> objects;
    PlayerInfos* infos = nullptr;
    PlayerLevel* level = nullptr;
    LeagueManager* leagues = nullptr;
    TabBar* bar = nullptr;
    GameObject* skillScreen = nullptr;
    GameObject* gearScreen = nullptr;
    TutoSkills* skills = nullptr;
    TutoUpgrade* upgrade = nullptr;
};

TEST_F(MenuTutorialTest, TheSkillTutorialRunsAtLevelTwoOnlyForAPlayerWhoNeverLearntPower) {
    struct Case {
        const char* name;
        int level;
        int power;
        bool runs;
    };
    const Case cases[] = {
        {"level 2, Power never learnt", 2, 0, true},
        {"level 3, Power never learnt", 3, 0, false},
        {"level 2, Power learnt once", 2, 1, false},
        {"level 1", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Coins below the upgrade tutorial's, which would hold the bar too.
        LoadMenu({.level = c.level, .power = c.power, .coins = 10});
        EXPECT_EQ(skills->IsTutorialActive(), c.runs);
        EXPECT_EQ(bar->desiredTab, c.runs ? TutoSkills::kSkillTreeTab : -1);
        EXPECT_EQ(skills->panel->activeSelf(), c.runs);
        EXPECT_EQ(Shown(*skills), c.runs ? 0 : -1);
        EXPECT_EQ(Logged("TutoSkills: start"), c.runs);
        log->lines.clear();
    }
}

TEST_F(MenuTutorialTest, WhileTheSkillTutorialRunsOnlyTheSkillTreeTabIsTaken) {
    LoadMenu({.level = 2, .coins = 10});
    ASSERT_TRUE(skills->IsTutorialActive());
    for (int tab : {0, 1, 2, 4}) {
        SCOPED_TRACE(tab);
        bar->ShowTab(tab);
        EXPECT_EQ(bar->desiredTab, TutoSkills::kSkillTreeTab);
        EXPECT_FALSE(gearScreen->activeSelf());
        EXPECT_EQ(bar->currentTab, TabBar::kHomeTab);
    }
    bar->ShowTab(TutoSkills::kSkillTreeTab);
    EXPECT_TRUE(skillScreen->activeSelf());
    EXPECT_EQ(bar->desiredTab, -1);
    // Once it has been shown the bar is free again; the tutorial itself goes on.
    bar->ShowTab(4);
    EXPECT_TRUE(gearScreen->activeSelf());
    EXPECT_TRUE(skills->IsTutorialActive());
}

TEST_F(MenuTutorialTest, TheSkillTutorialStepsAtCurrencyChangesAndNeverEndsByItself) {
    LoadMenu({.level = 2, .coins = 10});
    // Only the currency setters tell the profile changed.
    infos->SetPlayerName("Robin");
    infos->SetLevelCompleted();
    EXPECT_EQ(Shown(*skills), 0);
    infos->SetSkillPoints(-1);
    EXPECT_EQ(Shown(*skills), 1);
    EXPECT_EQ(skills->tutoStepIndex, 2);
    for (int i = 0; i < 3; ++i) infos->SetCoins(5);
    EXPECT_EQ(Shown(*skills), -1);
    EXPECT_EQ(skills->tutoStepIndex, 5);
    EXPECT_TRUE(skills->IsTutorialActive());
    // The panel is the content's to put away.
    EXPECT_TRUE(skills->panel->activeSelf());
}

TEST_F(MenuTutorialTest, TheUpgradeTutorialNeedsFiftyCoinsInJuniorAndAMenuOfThePlayersOwn) {
    struct Case {
        const char* name;
        Profile profile;
        bool runs;
    };
    const Case cases[] = {
        {"49 coins in Junior", {.coins = 49}, false},
        {"50 coins in Junior", {.coins = 50}, true},
        {"plenty of coins in the second league", {.coins = 500, .trophies = 60}, false},
        // The lesson, then the first league match, start on their own in these scenes.
        {"a new player", {.coins = 100, .games = 0}, false},
        {"the lesson done", {.coins = 100, .games = 1}, false},
        {"the first league match done", {.coins = 100, .games = 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        LoadMenu(c.profile);
        EXPECT_EQ(upgrade->IsTutorialActive(), c.runs);
        EXPECT_EQ(bar->desiredTab, c.runs ? TutoUpgrade::kInventoryTab : -1);
        EXPECT_EQ(upgrade->panel->activeSelf(), c.runs);
        EXPECT_EQ(Shown(*upgrade), c.runs ? 0 : -1);
        EXPECT_EQ(infos->HasTriggered(TutoUpgrade::kTrigger), c.runs);
    }
}

TEST_F(MenuTutorialTest, TheUpgradeFlagIsSavedWhenItStartsSoItNeverStartsAgain) {
    LoadMenu({.coins = 80});
    ASSERT_TRUE(upgrade->IsTutorialActive());
    // Saved at once, not at the end: the store holds it before any step.
    EXPECT_EQ(PlayerPrefs::GetInt("HasTriggeredUpgradeTutorial", 1), 0);
    EXPECT_EQ(upgrade->tutoStepIndex, 1);

    // Left unfinished; the next scene life does not start it again.
    LoadMenu({.coins = 80});
    EXPECT_FALSE(upgrade->IsTutorialActive());
    EXPECT_EQ(bar->desiredTab, -1);
    EXPECT_FALSE(upgrade->panel->activeSelf());
}

TEST_F(MenuTutorialTest, TheUpgradeTutorialEndsAtTheStepAfterItsLastText) {
    LoadMenu({.coins = 80});
    // The inventory's own actions and the profile changes both step it.
    upgrade->NextStep();
    EXPECT_EQ(Shown(*upgrade), 1);
    infos->SetCoins(-50);  // an upgrade paid
    EXPECT_EQ(Shown(*upgrade), 2);
    EXPECT_TRUE(upgrade->IsTutorialActive());
    upgrade->NextStep();
    EXPECT_EQ(Shown(*upgrade), -1);
    EXPECT_FALSE(upgrade->IsTutorialActive());
    EXPECT_EQ(upgrade->tutoStepIndex, 4);
    // Over: neither the inventory nor the profile steps it any more.
    upgrade->NextStep();
    infos->SetGems(1);
    EXPECT_EQ(upgrade->tutoStepIndex, 4);
    EXPECT_TRUE(upgrade->panel->activeSelf());
}

TEST_F(MenuTutorialTest, ATutorialThatDidNotStartIgnoresEveryStep) {
    LoadMenu({.coins = 10});
    ASSERT_FALSE(upgrade->IsTutorialActive());
    upgrade->NextStep();
    skills->NextStep();
    infos->SetCoins(100);
    EXPECT_EQ(upgrade->tutoStepIndex, 0);
    EXPECT_EQ(skills->tutoStepIndex, 0);
    EXPECT_EQ(Shown(*upgrade), -1);
}

}  // namespace
