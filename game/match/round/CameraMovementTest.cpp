/*
 * Runs the rig in a stepped world and compares the camera's transform with positions worked out
 * from the same formulas. The fixture builds a player, a camera with the rig, a numbered set of
 * shots and a ball; tests then set the rig's public fields, call one of its moves and step time.
 * Frame and Run count steps exactly, so a check can fall half-way through a move or just after its
 * end. Log lines and the rig's tween lists are checked as well where the transform alone would not
 * tell.
 */
#include "game/match/round/CameraMovement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/match/round/IBall.h"
#include "game/match/round/Player.h"
#include "game/shell/PlayerConfig.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Engine::Tweening::Ease;

// One second is 8 steps.
constexpr float kStep = 0.125f;  // exact in binary, so frame sums stay exact
// Differs from zero in x alone, so a lane offset wrongly added or left out shows up as an error of
// 16 in x.
const Vector3 kLane{16, 0, 0};

// The overrides do nothing: the rig needs the ball just for its transform and its IBall component.
class TestBall : public IBall {
public:
    void InitPlayer(const std::shared_ptr<OnlinePlayer>&) override {}
    void SetInteractable(bool) override {}
    void SetEnabled(bool, bool) override {}
    void Reset(float, bool) override {}
};

// An absolute distance, for positions that went through interpolation; cuts are compared exactly
// instead.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    return Vector3::Distance(a, b) <= tolerance;
}
bool Near(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b) < 0.05f;
}

// A rig on the main camera with one shot per preset, each at (preset, 10, 20) turned by the
// preset's number of degrees, linear unless set otherwise; a ball on the local player's lane,
// 16 to the right of the lane the shots were authored for.
class CameraMovementTest : public ShellTesting::ShellTest {
protected:
    CameraMovementTest() {
        Engine::World::BuildScope scope;
        player = GameObject::Create("Player")->AddComponent<Player>();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 1, -10});
        view = cam->AddComponent<Engine::Camera>();
        rig = cam->AddComponent<CameraMovement>();
        // The preset's value doubles as its index in the map, which Shot relies on. Inserting or
        // reordering entries here would make Shot return the wrong transform.
        for (int p = 0; p <= 12; ++p) {
            Transform* t = Place("Shot" + std::to_string(p), {float(p), 10, 20}, {0, float(p), 0});
            rig->cameraPositionMap.push_back({static_cast<TargetPreset>(p), t, Ease::Linear});
        }
        ball = GameObject::Create("PlayerBall")->AddComponent<TestBall>();
        // Half a unit off the lane's centre, so that following the ball (x = 16.5) can be told
        // from merely adding the lane offset (x = 16).
        ball->transform()->SetPosition(kLane + Vector3{0.5f, 0.5f, 0});
        rig->InitBall(ball, kLane);
    }

    Transform* Place(const std::string& name, Vector3 at, Vector3 euler = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPositionAndRotation(at, Quaternion::Euler(euler));
        return go->transform();
    }
    Transform* Shot(TargetPreset preset) const {
        return rig->cameraPositionMap[static_cast<int>(preset)].transform.Get();
    }
    Transform* Cam() const { return rig->transform(); }
    // Rounds to whole steps: 1.5 seconds is 12 steps. A time that is no multiple of kStep is
    // silently rounded to the nearest one.
    void Run(float seconds) { world.Step(static_cast<int>(std::lround(seconds / kStep)), kStep); }
    // A tween made between frames moves from the next frame on.
    void Frame() { world.Step(1, kStep); }

    Player* player = nullptr;
    Engine::Camera* view = nullptr;
    CameraMovement* rig = nullptr;
    TestBall* ball = nullptr;
};

