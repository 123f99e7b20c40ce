// The first-game lesson's timetable on the virtual clock: its steps, gates and hand, with
// a scripted lane, ball and touch reader, and a round manager that only records the match
// the lesson hands over to.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/round/ITouchReader.h"
#include "game/match/round/RoundTestSupport.h"
#include "game/match/round/TutorialManager.h"

namespace {

using Engine::GameObject;
using RoundTesting::ScriptedBall;

using LessonLane = RoundTesting::SoloModeLane;

// Adds nothing of its own; the tests raise its events directly. It is not assigned to the
// tutorial, so the lesson has to find it by its scene search.
class TouchScreen : public ITouchReader {};

// Stands at the end of the lesson: it writes down each requested match as text, such as "false,
// -1", instead of playing it.
class FirstMatch : public RoundManager {
public:
    std::vector<std::string> starts;
    void TransitionToGame(bool classic, int level) override {
        starts.push_back(std::string(classic ? "true" : "false") + ", " + std::to_string(level));
    }
};

// Builds the scene a lesson needs, with the menu, message, player, roster, hand and three steps.
// Lane and ball exist only once the lesson's first delay has run out, so LaneOf and BallOf give
// null before StartLesson.
class TutorialManagerTest : public ShellTesting::ShellTest {
protected:
    TutorialManagerTest() {
        FinishSdkInit();
        // The two names must match lanePrefab and playerPrefab below, through which the lesson
        // spawns its lane and player.
        RoundTesting::RegisterSoloModeTemplates("LessonLane", "LessonParticipant");

        Engine::World::BuildScope scope;
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        GameObject::Create("Localizer")->AddComponent<Localizer>();
        GameObject* canvas = GameObject::Create("GameCanvas");
        ui = canvas->AddComponent<GameUIManager>();
        ui->menuObject = GameObject::Create("Menu");
        message = Engine::UI::RectTransform::Create("TutorialMessage")->gameObject();
        Engine::UI::RectTransform::Create("Text", message->transform())
            ->gameObject()
            ->AddComponent<Engine::UI::Label>();
        message->SetActive(false);
        ui->tutorialMessage = message;
        player = GameObject::Create("Player")->AddComponent<Player>();
        // Not playing yet, so that the later Playing state can be put down to the lesson.
        player->state = PlayerState::Idle;
        touch = GameObject::Create("Input")->AddComponent<TouchScreen>();

        GameObject* rm = GameObject::Create("RoundManager");
        round = rm->AddComponent<FirstMatch>();
        multiplayer = rm->AddComponent<Multiplayer>();
        multiplayer->playerPrefab = {"LessonParticipant"};

        GameObject* hand = GameObject::Create("Hand");
        anim = hand->AddComponent<Engine::Animation>();
        // The hand must move only when SetAnimationActive plays it, or HandShown would prove
        // nothing.
        anim->playAutomatically = false;
        for (int step = 0; step < 3; ++step) {
            // Named by the code under test, so its lookups by clip name succeed for all three
            // steps.
            const std::string name = TutorialManager::HandClipName(step);
            auto clip = std::make_shared<Engine::AnimationClip>(name);
            clip->SetCurve("", "localPosition.x", Engine::AnimationCurve::Linear(0, 0, 1, 100));
            anim->AddClip(clip, name);
        }
        hand->SetActive(false);

        tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        for (int i = 0; i < 3; ++i) {
            GameObject* step = GameObject::Create("Step" + std::to_string(i));
            // Hidden from the start, because ShowStep touches only the step being left and the one
            // being entered.
            step->SetActive(false);
            steps.push_back(step);
            tutorial->tutorialSteps.emplace_back(step);
        }
        // Three different counts, so that using a neighbouring step's count would show.
        tutorial->stepGateCounts = {1, 2, 3};
        tutorial->lanePrefab = {"LessonLane"};
        tutorial->multiplayer = multiplayer;
        auto pack = std::make_shared<MapPack>();
        pack->name = "Lesson";
        pack->maps = {{"LessonMap"}};
        pack->ballType = BallType::Puck;
        tutorial->mapPack = pack;
        tutorial->uiManager = ui;
        tutorial->anim = anim;
        tutorial->roundManager = round;
        // Past the components' start, with messages of its own.
        world.Step();
        // Start clears the list and refills it from the localizer, so texts set before that step
        // would be lost.
        tutorial->tutorialMessages = {"Slide", "Throw", "Aim"};
    }

