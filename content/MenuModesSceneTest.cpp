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
    // Hidden objects too (found from the canvas down).
    static Engine::Rect RectOf(const std::string& path) {
        const std::string canvas = "GameCanvas/";
        GameObject* root = GameObject::Find("GameCanvas");
        Engine::Transform* t = root && path.rfind(canvas, 0) == 0
                                   ? root->transform()->Find(path.substr(canvas.size()))
                                   : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject()->GetComponent<Engine::UI::RectTransform>()->ScreenRect()
                 : Engine::Rect();
    }
    // The mask's frame goes round the control at `target`, and its dim pieces leave the
    // control clear.
    static void ExpectFrames(const std::string& mask, const std::string& target) {
        SCOPED_TRACE(mask + " round " + target);
        const Engine::Rect t = RectOf(target);
        ASSERT_GT(t.width, 0);
        EXPECT_NEAR(RectOf(mask + "/FrameLeft").xMin(), t.xMin(), 12);
        EXPECT_NEAR(RectOf(mask + "/FrameRight").xMax(), t.xMax(), 12);
        EXPECT_NEAR(RectOf(mask + "/FrameTop").yMax(), t.yMax(), 12);
        EXPECT_NEAR(RectOf(mask + "/FrameBottom").yMin(), t.yMin(), 12);
        for (const char* piece : {"Above", "Below", "Left", "Right"}) {
            const Engine::Rect dim = RectOf(mask + "/" + piece);
            for (Engine::Vector2 p : {t.center(), Engine::Vector2{t.xMin() + 2, t.yMin() + 2},
                                      Engine::Vector2{t.xMax() - 2, t.yMax() - 2}})
                EXPECT_FALSE(dim.Contains(p)) << piece << " dims the control";
        }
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
    EXPECT_EQ(dynamic_cast<TutoUpgrade&>(*hub->tutoUpgrade).tutoStepIndex,
              1);  // a tab is no profile change
    world.Advance(1);
    Press("GameCanvas/SafeArea/Menu/TabBar/Tab2");
    EXPECT_TRUE(Active(kHome));
    world.Advance(1);
    Press("GameCanvas/SafeArea/Menu/Home/PlayButton");
    EXPECT_TRUE(Active("GameCanvas/SafeArea/LeagueSelect"));
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(MenuModesSceneTest, TheUpgradeHintsLeaveWithTheirStepsAndFrameWhatTheyPointAt) {
    StartMenu(false);
    GameManager* hub = GameManager::Instance();
    ASSERT_TRUE(hub->tutoUpgrade->IsTutorialActive());
    const std::string panel = "GameCanvas/SafeArea/Menu/TutoUpgradePanel";
    const std::string tabs = "GameCanvas/SafeArea/Menu/TabBar";
    const std::string row =
        "GameCanvas/SafeArea/Menu/Inventory/Tabs/Scroll/Content/BallEquipped/Items/Row1";
    ExpectFrames(panel + "/Mask1", tabs + "/Tab4");

    // The gear tab shows: "open the gear tab" is done and leaves; the hint about the tab's
    // own cards takes its place, round the equipped balls.
    Press((tabs + "/Tab4").c_str());
    world.Advance(1);  // the tab's opening animations
    EXPECT_FALSE(Active((panel + "/Text1").c_str()));
    EXPECT_FALSE(Active((panel + "/Mask1").c_str()));
    EXPECT_TRUE(Active((panel + "/Text2").c_str()));
    ASSERT_TRUE(Active((panel + "/Mask2").c_str()));
    EXPECT_EQ(Text(panel + "/Text2"), "Tap your ball to see what it can do");
    ExpectFrames(panel + "/Mask2", row);
    // The gear tab is the wide one now; the hidden mask still follows it.
    ExpectFrames(panel + "/Mask1", tabs + "/Tab4");

    // The ball's card: the upgrade hint round the focus's upgrade button.
    GameObject* rowObject = GameObject::Find(row);
    ASSERT_TRUE(rowObject && rowObject->transform()->childCount() > 0);
    const std::string card = row + "/" + rowObject->transform()->GetChild(0)->gameObject()->name;
    Press(card.c_str());
    world.Advance(1);
    EXPECT_FALSE(Active((panel + "/Text2").c_str()));
    EXPECT_TRUE(Active((panel + "/Text3").c_str()));
    ASSERT_TRUE(Active((panel + "/Mask3").c_str()));
    const std::string upgrade =
        "GameCanvas/SafeArea/Menu/Inventory/Focus/Card/UpgradeArea/UpgradeButton";
    ASSERT_TRUE(Active(upgrade.c_str()));
    ExpectFrames(panel + "/Mask3", upgrade);

    // Upgraded: the last step is done, nothing of the tutorial stays up.
    Press(upgrade.c_str());
    world.Step(2);
    EXPECT_FALSE(hub->tutoUpgrade->IsTutorialActive());
    for (const char* part : {"/Text1", "/Text2", "/Text3", "/Mask1", "/Mask2", "/Mask3"})
        EXPECT_FALSE(Active((panel + part).c_str())) << part;
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(MenuModesSceneTest, TwoTutorialsShowOneAtATimeAndTheSkillHintLeavesOnTheSkillTree) {
    Engine::PlayerPrefs::SetInt("SavedPlayerLevel", 2);
    StartMenu(false);
    GameManager* hub = GameManager::Instance();
    ASSERT_TRUE(hub->tutoUpgrade->IsTutorialActive());
    ASSERT_TRUE(hub->tutoSkills->IsTutorialActive());
    const std::string upgrade = "GameCanvas/SafeArea/Menu/TutoUpgradePanel";
    const std::string skills = "GameCanvas/SafeArea/Menu/TutoSkillsPanel";
    const std::string tabs = "GameCanvas/SafeArea/Menu/TabBar";
    // The upgrade tutorial holds the bar to the gear tab: it shows, the skill one waits.
    EXPECT_TRUE(Active((upgrade + "/Text1").c_str()));
    EXPECT_FALSE(Active(skills.c_str()));

    // Done with the upgrade (the coins spent moved the skill tutorial's steps on, unseen):
    // the skill tutorial waits for the next visit of the menu rather than show a later step.
    Press((tabs + "/Tab4").c_str());
    world.Advance(1);
    for (int i = 0; i < 3; ++i) hub->tutoUpgrade->NextStep();
    ASSERT_FALSE(hub->tutoUpgrade->IsTutorialActive());
    world.Step(2);
    EXPECT_FALSE(Active(skills.c_str()));

    // The next visit: the upgrade tutorial has run once, the skill one shows from its start.
    Engine::SceneManager::LoadSceneNow(Content::kGameScene);
    world.Step(3);
    world.Advance(1);
    hub = GameManager::Instance();
    ASSERT_TRUE(hub->tutoSkills->IsTutorialActive());
    EXPECT_FALSE(hub->tutoUpgrade->IsTutorialActive());
    ASSERT_TRUE(Active(skills.c_str()));
    EXPECT_TRUE(Active((skills + "/Text1").c_str()));
    ASSERT_TRUE(Active((skills + "/Mask1").c_str()));
    ExpectFrames(skills + "/Mask1", tabs + "/Tab3");

    Press((tabs + "/Tab3").c_str());
    world.Advance(1);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/SkillTree"));
    EXPECT_FALSE(Active((skills + "/Text1").c_str()));
    EXPECT_FALSE(Active((skills + "/Mask1").c_str()));
    EXPECT_TRUE(hub->tutoSkills->IsTutorialActive());
    // On the skill tree, the home tab is the narrow one: the next highlight follows it.
    ExpectFrames(skills + "/Mask2", tabs + "/Tab2");
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

}  // namespace
