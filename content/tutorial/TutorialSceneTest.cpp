// The lesson on the game's own scene: a new player's confirmation of character creation
// starts it, its lane, map, step, message and hand come up, and a finger dragged sideways
// slides the real ball onto the first step's mark; the lesson's points stay behind when the
// first league match starts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameSceneTestSupport.h"
#include "content/tutorial/TutorialContent.h"
#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/match/round/IBall.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/Round.h"
#include "game/match/round/Score.h"
#include "game/match/round/TutorialManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/economy/CharacterCreation.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;

class TutorialSceneTest : public SceneTesting::GameSceneFixture {
protected:
    // A fresh install up to the character creation on screen.
    void StartFresh() {
        LoadGameScene();
        world.Step(3);
        FinishSdkInit();
        world.Advance(0.6f);
        hub = GameManager::Instance();
        ASSERT_NE(hub, nullptr);
        tutorial = dynamic_cast<TutorialManager*>(hub->tutorialManager.Get());
        ASSERT_NE(tutorial, nullptr);
    }
    void Confirm() {
        dynamic_cast<CharacterCreation&>(*hub->characterCreation).confirmButton->onClick.Invoke();
    }
    // A finger dragged sideways near the bowler, rising a little as a real one does, then
    // held still for a moment.
    void Drag(float pixels) {
        const Vector2 from(540, 340);
        Engine::Input::InputFeed::PointerDown(2, from);
        world.Step();
        for (int i = 1; i <= 40; ++i) {
            const float t = static_cast<float>(i) / 40;
            Engine::Input::InputFeed::PointerMove(2, from + Vector2(pixels * t, 40 * t));
            world.Step();
        }
        world.Advance(0.4f);
        Engine::Input::InputFeed::PointerUp(2, from + Vector2(pixels, 40));
        world.Step(2);
    }

    GameManager* hub = nullptr;
    TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialSceneTest, TheConfirmationStartsTheLessonOnItsOwnLaneWithTheFirstStepShown) {
    StartFresh();
    ASSERT_TRUE(Active("GameCanvas/SafeArea/CharacterCreationUI"));
    Confirm();
    EXPECT_TRUE(Logged("TutorialManager: TransitionToGame"));
    EXPECT_TRUE(Active("TutorialManager/TutorialStep1"));
    EXPECT_FALSE(Active("TutorialManager/TutorialStep2"));
    // The menu's tutorial button is still up while the wipe comes in: a press is ignored.
    ASSERT_TRUE(Active("GameCanvas/SafeArea/Menu/Home/TutorialButton"));
    hub->LoadTutorial();
    EXPECT_TRUE(
        Logged("TutorialManager: the lesson has already started, TransitionToGame ignored"));

    world.Advance(0.6f);
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu"));
    ASSERT_NE(tutorial->laneObject.Get(), nullptr);
    EXPECT_EQ(tutorial->laneObject->transform()->position(), Engine::Vector3::zero());
    Round* map = tutorial->laneObject->GetComponentInChildren<Round>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->gameObject()->name.rfind(Content::Tutorial::kTutorialMap, 0), 0u);
    // The English message and the slide hand.
    EXPECT_TRUE(Active("GameCanvas/SafeArea/TutorialMessage"));
    auto* text = GameObject::Find("GameCanvas/SafeArea/TutorialMessage")
                     ->GetComponentInChildren<Engine::UI::Label>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Slide your finger sideways to move the ball onto the green mark");
    EXPECT_TRUE(Active("GameCanvas/SafeArea/TutorialHand"));
    EXPECT_TRUE(tutorial->anim->IsPlaying("HandAnimSlide"));
    // Only the local player, on the lesson's lane; no lobby slot filled before the first game.
    ASSERT_NE(tutorial->ball.Get(), nullptr);
    EXPECT_TRUE(tutorial->ball->IsInteractable());
    EXPECT_EQ(Engine::FindObjectsByType<IBall>().size(), 1u);
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(TutorialSceneTest, ASidewaysDragSlidesTheBallOntoTheMarkAndPassesTheFirstStep) {
    StartFresh();
    Confirm();
    world.Advance(1.5f);
    IBall* ball = tutorial->ball.Get();
    ASSERT_NE(ball, nullptr);
    // A short drag to the left does not reach the mark, which is on the right.
    Drag(-150);
    EXPECT_LT(ball->transform()->position().x, -0.5f);
    EXPECT_EQ(tutorial->stepIndex, 0);
    // The hand went away at the touch.
    EXPECT_FALSE(Active("GameCanvas/SafeArea/TutorialHand"));
    Drag(420);
    EXPECT_GT(ball->transform()->position().x, 1.4f);
    EXPECT_TRUE(Logged("Next Step: 1"));
    EXPECT_EQ(tutorial->stepIndex, 1);
    EXPECT_FALSE(Active("TutorialManager/TutorialStep1"));
    EXPECT_TRUE(Active("TutorialManager/TutorialStep2"));
    // The drags moved the ball only sideways: it is still in hand.
    EXPECT_NEAR(ball->transform()->position().z, 0, 0.05f);
}

// The first league match's total starts from 0 whatever the lesson scored, and follows the
// standings' total from its first pins on.
TEST_F(TutorialSceneTest, TheLessonsPointsDoNotCarryIntoTheFirstMatch) {
    StartFresh();
    Confirm();
    world.Advance(1.5f);
    Score* score = Score::Instance();
    ASSERT_NE(score, nullptr);
    ASSERT_NE(score->totalScoreText.Get(), nullptr);
    const auto total = [&] { return score->totalScoreText->text; };
    score->UpdateScore(9, 0, false, false);
    score->UpdateScore(4, 0, false, false);
    ASSERT_EQ(total(), "13");

    for (int step = 0; step < 3; ++step) tutorial->NextStep();
    world.Advance(3);
    ASSERT_TRUE(Logged("RoundManager: TransitionToGame(False, -1)"));
    EXPECT_EQ(total(), "0");
    EXPECT_EQ(score->PlayerScore(), 0);
    EXPECT_EQ(score->FrameScores(), (std::vector<int>{0, 0, 0}));

    world.Advance(7);
    Multiplayer* roster = hub->multiplayer.Get();
    ASSERT_NE(roster, nullptr);
    score->UpdateScore(7, 0, false, false);
    EXPECT_EQ(total(), "7");
    EXPECT_EQ(roster->GetScore(0), 7);
}

}  // namespace
