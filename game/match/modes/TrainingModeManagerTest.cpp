// The training mode's timetable on the virtual clock, with a lane, a ball and a camera that
// record what they are asked.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/match/modes/TrainingModeManager.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/RoundTestSupport.h"

namespace {

using Engine::GameObject;
using RoundTesting::ScriptedBall;

using PracticeLane = RoundTesting::SoloModeLane;

// Stands in for the real camera and moves nothing: each request becomes one string, so a test can
// compare the whole list at once.
class CameraRecorder : public CameraMovement {
public:
    std::vector<std::string> moves;
    void MoveToTarget(TargetPreset preset, float duration, bool laneDelta) override {
        // The preset is written as its integer and std::to_string gives six decimals, so Idle for
        // 0.75 s with the lane delta reads "1 0.750000 lane".
        moves.push_back(std::to_string(static_cast<int>(preset)) + " " + std::to_string(duration) +
                        (laneDelta ? " lane" : ""));
    }
};

// Builds a small menu scene around one TrainingModeManager. Tests call world.Step() first, so that
// Start has run, and then move the virtual clock themselves.
class TrainingModeManagerTest : public ShellTesting::ShellTest {
protected:
    TrainingModeManagerTest() {
        FinishSdkInit();
        facade.Install();
        RoundTesting::RegisterSoloModeTemplates("PracticeLane", "PracticeParticipant");

        // Lives until the constructor returns, so all the objects below are created and wired
        // inside the one scope.
        Engine::World::BuildScope scope;
        GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        GameObject* canvas = GameObject::Create("GameCanvas");
        ui = canvas->AddComponent<GameUIManager>();
        ui->menuObject = GameObject::Create("Menu");
        ui->hudObject = GameObject::Create("HUD");
        // HUD and button start hidden and the player Idle, so that the changes the tests look for
        // can be told from the starting state.
        ui->hudObject->SetActive(false);
        button = GameObject::Create("TrainingButton");
        button->SetActive(false);
        player = GameObject::Create("Player")->AddComponent<Player>();
        player->state = PlayerState::Idle;
        camera = GameObject::Create("Camera")->AddComponent<CameraRecorder>();
        GameObject* rm = GameObject::Create("RoundManager");
        round = rm->AddComponent<RoundManager>();
        multiplayer = rm->AddComponent<Multiplayer>();
        // Both template names must match those registered above, or no lane or participant can be
        // built from them.
        multiplayer->playerPrefab = {"PracticeParticipant"};
        timer = rm->AddComponent<GameTimer>();

        training = GameObject::Create("Training")->AddComponent<TrainingModeManager>();
        training->lanePrefab = {"PracticeLane"};
        training->multiplayer = multiplayer;
        auto pack = std::make_shared<MapPack>();
        pack->name = "Practice";
        pack->maps = {{"PracticeMap"}};
        pack->ballType = BallType::Puck;
        training->mapPack = pack;
        training->uiManager = ui;
        training->trainingModeButton = button;
        // Being set here, this camera is the one Camera() returns, without asking
        // CameraMovement::Main().
        training->cameraMovement = camera;
    }
    // Null until StartPractice has stored the lane object, which is how the tests see that nothing
    // was built yet.
    PracticeLane* LaneOf() const {
        return training->laneObject ? training->laneObject->GetComponent<PracticeLane>() : nullptr;
    }

    RoundTesting::FacadeRecorder facade;
    GameUIManager* ui = nullptr;
    GameObject* button = nullptr;
    Player* player = nullptr;
    CameraRecorder* camera = nullptr;
    RoundManager* round = nullptr;
    Multiplayer* multiplayer = nullptr;
    GameTimer* timer = nullptr;
    TrainingModeManager* training = nullptr;
};

TEST_F(TrainingModeManagerTest, TheButtonShowsAndHalfASecondAfterThePressTheLocalPlayerPractises) {
    world.Step();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(training->player.Get(), player);

    training->TransitionToGame();
    EXPECT_TRUE(Logged("TrainingMode: TransitionToGame"));
    EXPECT_TRUE(ui->IsLoadingScreenActive() || ui->loadingScreen == nullptr);
    // 0.45 s is still short of the 0.5 s delay, so the menu must be up and the lane absent; the
    // next 0.1 s brings the clock to 0.55 s, past it.
    world.Advance(0.45f);
    EXPECT_EQ(LaneOf(), nullptr);
    EXPECT_TRUE(ui->menuObject->activeSelf());

    world.Advance(0.1f);
    PracticeLane* lane = LaneOf();
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(training->laneObject->transform()->position(), Engine::Vector3::zero());
    EXPECT_EQ(training->laneObject->transform()->rotation(), Engine::Quaternion::identity());
    // No skill picker; pin mass locked, automatic re-rack and frame progression on; a phase
    // without end.
    EXPECT_EQ(lane->calls,
              (std::vector<std::string>{"Init side locked reset frames", "StartPhase -1"}));
    ASSERT_NE(lane->settings.player, nullptr);
    EXPECT_TRUE(lane->settings.isPlayerLane);
    EXPECT_EQ(lane->settings.ballType, BallType::Puck);
    // An ASSERT, since the next line indexes the first map and must not run on an empty list.
    ASSERT_EQ(lane->settings.maps.size(), 1u);
    EXPECT_EQ(lane->settings.maps[0].name, "PracticeMap");
    // The local player alone, the ball in play, the camera behind it, the state Playing.
    EXPECT_EQ(multiplayer->GetPlayers().size(), 1u);
    // The cast reaches the recording ball's call list; a null result would mean that the lane was
    // given another kind of ball.
    auto* ball = dynamic_cast<ScriptedBall*>(training->ball.Get());
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball, lane->settings.player->ball.Get());
    // Looks for the one call instead of comparing the whole list, so other calls on the ball do
    // not matter here.
    EXPECT_NE(std::find(ball->calls.begin(), ball->calls.end(), "SetEnabled true"),
              ball->calls.end());
    EXPECT_EQ(camera->moves, (std::vector<std::string>{"1 0.750000 lane"}));
    EXPECT_EQ(player->GetState(), PlayerState::Playing);
    EXPECT_FALSE(ui->menuObject->activeSelf());
    EXPECT_TRUE(ui->hudObject->activeSelf());

    // No turn timer and no game reported, however long the player waits.
    world.Advance(60);
    EXPECT_FALSE(timer->isRunning);
    EXPECT_FALSE(Logged("GameTimer: StartTimer"));
    EXPECT_TRUE(facade.calls.empty());
    // The streamed front() is evaluated only when the expectation fails, that is when there is at
    // least one error to print.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

// The second press comes at 0.2 s, inside the 0.5 s delay. Were it accepted, its lane would be due
// at 0.7 s, well within the 1.2 s that the test covers.
TEST_F(TrainingModeManagerTest, ASecondPressWhileTheWipeComesInBuildsNoSecondLane) {
    world.Step();
    training->TransitionToGame();
    world.Advance(0.2f);
    training->TransitionToGame();
    world.Advance(1);
    EXPECT_EQ(Engine::FindObjectsByType<PracticeLane>().size(), 1u);
    EXPECT_EQ(multiplayer->GetPlayers().size(), 1u);
    // Two calls are one Init and one StartPhase, so the single lane was not set up again either.
    EXPECT_EQ(LaneOf()->calls.size(), 2u);
}

}  // namespace