    // Starts the lesson and runs until its lane is up.
    void StartLesson() {
        tutorial->TransitionToGame();
        // The extra 0.05 s puts the clock safely past the delayed calls, not right on their due
        // time.
        world.Advance(TutorialManager::kTransitionDelay + 0.05f);
    }
    std::vector<bool> ShownSteps() const {
        std::vector<bool> out;
        for (GameObject* s : steps) out.push_back(s->activeSelf());
        return out;
    }
    LessonLane* LaneOf() const {
        return tutorial->laneObject ? tutorial->laneObject->GetComponent<LessonLane>() : nullptr;
    }
    // The lesson holds the ball by its interface; the cast reaches the script's record of calls
    // and gives null when there is no ball.
    ScriptedBall* BallOf() const { return dynamic_cast<ScriptedBall*>(tutorial->ball.Get()); }
    // Needs both, since an active hand may be stopped and a hidden one is no use to the player.
    bool HandShown() const { return anim && anim->gameObject()->activeSelf() && anim->isPlaying(); }
    std::string MessageText() const {
        return message->GetComponentInChildren<Engine::UI::Label>(true)->text;
    }
    // Counts whole lines only, so the start message is not mixed up with the longer one about an
    // ignored start.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log->lines) n += l == line;
        return n;
    }

    PlayerInfos* infos = nullptr;
    GameUIManager* ui = nullptr;
    GameObject* message = nullptr;
    Player* player = nullptr;
    TouchScreen* touch = nullptr;
    FirstMatch* round = nullptr;
    Multiplayer* multiplayer = nullptr;
    Engine::Animation* anim = nullptr;
    TutorialManager* tutorial = nullptr;
    std::vector<GameObject*> steps;
};

