// The training lane and the menu tutorials on the game's own scene: the home screen's
// training button starts the practice lane, whose score keeps counting frame after frame;
// the upgrade tutorial shows its English text over the menu, highlights the gear tab and
// holds the tab bar to it, without taking the taps meant for the menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameSceneTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/ball/Ball.h"
#include "game/match/lane/FrameManager.h"
#include "game/match/lane/Lane.h"
#include "game/match/modes/TrainingModeManager.h"
#include "game/match/modes/TutoSkills.h"
#include "game/match/modes/TutoUpgrade.h"
#include "game/match/round/GameTimer.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/Score.h"
#include "game/shell/GameManager.h"
#include "game/shell/menu/TabBar.h"

namespace {

using Engine::GameObject;

constexpr const char* kHome = "GameCanvas/SafeArea/Menu/Home";
constexpr const char* kTrainingButton = "GameCanvas/SafeArea/Menu/Home/TrainingButton";

class MenuModesSceneTest : public SceneTesting::GameSceneFixture {
protected:
    // A returning player in the first league, past the lesson and the first match.
    void StartMenu(bool upgradeTutorialSeen) {
        Engine::PlayerPrefs::SetInt("SavedLevelId", 3);
        if (upgradeTutorialSeen) Engine::PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
        LoadGameScene();
        world.Step(3);
        FinishSdkInit();
        world.Advance(1);
    }
    // The object a finger on the button's centre reaches first.
    static GameObject* Under(const char* path) {
        GameObject* go = GameObject::Find(path);
        if (!go) return nullptr;
        const Engine::Vector2 centre =
            go->GetComponent<Engine::UI::RectTransform>()->ScreenRect().center();
        return Engine::UI::EventSystem::RaycastTopmost(centre);
    }
    // A tap as a finger gives it: only when nothing lies over the button.
    void Press(const char* path) {
        GameObject* go = GameObject::Find(path);
        ASSERT_TRUE(go && go->activeInHierarchy()) << path;
        GameObject* hit = Under(path);
        bool onIt = false;
        for (Engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            onIt = onIt || t->gameObject() == go;
        ASSERT_TRUE(onIt) << path << " is covered by " << (hit ? hit->name : "nothing");
        go->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    }
    std::string Text(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        auto* label = go ? go->GetComponentInChildren<Engine::UI::Label>() : nullptr;
        return label ? label->text : "<no label at " + path + ">";
    }
};

TEST_F(MenuModesSceneTest, TheTrainingButtonStartsThePracticeLaneAndTheTotalCountsPastFrameThree) {
    Engine::RegisterPhysicsHooks();
    StartMenu(true);
    ASSERT_TRUE(Active(kTrainingButton));
    Press(kTrainingButton);
    EXPECT_TRUE(Logged("TrainingMode: TransitionToGame"));
    world.Advance(0.6f);

    auto* training = Engine::FindFirstObjectByType<TrainingModeManager>();
    ASSERT_NE(training, nullptr);
    auto* lane = dynamic_cast<::Lane*>(training->lane.Get());
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(training->laneObject->transform()->position(), Engine::Vector3::zero());
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu"));
    EXPECT_TRUE(Active("GameCanvas/SafeArea/HUD/ScorePanel"));
    // No lobby, no reel: the round manager was never asked.
    EXPECT_FALSE(Logged("RoundManager: TransitionToGame(False, -1)"));
    auto* ball = dynamic_cast<Ball*>(training->ball.Get());
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(world.StepUntil([&] { return ball->isInteractable && !ball->IsThrown(); }, 60 * 5));

    // A real swipe: the practice ball rolls and comes back for the next throw.
    const float w = static_cast<float>(Engine::Screen::width());
    Engine::Input::ScriptedInput::Swipe({w / 2, 150}, {w / 2, 600}, 0.25f);
    ASSERT_TRUE(world.StepUntil([&] { return ball->IsThrown(); }, 60));
    ASSERT_TRUE(
        world.StepUntil([&] { return !ball->IsThrown() && ball->isInteractable; }, 60 * 10));

    // Four more frames of three and four pins, thrown as the ball reports its throws.
    Score* score = Score::Instance();
    FrameManager* frames = lane->frameManager.Get();
    ASSERT_TRUE(score && frames);
    auto throwBall = [&](int pins) {
        ball->onBallThrow.Invoke();
        for (int k = 0; k < pins; ++k) frames->UpdateFallenPins(1);
        ball->onReset.Invoke();
        world.Advance(0.6f);
    };
    auto frame = [&] {
        throwBall(3);
        throwBall(4);
    };
    if (frames->BallThrowIndex() == 1) throwBall(0);  // the real throw's frame, finished
    ASSERT_EQ(frames->currentFrame, 1);
    frame();  // takes any bonus the real throw earned
    const int before = score->PlayerScore();
    frame();  // the third frame: its block is the last one
    const std::vector<int> blocks = score->FrameScores();
    EXPECT_EQ(blocks[2], 7);
    frame();
    frame();
    EXPECT_EQ(frames->currentFrame, 5);
    EXPECT_EQ(score->PlayerScore(), before + 21);
    EXPECT_EQ(score->GetScore(0), score->PlayerScore());
    // The frame blocks stopped at the third frame; the total did not.
    EXPECT_EQ(score->FrameScores(), blocks);
    // A phase without end, and no turn timer.
    EXPECT_FALSE(Logged("End phase"));
    GameManager* hub = GameManager::Instance();
    auto* timer = hub->roundManager->GetComponent<GameTimer>();
    EXPECT_FALSE(timer->isRunning);
    EXPECT_TRUE(ball->isInteractable);
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

// Training has no end: the HUD's menu button is the way out, through the menu's reload.
TEST_F(MenuModesSceneTest, TheMenuButtonLeavesTrainingForTheHomeScreen) {
    constexpr const char* kMenuReturn = "GameCanvas/SafeArea/HUD/MenuReturnButton";
    StartMenu(true);
    EXPECT_FALSE(Active(kMenuReturn));
    Press(kTrainingButton);
    world.Advance(1.5f);
    auto* training = Engine::FindFirstObjectByType<TrainingModeManager>();
    ASSERT_NE(training, nullptr);
    ASSERT_NE(training->laneObject.Get(), nullptr);
    const Engine::Ref<Engine::GameObject> lane(training->laneObject.Get());
    const Engine::Ref<GameManager> before(GameManager::Instance());

    Press(kMenuReturn);
    world.Advance(1.5f);
    EXPECT_FALSE(lane) << "the practice lane went with the old scene";
    EXPECT_FALSE(before) << "the menu's scene was loaded again";
    EXPECT_NE(GameManager::Instance(), nullptr);
    EXPECT_TRUE(Active(kHome));
    EXPECT_TRUE(Active(kTrainingButton));
    EXPECT_FALSE(Active("GameCanvas/SafeArea/HUD"));
    EXPECT_FALSE(Active(kMenuReturn));
    // And the practice can be started again.
    Press(kTrainingButton);
    world.Advance(1.5f);
    EXPECT_TRUE(Active(kMenuReturn));
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(MenuModesSceneTest, TheUpgradeTutorialHighlightsTheGearTabAndHoldsTheBarToIt) {
    StartMenu(false);
    GameManager* hub = GameManager::Instance();
    ASSERT_TRUE(hub->tutoUpgrade);
    EXPECT_TRUE(hub->tutoUpgrade->IsTutorialActive());
    EXPECT_FALSE(hub->tutoSkills->IsTutorialActive());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("HasTriggeredUpgradeTutorial", 1), 0);
    const std::string panel = "GameCanvas/SafeArea/Menu/TutoUpgradePanel";
    EXPECT_TRUE(Active(panel.c_str()));
    EXPECT_EQ(Text(panel + "/Text1"),
              "You have enough coins to upgrade your gear: open the gear tab");
    EXPECT_TRUE(Active((panel + "/Mask1").c_str()));
    EXPECT_FALSE(Active((panel + "/Text2").c_str()));

    // The frames go round their tabs (the skill tutorial's too, laid out while hidden).
    Engine::Transform* root = GameObject::Find("GameCanvas")->transform();
    auto rectOf = [root](const std::string& path) {
        Engine::Transform* t = root->Find(path.substr(std::string("GameCanvas/").size()));
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject()->GetComponent<Engine::UI::RectTransform>()->ScreenRect()
                 : Engine::Rect();
    };
    const struct {
        std::string mask;
        int tab;
    } frames[] = {{panel + "/Mask1", 4},
                  {"GameCanvas/SafeArea/Menu/TutoSkillsPanel/Mask1", 3},
                  {"GameCanvas/SafeArea/Menu/TutoSkillsPanel/Mask2", 2}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.mask);
        const Engine::Rect tab =
            rectOf("GameCanvas/SafeArea/Menu/TabBar/Tab" + std::to_string(f.tab));
        const Engine::Rect top = rectOf(f.mask + "/FrameTop");
        const Engine::Rect bottom = rectOf(f.mask + "/FrameBottom");
        EXPECT_NEAR(top.xMin(), tab.xMin(), 12);
        EXPECT_NEAR(top.xMax(), tab.xMax(), 12);
        EXPECT_NEAR(top.yMax(), tab.yMax(), 12);
        EXPECT_NEAR(bottom.yMin(), tab.yMin(), 12);
    }

    // The dimmed menu still takes its taps; the bar refuses any tab but the gear.
    Press("GameCanvas/SafeArea/Menu/TabBar/Tab3");
    EXPECT_TRUE(Active(kHome));
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/SkillTree"));
    Press("GameCanvas/SafeArea/Menu/TabBar/Tab4");
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Inventory"));
    EXPECT_EQ(hub->tutoUpgrade->tutoStepIndex, 1);  // a tab is no profile change
    world.Advance(1);
    Press("GameCanvas/SafeArea/Menu/TabBar/Tab2");
    EXPECT_TRUE(Active(kHome));
    world.Advance(1);
    Press("GameCanvas/SafeArea/Menu/Home/PlayButton");
    EXPECT_TRUE(Active("GameCanvas/SafeArea/LeagueSelect"));
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

}  // namespace