TEST_F(CameraMovementTest, ACutJumpsToTheShotAndLeavesTheFollowStateAlone) {
    // A value that no shot has, so any write to the base position by a cut would be noticed.
    rig->currentCameraPosition = {7, 7, 7};
    struct Case {
        TargetPreset preset;
        bool laneDelta;
        Vector3 offset;
    };
    // The last two cases pass the flag as true and still expect no offset, since the round-end
    // shots ignore the lane.
    for (const Case c :
         {Case{TargetPreset::AlleyEnd, false, {}}, Case{TargetPreset::AlleyEnd, true, kLane},
          Case{TargetPreset::RoundEnd, true, {}}, Case{TargetPreset::RoundEndLoser, true, {}}}) {
        SCOPED_TRACE(Engine::EnumToString(c.preset));
        rig->MoveToTarget(c.preset, 0, c.laneDelta);
        EXPECT_EQ(Cam()->position(), Shot(c.preset)->position() + c.offset);
        EXPECT_TRUE(Near(Cam()->rotation(), Shot(c.preset)->rotation()));
        EXPECT_EQ(rig->currentCameraPosition, Vector3(7, 7, 7)) << "left stale";
    }
    EXPECT_TRUE(Logged("CameraMovement: MoveToTarget: AlleyEnd - 0 - Linear"));
    EXPECT_FALSE(rig->isFollowing);
    EXPECT_TRUE(rig->tweeners.empty());
}

TEST_F(CameraMovementTest, ATimedMoveEasesThereAndAddsTheLaneOffsetExceptForTheRoundEnd) {
    struct Case {
        TargetPreset preset;
        Vector3 offset;
    };
    for (const Case c : {Case{TargetPreset::AlleyEnd, kLane}, Case{TargetPreset::RoundEnd, {}},
                         Case{TargetPreset::RoundEndLoser, {}}}) {
        SCOPED_TRACE(Engine::EnumToString(c.preset));
        // Gives each case the same known start and clears the tweens of the case before.
        rig->MoveToTarget(TargetPreset::Loading, 0);
        const Vector3 from = Cam()->position();
        rig->MoveToTarget(c.preset, 2, false);  // a timed move ignores the flag
        EXPECT_EQ(rig->tweeners.size(), 2u);
        Frame();
        // With the frame above this makes 8 steps, which is 1 second of the 2-second move.
        Run(1 - kStep);
        const Vector3 to = Shot(c.preset)->position() + c.offset;
        EXPECT_TRUE(Near(Cam()->position(), from + (to - from) * 0.5f)) << "linear, half-way";
        EXPECT_TRUE(Near(rig->currentCameraPosition, Cam()->position()));
        Run(1);
        EXPECT_TRUE(Near(Cam()->position(), to));
        EXPECT_TRUE(Near(Cam()->rotation(), Shot(c.preset)->rotation()));
    }
    // An ease other than the fixture's linear one shows that the logged name comes from the shot,
    // and 0.75 that fractions are printed.
    rig->cameraPositionMap[static_cast<int>(TargetPreset::Idle)].easeType = Ease::OutCubic;
    rig->MoveToTarget(TargetPreset::Idle, 0.75f, true);
    EXPECT_TRUE(Logged("CameraMovement: MoveToTarget: Idle - 0.75 - OutCubic"));
}

TEST_F(CameraMovementTest, ANewMoveStopsTheLastOne) {
    rig->MoveToTarget(TargetPreset::AlleyEnd, 2);
    // A copy of the shared pointers: the next move empties the rig's list, and the old tweens must
    // still be there to be asked.
    const auto first = rig->tweeners;
    Frame();
    rig->MoveToTarget(TargetPreset::MainMenu, 1);
    for (const auto& tween : first) EXPECT_FALSE(tween->IsActive());
    Frame();
    Run(1);
    // The flag was left at false, yet the lane offset is expected, because a timed move adds it
    // regardless.
    EXPECT_TRUE(Near(Cam()->position(), Shot(TargetPreset::MainMenu)->position() + kLane));
}