// The checks at 0.45 s and 0.55 s bracket the 0.5 s wipe: before it only the step object is up,
// after it come the lane, the message and the hand, and the menu is gone.
TEST_F(TutorialManagerTest, StepZeroShowsAtOnceAndTheLaneHalfASecondLater) {
    tutorial->TransitionToGame();
    EXPECT_TRUE(Logged("TutorialManager: TransitionToGame"));
    EXPECT_EQ(ShownSteps(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(ui->menuObject->activeSelf());
    world.Advance(0.45f);
    EXPECT_EQ(LaneOf(), nullptr);
    EXPECT_FALSE(HandShown());

    world.Advance(0.1f);
    LessonLane* lane = LaneOf();
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(tutorial->laneObject->transform()->position(), Engine::Vector3::zero());
    // No skill picker, pin mass locked, automatic re-rack, no frame progression.
    EXPECT_EQ(lane->calls, (std::vector<std::string>{"Init side locked reset", "StartPhase 2"}));
    ASSERT_NE(lane->settings.player, nullptr);
    EXPECT_TRUE(lane->settings.isPlayerLane);
    EXPECT_EQ(lane->settings.ballType, BallType::Puck);
    ASSERT_EQ(lane->settings.maps.size(), 1u);
    EXPECT_EQ(lane->settings.maps[0].name, "LessonMap");
    // The local player alone, playing.
    EXPECT_EQ(multiplayer->GetPlayers().size(), 1u);
    EXPECT_EQ(lane->settings.player->id, 0);
    EXPECT_EQ(player->GetState(), PlayerState::Playing);
    // The lesson must steer the very ball of the player on the lane, not another one.
    EXPECT_EQ(tutorial->ball.Get(), lane->settings.player->ball.Get());
    EXPECT_FALSE(ui->menuObject->activeSelf());
    // The first message and the slide hand.
    EXPECT_TRUE(message->activeSelf());
    EXPECT_EQ(MessageText(), tutorial->tutorialMessages[0]);
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(anim->IsPlaying("HandAnimSlide"));
    // The frame flag of the round stays off: the lesson's lane simply has no frames.
    EXPECT_FALSE(round->IsTutorial());
}

TEST_F(TutorialManagerTest, ASecondStartWhileTheLessonRunsIsIgnored) {
    tutorial->TransitionToGame();
    // Still inside the 0.5 s wait. An accepted second start would file another lane, and by 0.7 s
    // both would be in the scene.
    world.Advance(0.2f);
    tutorial->TransitionToGame();
    EXPECT_TRUE(
        Logged("TutorialManager: the lesson has already started, TransitionToGame ignored"));
    world.Advance(0.5f);
    EXPECT_EQ(Count("TutorialManager: TransitionToGame"), 1);
    EXPECT_EQ(Engine::FindObjectsByType<LessonLane>().size(), 1u);
    EXPECT_EQ(tutorial->stepIndex, 0);
}

TEST_F(TutorialManagerTest, GatePassesMoveOnAtTheExactCountAndTheBallJoinsInTwoSecondsLater) {
    StartLesson();
    ScriptedBall* ball = BallOf();
    ASSERT_NE(ball, nullptr);
    // Forgets what the lane's set-up may have asked of the ball, so the list below holds only the
    // step change's calls.
    ball->calls.clear();

    // Step 0 needs one pass.
    tutorial->GatePassed();
    EXPECT_TRUE(Logged("Next Step: 1"));
    EXPECT_EQ(tutorial->stepIndex, 1);
    EXPECT_EQ(tutorial->gateCurrentCount, 0);
    EXPECT_EQ(ShownSteps(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(message->activeSelf());  // the step-done notice replaced it
    // Together with the 0.1 s below this brackets the 2 s pause: nothing at 1.95 s, everything at
    // 2.05 s.
    world.Advance(1.95f);
    EXPECT_TRUE(ball->calls.empty());
    EXPECT_FALSE(message->activeSelf());
    world.Advance(0.1f);
    EXPECT_EQ(ball->calls, std::vector<std::string>{"SetInteractable true"});
    EXPECT_TRUE(message->activeSelf());
    EXPECT_EQ(MessageText(), tutorial->tutorialMessages[1]);
    EXPECT_TRUE(anim->IsPlaying("HandAnimSwipe"));

    // Step 1 needs two: three passes in a row (one throw through three gates) move on at
    // the second and count the third for step 2.
    tutorial->GatePassed();
    EXPECT_EQ(tutorial->stepIndex, 1);
    tutorial->GatePassed();
    tutorial->GatePassed();
    // The second pass moved on and reset the count, so the third is the first of the three that
    // step 2 needs.
    EXPECT_EQ(tutorial->stepIndex, 2);
    EXPECT_EQ(tutorial->gateCurrentCount, 1);
    EXPECT_EQ(Count("Next Step: 2"), 1);
    world.Advance(2.05f);
    EXPECT_TRUE(anim->IsPlaying("HandAnimAimSwipe"));
    EXPECT_EQ(MessageText(), tutorial->tutorialMessages[2]);
}

TEST_F(TutorialManagerTest,
       TheLastStepCountsTheGameAndTheLeagueMatchFollowsTwoAndAHalfSecondsLater) {
    StartLesson();
    // One pass per step is enough here; the list keeps its three entries because a step without
    // one would ignore its gates.
    tutorial->stepGateCounts = {1, 1, 1};
    tutorial->GatePassed();
    // Waits out the 2 s pause, so that the step's own calls to the ball are over before the record
    // is cleared below.
    world.Advance(2.1f);
    tutorial->GatePassed();
    world.Advance(2.1f);
    ScriptedBall* ball = BallOf();
    ASSERT_NE(ball, nullptr);
    ball->calls.clear();
    // References instead of plain pointers, because they can be tested after their objects have
    // been destroyed.
    Engine::Ref<GameObject> laneObject = tutorial->laneObject;
    Engine::Ref<GameObject> participant = ball->transform()->parent()->gameObject();
    Engine::Ref<GameObject> hand = anim->gameObject();

    tutorial->GatePassed();
    EXPECT_TRUE(Logged("Next Step: 3"));
    EXPECT_TRUE(tutorial->IsFinished());
    EXPECT_EQ(ball->calls, std::vector<std::string>{"SetInteractable false"});
    // The game counts at the moment of the last gate, in memory and in the saved value, and does
    // not wait for the clearing.
    EXPECT_EQ(infos->levelId, 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SavedLevelId", 0), 1);
    EXPECT_EQ(ShownSteps(), (std::vector<bool>{false, false, false}));
    // The touches are no longer followed: a touch leaves the hand as it is.
    const bool handBefore = hand->activeSelf();
    // The hand is showing at this point, as the last step's pause has passed, so a touch that was
    // still followed would hide it.
    touch->OnStartTouch.Invoke({10, 10});
    EXPECT_EQ(hand->activeSelf(), handBefore);
    // A gate passed after the end counts for nothing.
    tutorial->GatePassed();
    EXPECT_EQ(Count("Next Step: 4"), 0);

    // The clearing is due at 2.0 + 0.5 s: at 2.45 s the lane still stands, at 2.55 s the match has
    // been asked for.
    world.Advance(2.45f);
    EXPECT_TRUE(round->starts.empty());
    EXPECT_TRUE(laneObject);
    world.Advance(0.1f);
    // Cleared from inside its own delayed call, and the rest of that call still ran.
    EXPECT_EQ(round->starts, std::vector<std::string>{"false, -1"});
    world.Step();
    EXPECT_FALSE(laneObject);
    EXPECT_FALSE(hand);
    EXPECT_FALSE(participant);
    EXPECT_TRUE(multiplayer->GetPlayers().empty());
    // A second start after the lesson is ignored too.
    tutorial->TransitionToGame();
    EXPECT_EQ(Count("TutorialManager: TransitionToGame"), 1);
    // Twice the length of the closing pause, so a second hand-over would have happened by now.
    world.Advance(5);
    EXPECT_EQ(round->starts.size(), 1u);
}

TEST_F(TutorialManagerTest, TheHandHidesOnEveryTouchAndReturnsFiveSecondsAfterTheLastRelease) {
    StartLesson();
    ASSERT_TRUE(HandShown());
    // The positions are arbitrary, since the lesson's handlers ignore them.
    touch->OnStartTouch.Invoke({500, 300});
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(anim->gameObject()->activeSelf());
    touch->OnEndTouch.Invoke({800, 300});
    world.Advance(3);
    // Comes at 3 s and cancels the reminder due at 5 s; the release that follows files one due at
    // 8 s. The checks then fall at 7.9 s and 8.05 s.
    touch->OnStartTouch.Invoke({500, 300});
    touch->OnEndTouch.Invoke({500, 900});
    world.Advance(4.9f);  // 7.9 s after the first release: that reminder was cancelled
    EXPECT_FALSE(HandShown());
    world.Advance(0.15f);
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(anim->IsPlaying("HandAnimSlide"));
}

TEST_F(TutorialManagerTest, ATouchNeverCancelsAStepChange) {
    StartLesson();
    ScriptedBall* ball = BallOf();
    ASSERT_NE(ball, nullptr);
    tutorial->GatePassed();
    ball->calls.clear();
    world.Advance(1);
    // One second into the 2 s pause. The touch cancels calls filed under the hand, while the step
    // change is filed under the tutorial and has to survive.
    touch->OnStartTouch.Invoke({500, 300});
    touch->OnEndTouch.Invoke({500, 900});
    // Leaves the finger down and drops the reminder of the release before it, so the hand seen at
    // the end can only come from the step change.
    touch->OnStartTouch.Invoke({500, 300});
    world.Advance(1.05f);
    EXPECT_EQ(ball->calls, std::vector<std::string>{"SetInteractable true"});
    EXPECT_EQ(MessageText(), tutorial->tutorialMessages[1]);
    // The step's hand comes on with it, even under the finger.
    EXPECT_TRUE(HandShown());
}

}  // namespace