TEST_F(CameraMovementTest, AFinishedMoveToIdleWatchesTheBallInHand) {
    rig->MoveToTarget(TargetPreset::AlleyEnd, 1);
    // This frame and the run after it make 9 steps for a move of 8, so the completion has surely
    // run before the checks.
    Frame();
    Run(1);
    EXPECT_FALSE(rig->isIdleFollowing);
    rig->MoveToTarget(TargetPreset::Idle, 1, true);
    Frame();
    Run(1);
    ASSERT_TRUE(rig->isFollowing);
    EXPECT_TRUE(rig->isIdleFollowing);
    EXPECT_EQ(rig->ballFollow.Get(), Shot(TargetPreset::Idle));
    EXPECT_EQ(rig->ball.Get(), ball->transform());
    // Each frame a step of dt x movementSpeed towards (the ball's x, the shot's y and z).
    rig->movementSpeed = 2;
    const Vector3 shot = Shot(TargetPreset::Idle)->position();
    const Vector3 target{ball->transform()->position().x, shot.y, shot.z};
    // Starts from the rig's own value, because the watch may already have moved the camera in the
    // spare step after arrival.
    Vector3 expected = rig->currentCameraPosition;
    for (int i = 0; i < 4; ++i) {
        Frame();
        // Repeats the rig's interpolation: 0.125 x 2 closes a quarter of the remaining gap per
        // frame.
        expected = expected + (target - expected) * (kStep * 2);
        EXPECT_TRUE(Near(Cam()->position(), expected)) << "frame " << i;
        EXPECT_TRUE(Near(Cam()->rotation(), Shot(TargetPreset::Idle)->rotation()));
    }
    // Any other finished shot ends the watch, but the follow goes on.
    rig->MoveToTarget(TargetPreset::IdleZoomed, 0.5f);
    Frame();
    Run(0.5f);
    EXPECT_FALSE(rig->isIdleFollowing);
    EXPECT_TRUE(rig->isFollowing);
}

TEST_F(CameraMovementTest, TheThrownBallIsFollowedFromAFollowPosition) {
    // The two positions differ in place and in pitch, so the checks below hold only for the one
    // that was picked.
    rig->ballFollowPositions = {Place("FollowA", {0, 3, -6}, {10, 0, 0}),
                                Place("FollowB", {1, 4, -8}, {12, 0, 0})};
    player->SetState(PlayerState::Playing);
    rig->MoveToTarget(TargetPreset::AlleyEnd, 2);
    // Copied before FollowBall empties the list, to show that the tweens were stopped and not
    // merely forgotten.
    const auto move = rig->tweeners;
    rig->FollowBall();
    EXPECT_TRUE(Logged("CameraMovement: FollowBall"));
    EXPECT_TRUE(rig->tweeners.empty());
    for (const auto& tween : move) EXPECT_FALSE(tween->IsActive());
    ASSERT_TRUE(rig->isFollowing);
    EXPECT_FALSE(rig->isIdleFollowing);
    Transform* offset = rig->ballFollow.Get();
    ASSERT_TRUE(offset == rig->ballFollowPositions[0].Get() ||
                offset == rig->ballFollowPositions[1].Get());

    // The ball rolls at 40 a second; the camera closes on ball + offset by dt each frame.
    Vector3 expected = rig->currentCameraPosition;
    for (int i = 1; i <= 8; ++i) {
        // 5 units per step, so the ball is 40 down the lane after the eighth.
        ball->transform()->SetPosition(kLane + Vector3{0.5f, 0.5f, 40 * kStep * i});
        Frame();
        const Vector3 p = ball->transform()->position() + offset->position();
        // movementSpeed is still 1 here, so the fraction closed per frame is the step itself, an
        // eighth.
        expected = expected + (p - expected) * kStep;
        EXPECT_TRUE(Near(Cam()->position(), expected, 1e-3f)) << "frame " << i;
        EXPECT_TRUE(Near(Cam()->rotation(), offset->rotation()));
    }
    rig->movementSpeed = 1 / kStep;  // a whole step: on the spot
    Frame();
    EXPECT_TRUE(Near(Cam()->position(), ball->transform()->position() + offset->position()));

    // The picks are drawn uniformly from the list.
    std::set<Transform*> picked;
    for (int i = 0; i < 20; ++i) {
        rig->FollowBall();
        picked.insert(rig->ballFollow.Get());
    }
    // If both are equally likely, 20 draws miss one of them about once in 524,288 runs.
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(CameraMovementTest, NoFollowUnlessThePlayerPlaysOrSpectates) {
    rig->ballFollowPositions = {Place("Follow", {0, 3, -6})};
    for (PlayerState state : {PlayerState::Lobby, PlayerState::Idle, PlayerState::Failed,
                              PlayerState::Finished, PlayerState::Spectating}) {
        SCOPED_TRACE(Engine::EnumToString(state));
        // FollowBall does not clear this flag in the states that refuse the follow, so a value
        // left over from an earlier case would spoil the check.
        rig->isFollowing = false;
        player->SetState(state);
        // A running move is needed to see it stopped; it lasts 2 seconds, far beyond the half
        // second watched below.
        rig->MoveToTarget(TargetPreset::AlleyEnd, 2);
        Frame();
        const Vector3 at = Cam()->position();
        rig->FollowBall();
        EXPECT_EQ(rig->isFollowing, state == PlayerState::Spectating);
        EXPECT_TRUE(rig->tweeners.empty()) << "the moves stop in every case";
        if (state != PlayerState::Spectating) {
            Run(0.5f);
            EXPECT_EQ(Cam()->position(), at) << "the camera stays where it is";
        }
    }
}

TEST_F(CameraMovementTest, ShakesReachTheScreenOnlyWhileTheCameraMoves) {
    // A fixed seed makes the random offsets, and so the bounds checked below, the same on each
    // run.
    Engine::Random::InitState(11);
    rig->MoveToTarget(TargetPreset::MainMenu, 0);
    const Vector3 still = Cam()->position();
    rig->Shake(1, 0.5f);
    float largest = 0;
    for (int i = 0; i < 4; ++i) {
        Frame();
        const Vector3 d = rig->cameraShakeDelta;
        // Taken per axis, because the magnitude limits each axis and not the length of the vector,
        // which can be greater.
        largest = std::max({largest, std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
        // With neither a timed move nor a follow running, nothing calls MoveCamera, so the offset
        // changes without reaching the transform.
        EXPECT_EQ(Cam()->position(), still) << "a camera standing at a cut does not shake";
    }
    EXPECT_GT(largest, 0);
    EXPECT_LE(largest, 0.5f);

    // A second shake replaces the first, 1.2 times stronger; moving, the camera shows it.
    const auto first = rig->cameraShakeTween;
    rig->Shake(1, 0.5f);
    EXPECT_FALSE(first->IsActive());
    rig->MoveToTarget(TargetPreset::AlleyEnd, 2);
    largest = 0;
    for (int i = 0; i < 7; ++i) {
        Frame();
        const Vector3 d = rig->cameraShakeDelta;
        largest = std::max({largest, std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
        // The move updates the base position while the shake updates the offset; the camera has to
        // be their sum in each frame.
        EXPECT_TRUE(Near(Cam()->position(), rig->currentCameraPosition + d));
    }
    // Shows the stronger shake: 0.5 x 1.2 = 0.6, and a draw beyond 0.5 could not come from the
    // first one. Each of the 21 draws has a one in six chance of that.
    EXPECT_GT(largest, 0.5f);
    EXPECT_LE(largest, 0.6f);
    // 11 steps since the shake began, 1.375 seconds, so its 1 second is over while the move still
    // runs.
    Run(0.5f);
    EXPECT_EQ(rig->cameraShakeDelta, Vector3::zero()) << "back to zero when the last one ends";
    EXPECT_EQ(rig->cameraShakeTween, nullptr);
}

TEST_F(CameraMovementTest, TravellingShowsEveryShotOnceInShuffledOrderThenReshuffles) {
    std::vector<Vector3> starts;
    for (int i = 0; i < 3; ++i) {
        // The x of 100, 200 or 300 tells which shot is on; z runs from 0 to 30 and tells how far
        // it has come.
        const float x = 100.0f * (i + 1);
        rig->travellingPresets.push_back({Place("Start" + std::to_string(i), {x, 5, 0}),
                                          Place("End" + std::to_string(i), {x, 5, 30})});
        starts.push_back({x, 5, 0});
    }
    rig->podiumTravellingPresets.push_back(
        {Place("PodiumStart", {0, 2, 60}), Place("PodiumEnd", {6, 2, 60})});
    rig->isFollowing = rig->isIdleFollowing = true;
    Engine::Random::InitState(3);
    rig->SetTravellingMode(true, false);
    EXPECT_FALSE(rig->isFollowing);
    EXPECT_FALSE(rig->isIdleFollowing);
    std::vector<float> order;
    order.push_back(Cam()->position().x);
    // The first shot has already been taken off the list of three.
    EXPECT_EQ(rig->travellingPresetsMemory.size(), 2u);
    Frame();
    // 12 steps in all, half of the 3-second shot, hence z = 15.
    Run(1.5f - kStep);
    EXPECT_TRUE(Near(Cam()->position(), {order[0], 5, 15})) << "linear, half-way";
    for (int shot = 1; shot < 4; ++shot) {
        // The next shot is cut to right after the last one arrives.
        world.StepUntil([&] { return Cam()->position().z < 1; }, 40, kStep);
        order.push_back(Cam()->position().x);
        EXPECT_EQ(Cam()->position().z, 0);
        // Moves the camera past z = 1 again (30 / 24 = 1.25 per step); otherwise the next wait
        // would end at once on the same shot.
        world.Step(1, kStep);
    }
    // Three different starts in the first three shots: none repeats before the list is used up.
    EXPECT_EQ(std::set<float>(order.begin(), order.begin() + 3), (std::set<float>{100, 200, 300}));
    EXPECT_TRUE(order[3] == 100 || order[3] == 200 || order[3] == 300) << "reshuffled";

    // Inactive, it only stops the moves and refills used-up lists.
    rig->SetTravellingMode(false, false);
    EXPECT_TRUE(rig->tweeners.empty());
    const Vector3 at = Cam()->position();
    // Longer than a whole 3-second shot, so a chain that was still alive would show.
    Run(4);
    EXPECT_EQ(Cam()->position(), at);
    rig->travellingPresetsMemory.clear();
    // Asks for the podium, yet the ordinary list is the one checked: both lists are refilled
    // whatever the flag says.
    rig->SetTravellingMode(false, true);
    EXPECT_EQ(rig->travellingPresetsMemory.size(), 3u);

    rig->SetTravellingMode(true, true);
    EXPECT_EQ(Cam()->position(), Vector3(0, 2, 60));
    Frame();
    // 24 steps in all, exactly one shot; the completion refills the list and cuts back to the
    // start within the same step.
    Run(3 - kStep);
    EXPECT_EQ(Cam()->position(), Vector3(0, 2, 60)) << "the one podium shot again";
}

TEST_F(CameraMovementTest, TheGameStartTransitionSweepsToIdleAndWatchesTwoSecondsLater) {
    // Set beforehand, so the check below shows that the transition itself ends the follow.
    rig->isFollowing = true;
    rig->TriggerGameStartTransition();
    EXPECT_FALSE(rig->isFollowing);
    EXPECT_EQ(Cam()->position(), Shot(TargetPreset::GameStartTransition)->position());
    Frame();
    Run(1);
    EXPECT_FALSE(rig->isFollowing);
    // 17 steps by now, one more than the 2-second delay, so the delayed call has run.
    Run(1);
    EXPECT_TRUE(rig->isFollowing);
    EXPECT_TRUE(rig->isIdleFollowing);
    // The tolerance leaves room for the watch, which may already pull the camera from the lane's
    // offset towards the ball's own x.
    EXPECT_TRUE(
        Near(rig->currentCameraPosition, Shot(TargetPreset::Idle)->position() + kLane, 0.5f));
}

TEST_F(CameraMovementTest, LaneEndsAndTheResetStopFollowingAndMoveInOneSecond) {
    struct Case {
        // A member pointer lets one loop cover three methods that differ only in the shot they go
        // to.
        void (CameraMovement::*call)();
        TargetPreset preset;
    };
    for (const Case c : {Case{&CameraMovement::AlleyEnd, TargetPreset::AlleyEnd},
                         Case{&CameraMovement::LargeAlleyEnd, TargetPreset::LargeAlleyEnd},
                         Case{&CameraMovement::Reset, TargetPreset::Idle}}) {
        SCOPED_TRACE(Engine::EnumToString(c.preset));
        rig->isFollowing = rig->isIdleFollowing = true;
        (rig->*c.call)();
        EXPECT_FALSE(rig->isFollowing);
        EXPECT_FALSE(rig->isIdleFollowing);
        Frame();
        Run(1);
        // Arrived at Idle, the watch of the ball in hand has begun to pull it.
        EXPECT_TRUE(Near(Cam()->position(), Shot(c.preset)->position() + kLane, 0.15f));
    }
    rig->MoveToIdle(0.5f, true);
    EXPECT_EQ(rig->tweeners.size(), 2u);
    EXPECT_TRUE(Logged("CameraMovement: MoveToTarget: Idle - 0.5 - Linear"));
}

TEST_F(CameraMovementTest, TheRotationFollowComesFromTheRemoteSettingAndTiltsWithinBounds) {
    PlayerConfig::config = std::make_shared<PlayerConfig>();
    // Has to be set before FinishSdkInit, because the rig reads the setting once, when the init
    // event arrives.
    PlayerConfig::config->cameraRotationEnabled = true;
    FinishSdkInit();
    EXPECT_TRUE(rig->rotationCameraFollow);

    Transform* offset = Place("Follow", {0, 3, -6}, {10, 0, 0});
    rig->ballFollowPositions = {offset};
    player->SetState(PlayerState::Playing);
    // A speed of 8 makes the fraction per frame exactly 1 for position and rotation, so the camera
    // can be compared with its target without any lag.
    rig->movementSpeed = 1 / kStep;
    rig->rotationSpeed = 1 / kStep;
    rig->FollowBall();
    // At rest: no tilt, the follow position's pitch.
    Frame();
    Frame();
    EXPECT_TRUE(Near(Cam()->position(), ball->transform()->position() + offset->position()));
    EXPECT_TRUE(Near(Cam()->rotation(), Quaternion::Euler(10, 0, 0)));
    // Climbing straight up, fast: the tilt stops at 60 degrees instead of flinging the camera.
    for (int i = 1; i <= 3; ++i) {
        // 5 units in an eighth of a second is 40 a second, far above the speed below which the
        // tilt is left out.
        ball->transform()->SetPosition(ball->transform()->position() + Vector3{0, 5, 0});
        Frame();
    }
    const Vector3 p = ball->transform()->position() + offset->position();
    EXPECT_TRUE(Near(Cam()->position(),
                     p - Vector3{0, std::tan(60 * Engine::Mathf::Deg2Rad) * 6, 0}, 1e-3f));
    // The follow position's pitch of 10 less the limited climb of 60 gives -50, a view upwards.
    EXPECT_TRUE(Near(Cam()->rotation(), Quaternion::Euler(10 - 60, 0, 0)));
}

TEST_F(CameraMovementTest, TheZoomFollowLooksAtTheBallAndNarrowsWithDistance) {
    // The rotation follow is tested first in the rig and would win, so this relies on it being off
    // by default.
    rig->zoomCameraFollow = true;
    Transform* offset = Place("Follow", {0, 3, -6});
    rig->ballFollowPositions = {offset};
    player->SetState(PlayerState::Playing);
    rig->FollowBall();
    const Vector3 at = Cam()->position();
    for (float z : {10.0f, 20.0f, 120.0f}) {
        ball->transform()->SetPosition({0, 0, z});
        Frame();
        // The second step forward gives a measured velocity of 8 a second in z; without forward
        // motion the zoom would not update.
        ball->transform()->SetPosition({0, 0, z + 1});
        Frame();
        SCOPED_TRACE(z);
        // With x and y at 0 the distance from the origin is just z. The last case, 121, lies past
        // the limit of 70 and expects a field of view of 10.
        const float d = z + 1;
        EXPECT_NEAR(view->fieldOfView, 60 - std::fmin(d, 70.0f) * 50 / 70, 1e-3f);
        const Vector3 look =
            (ball->transform()->position() - (offset->position() + kLane)).normalized();
        EXPECT_TRUE(Near(Cam()->forward(), look, 1e-4f));
        EXPECT_EQ(Cam()->position(), at) << "the camera turns and zooms but stays";
    }
}

}  // namespace
