/*
 * Checks a real Ball in a small simulated scene, from swipe arithmetic through launch, rolling,
 * reset, ball choice and collisions. The fixture builds the scene and a ball per call. Small
 * recording components take the place of the bowler, looks and camera, so a test acts on the ball,
 * advances simulated time and then reads the physics body, the events and the recorded calls. Time
 * moves only when a test steps the world, so the order of calls and step counts is part of each
 * check. Handlers capture test locals by reference, and several tests therefore destroy the ball
 * before those locals end.
 */
#include "game/match/ball/Ball.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/ball/DifficultySettings.h"
#include "game/match/ball/IBallCharacter.h"
#include "game/match/ball/IBallVisuals.h"
#include "game/match/ball/InputManager.h"
#include "game/match/lane/Lane.h"
#include "game/match/lane/SkillManager.h"
#include "game/match/round/IBallCamera.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/RoundManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/BallItem.h"
#include "game/shell/economy/Inventory.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Positions = std::vector<Vector2>;

// Fifty steps make one simulated second. At the highest force of 994.95 a ball of mass 18 moves at
// about 55.3 units per second, or about 1.1 units per step, which is what the short step counts in
// the collision checks rely on.
constexpr float kStep = 0.02f;  // one physics step per frame

// ---- stand-ins for the bowler, the ball's looks and the camera rig ----

class TestCharacter : public Engine::Component, public IBallCharacter {
public:
    // Calls are kept as text in the order they arrive, with arguments folded in, so one string
    // comparison checks both the call and its values.
    std::vector<std::string> calls;
    void InitCharacter(bool isAI, const std::shared_ptr<OnlinePlayer>&) override {
        calls.push_back(isAI ? "InitCharacter AI" : "InitCharacter");
    }
    void UpdateAnimation(Vector2, Vector2) override { calls.push_back("UpdateAnimation"); }
    void ResetAnimation() override { calls.push_back("ResetAnimation"); }
    void AttachBallToHand(bool attached) override {
        calls.push_back(std::string("AttachBallToHand ") + (attached ? "true" : "false"));
    }
    void ShowCharacter(bool show) override {
        calls.push_back(std::string("ShowCharacter ") + (show ? "true" : "false"));
    }
    // The name comes first, so an animation flag is recorded as, for example, "isThrowing true".
    void PlayAnimation(bool play, const std::string& name) override {
        calls.push_back(name + (play ? " true" : " false"));
    }
    // Only whole-string matches count: "isThrowing true" and "isThrowing false" are tallied apart.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

class TestVisuals : public Engine::Component, public IBallVisuals {
public:
    // Gets one entry per UpdateBall call, repeats included, so its size also tells how often a
    // choice was passed on.
    std::vector<std::shared_ptr<const BallItem>> balls;
    Ball* owner = nullptr;
    BallType ballType = BallType::Ball;
    int effectUpdates = 0;
    void Init(const std::shared_ptr<OnlinePlayer>&, Ball* ball) override { owner = ball; }
    void UpdateBall(const std::shared_ptr<const BallItem>& item) override { balls.push_back(item); }
    void SetBallType(BallType type) override { ballType = type; }
    void UpdateEffects() override { ++effectUpdates; }
};

class TestCamera : public Engine::Component, public IBallCamera {
public:
    std::vector<std::string> calls;
    void FollowBall() override { calls.push_back("FollowBall"); }
    void MoveToIdle(float duration, bool laneDelta) override {
        // to_string prints six decimals, so 0.75 becomes "0.750000" and the first four characters
        // give "0.75". Durations of ten or more would lose a decimal.
        calls.push_back("MoveToIdle " + std::to_string(duration).substr(0, 4) +
                        (laneDelta ? " true" : " false"));
    }
};

std::shared_ptr<BallItem> Item(const std::string& id) {
    auto item = std::make_shared<BallItem>();
    item->id = id;
    item->name = id;
    return item;
}

// The scene a ball plays in: the player state and its holder, the touch reader, the
// difficulty settings, the round manager with the inventory, the camera rig and a spawn
// point at (1, 0.5, 0). No gravity, so a throw's velocity is its impulse over the mass.
class BallTest : public ShellTesting::ShellTest {
protected:
    // Input and physics hooks are registered before any object exists. Gravity belongs to the
    // whole physics system, not to this scene, so the old value is kept here for the destructor to
    // put back.
    BallTest() {
        Engine::RegisterInputHooks();
        Engine::RegisterPhysicsHooks();
        gravity_ = Engine::Physics::gravity();
        Engine::Physics::SetGravity(Vector3::zero());
        Engine::World::BuildScope scope;
        GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        player = GameObject::Create("Player")->AddComponent<Player>();
        input = GameObject::Create("InputManager")->AddComponent<InputManager>();
        difficulty = GameObject::Create("Difficulty")->AddComponent<DifficultySettings>();
        // Level i aims x in [0.1 i, 0.1 i + 0.05], z in [1, 2].
        for (int i = 0; i < 7; ++i) {
            const float x = 0.1f * static_cast<float>(i);
            difficulty->aiDifficultyLevels.push_back({i, {x, x + 0.05f}, {1, 2}});
        }
        GameObject* rm = GameObject::Create("RoundManager");
        round = rm->AddComponent<RoundManager>();
        inventory = rm->AddComponent<Inventory>();
        // The catalogue holds more than the two starting balls, so a choice restricted to equipped
        // balls can be told apart from one made over the whole catalogue.
        inventory->ballItems = {Item(Inventory::kStartingBallIds[0]),
                                Item(Inventory::kStartingBallIds[1]), Item("b2"), Item("b3")};
        camera = GameObject::Create("Camera")->AddComponent<TestCamera>();
        spawn = GameObject::Create("Spawn")->transform();
        spawn->SetPosition({1, 0.5f, 0});
    }
    // Gravity and the input system are reached through static calls and outlive the fixture;
    // without this, later tests would run weightless or see leftover pointers.
    ~BallTest() override {
        Engine::Physics::SetGravity(gravity_);
        Engine::Input::InputSystem::Reset();
    }

    // Builds a ball with its body, collider and recorders inside one build scope, then attaches
    // the participant and spawn point once that scope has closed. The body starts kinematic, as a
    // ball in hand does, so a launch is visible as the switch to non-kinematic. The level matters
    // only for an opponent.
    Ball* NewBall(bool local, int level = 0) {
        Ball* ball = nullptr;
        {
            Engine::World::BuildScope scope;
            GameObject* go = GameObject::Create(local ? "PlayerBall" : "OpponentBall");
            go->tag = "Ball";
            auto* rb = go->AddComponent<Engine::Rigidbody>();
            rb->SetMass(Ball::kMass);
            rb->SetIsKinematic(true);
            go->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
            go->AddComponent<TestCharacter>();
            go->AddComponent<TestVisuals>();
            ball = go->AddComponent<Ball>();
        }
        auto p = std::make_shared<OnlinePlayer>();
        p->isLocalPlayer = local;
        p->id = local ? 0 : 1;
        p->playerName = local ? "You" : "Bot";
        p->AiDifficultyLevel = level;
        p->ball = ball;
        ball->InitPlayer(p);
        ball->SetSpawnpoint(spawn);
        return ball;
    }
    static TestCharacter* CharacterOf(Ball* b) { return b->GetComponent<TestCharacter>(); }
    static TestVisuals* VisualsOf(Ball* b) { return b->GetComponent<TestVisuals>(); }
    void Steps(int n) { world.Step(n, kStep); }
    void Seconds(float s) { world.Advance(s, kStep); }

    Player* player = nullptr;
    InputManager* input = nullptr;
    DifficultySettings* difficulty = nullptr;
    RoundManager* round = nullptr;
    Inventory* inventory = nullptr;
    TestCamera* camera = nullptr;
    Engine::Transform* spawn = nullptr;

private:
    Vector3 gravity_;
};

// The throw speed is 18 * 0.55 = 9.9 plus 9.9 / 200 = 0.0495, giving 9.9495, and the highest force
// is 100 times that. The lowest is 25 percent less, 746.21. A 450 px swipe lies halfway between
// 100 and 800 px and so gets the midpoint, 870.58; lengths outside the range are clamped.
TEST_F(BallTest, TheSwipeLengthMapsOntoTheForceRange) {
    Ball* ball = NewBall(true);
    EXPECT_NEAR(ball->GetBallThrowSpeed(), 9.9495f, 1e-4);
    const float s = ball->GetBallThrowSpeed();
    struct Case {
        float length, force;
    } cases[] = {{0, 746.21f}, {100, 746.21f}, {450, 870.58f}, {800, 994.95f}, {2000, 994.95f}};
    for (const auto& c : cases) EXPECT_NEAR(ball->MagnitudeToForce(c.length, s), c.force, 0.01f);
    // For a maximum of 1000 the force range starts at 750, so 700 is clamped to the lowest
    // velocity, 30, and 1200 to the highest, 53. In between the mapping is linear: (870.58 - 750)
    // / 250 = 0.4823, and 30 + 0.4823 * 23 = 41.093.
    EXPECT_FLOAT_EQ(ball->ForceToVelocity(700, 1000), 30);
    EXPECT_NEAR(ball->ForceToVelocity(870.58f, 1000), 41.093f, 1e-3);
    EXPECT_FLOAT_EQ(ball->ForceToVelocity(1200, 1000), 53);
}

// One swipe and the launch it should give. Trailing fields left out of a row are zero or false,
// which suits the row that throws nothing because its direction and force are not read.
struct ThrowCase {
    const char* name;
    Positions swipe;
    bool straightMode;
    bool thrown;
    Vector2 direction;  // (x, z) of the launch
    float force;
    bool curve;
    float curveFactor;
};

TEST_F(BallTest, ASwipeLaunchesTheBallAlongItsDirectionAndBendsCurve) {
    // The launch direction is the unit swipe plus 8.75 straight ahead, normalized. For 30 degrees
    // right that is (0.5, 0.866 + 8.75), whose x share is 0.5 / 9.629 = 0.0519. A bend subtracts
    // about 0.00034 from x on its own side: 0.10726 becomes 0.10692 when bending right. Straight
    // mode drops the swipe's part but keeps this correction, leaving -0.00034.
    const std::vector<ThrowCase> cases = {
        {"straight up, 450 px",
         {{540, 300}, {540, 525}, {540, 750}},
         false,
         true,
         {0, 1},
         870.58f,
         false,
         0},
        {"straight down still throws forward",
         {{540, 750}, {540, 525}, {540, 300}},
         false,
         true,
         {0, 1},
         870.58f,
         false,
         0},
        {"30 degrees right, 800 px",
         {{0, 0}, {200, 346.41f}, {400, 692.82f}},
         false,
         true,
         {0.051926f, 0.998651f},
         994.95f,
         false,
         0},
        {"short swipe: the lowest force",
         {{540, 300}, {540, 330}, {540, 360}},
         false,
         true,
         {0, 1},
         746.21f,
         false,
         0},
        // Up, then hard right: aimed a little left of the swipe against the coming curve.
        {"bends right",
         {{500, 300}, {500, 400}, {500, 500}, {900, 500}, {1300, 500}},
         false,
         true,
         {0.106923f, 0.994267f},
         994.95f,
         true,
         0.025f},
        {"bends left",
         {{500, 300}, {500, 400}, {500, 500}, {100, 500}, {-300, 500}},
         false,
         true,
         {-0.106923f, 0.994267f},
         994.95f,
         true,
         -0.025f},
        {"straight mode still curves",
         {{500, 300}, {500, 400}, {500, 500}, {900, 500}, {1300, 500}},
         true,
         true,
         {-0.00034f, 1.0f},
         994.95f,
         true,
         0.025f},
        {"one sample throws nothing", {{540, 300}}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ball* ball = NewBall(true);
        ball->straightMode = c.straightMode;
        int throws = 0;
        ball->onBallThrow += [&throws] { ++throws; };
        ball->Throw(c.swipe, 0.2f);
        // The impulse shows up in the body's velocity only after a physics step, and that same
        // step also takes one slice off the curve.
        Steps(1);
        EXPECT_EQ(ball->IsThrown(), c.thrown);
        EXPECT_EQ(throws, c.thrown ? 1 : 0);
        const Vector3 v = ball->rigidbody()->velocity();
        if (!c.thrown) {
            EXPECT_TRUE(ball->rigidbody()->isKinematic());
            EXPECT_EQ(v, Vector3::zero());
            // Every row starts from the same spawn point, so the ball must be gone before the next
            // one is made there.
            Engine::DestroyImmediate(ball->gameObject());
            continue;
        }
        EXPECT_FALSE(ball->rigidbody()->isKinematic());
        // With no gravity, velocity times mass gives back the force used as impulse: 870.58 / 18
        // is about 48.4 units per second.
        EXPECT_NEAR(v.magnitude() * Ball::kMass, c.force, 0.05f);
        EXPECT_NEAR(v.y, 0, 1e-4);
        EXPECT_NEAR(v.x / v.magnitude(), c.direction.x, 5e-5);
        EXPECT_NEAR(v.z / v.magnitude(), c.direction.y, 5e-5);
        EXPECT_EQ(ball->isCurve, c.curve);
        if (c.curve) {
            // One physics step of decay towards zero.
            const float decayed = c.curveFactor - std::copysign(0.5f * kStep, c.curveFactor);
            EXPECT_NEAR(ball->curveFactor, decayed, 1e-6);
        }
        Engine::DestroyImmediate(ball->gameObject());
    }
    // Seven of the eight rows throw, and the single-sample row must not move the camera.
    EXPECT_EQ(camera->calls, std::vector<std::string>(7, "FollowBall"));
}

TEST_F(BallTest, SwipesOnAThrownDisabledOrResettingBallAreIgnored) {
    const Positions up = {{540, 300}, {540, 750}};
    Ball* ball = NewBall(true);
    int throws = 0;
    ball->onBallThrow += [&throws] { ++throws; };

    ball->SetEnabled(false, false);
    ball->Throw(up, 0);
    EXPECT_EQ(throws, 0);
    ball->SetEnabled(true, false);

    // A pending reset blocks throwing from the moment it is requested, not just once it runs.
    ball->Reset(1, true);
    ball->Throw(up, 0);
    EXPECT_EQ(throws, 0);
    // Covers the 1 s delay and the 0.75 s during which the ball still counts as thrown, 1.75 s in
    // all, so the next swipe is accepted.
    Seconds(1.9f);

    ball->Throw(up, 0);
    ball->Throw(up, 0);
    EXPECT_EQ(throws, 1);

    // With no weight on straight ahead a downward swipe would go backwards: it stays in hand.
    Ball* other = NewBall(true);
    // With the default weight a downward swipe has a forward part of -1 + 8.75 = 7.75 and still
    // goes down the lane; with weight 0 only the -1 remains.
    other->SetThrowDirectionAngleFactor(0);
    other->Throw({{540, 750}, {540, 300}}, 0);
    EXPECT_FALSE(other->IsThrown());
    EXPECT_TRUE(other->rigidbody()->isKinematic());
}

TEST_F(BallTest, AResetPutsTheBallBackAndKeepsItThrownForAMomentUnlessImmediate) {
    player->SetState(PlayerState::Playing);
    Ball* ball = NewBall(true);
    std::vector<std::string> order;
    Vector3 positionAtReset;
    float massAtReset = 0;
    ball->onReset += [&] {
        order.push_back("reset A");
        positionAtReset = ball->transform()->position();
        massAtReset = ball->rigidbody()->mass();
    };
    ball->onReset += [&] { order.push_back("reset B"); };
    ball->onBallThrow += [&] { order.push_back("throw A"); };
    ball->onBallThrow += [&] { order.push_back("throw B"); };
    std::vector<bool> interactable;
    ball->onSetInteractable += [&](bool v) { interactable.push_back(v); };

    ball->Throw({{540, 300}, {540, 750}}, 0);
    Steps(10);
    // A wrong mass is set on purpose so that finding kMass again during onReset shows the ball
    // choice has already run.
    ball->rigidbody()->SetMass(5);
    const Vector3 rolling = ball->transform()->position();
    ball->Reset(1, true);
    ball->Reset(0, true);  // one is pending: ignored
    Seconds(0.9f);
    // Just the two throw entries are there. Had the second request been taken, its zero delay
    // would have added the reset entries by now.
    EXPECT_TRUE(order.size() == 2u);
    Seconds(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"throw A", "throw B", "reset A", "reset B"}));
    // Raised before the ball moved back, after the ball choice set the mass.
    EXPECT_GT(positionAtReset.z, rolling.z - 1e-3f);
    EXPECT_FLOAT_EQ(massAtReset, Ball::kMass);
    EXPECT_EQ(ball->transform()->position(), Vector3(1, 0.5f, 0));
    EXPECT_EQ(ball->TemporarySpawnpoint(), Vector3(1, 0.5f, 0));
    EXPECT_TRUE(ball->rigidbody()->isKinematic());
    EXPECT_EQ(ball->rigidbody()->velocity(), Vector3::zero());
    // Back in hand, but still thrown for 0.75 s.
    EXPECT_TRUE(ball->IsThrown());
    EXPECT_FALSE(ball->isInteractable);
    // The reset ran about 1 s after the request, so the hold ends near 1.75 s. The checks fall at
    // about 1.7 s, still thrown, and 1.8 s, released.
    Seconds(0.6f);
    EXPECT_TRUE(ball->IsThrown());
    Seconds(0.1f);
    EXPECT_FALSE(ball->IsThrown());
    EXPECT_TRUE(ball->isInteractable);
    EXPECT_EQ(interactable, (std::vector<bool>{false, true}));
    EXPECT_EQ(LogIndex("Ball: Reset Player") < LogIndex("Ball: Reset Delayed"), true);
    EXPECT_EQ(camera->calls, (std::vector<std::string>{"FollowBall", "MoveToIdle 0.75 true"}));

    // Delay 0: on the next frame, the ball is in hand and playable at once.
    ball->Throw({{540, 300}, {540, 750}}, 0);
    Steps(5);
    ball->Reset(0, true);
    Steps(1);
    EXPECT_FALSE(ball->IsThrown());
    EXPECT_TRUE(ball->isInteractable);
    // Four entries from the first round plus two throw and two reset entries from this one.
    EXPECT_EQ(order.size(), 8u);
    Engine::DestroyImmediate(ball->gameObject());  // its last event reaches our locals
}

TEST_F(BallTest, ABallThatStopsOrReachesTheLaneEndResetsOnce) {
    Ball* ball = NewBall(true);
    int resets = 0;
    ball->onReset += [&resets] { ++resets; };

    ball->Throw({{540, 300}, {540, 750}}, 0);
    Steps(1);
    // Stops the ball by hand, since without gravity it would keep rolling. A slow ball is acted on
    // only after its first second, so the checks sit on both sides of that limit, at about 0.9 s
    // and 1.1 s.
    ball->rigidbody()->SetVelocity(Vector3::zero());
    Seconds(0.9f);
    EXPECT_FALSE(ball->resetScheduled) << "not stoppable in its first second";
    Seconds(0.2f);
    EXPECT_TRUE(ball->resetScheduled);
    Seconds(1.0f);
    EXPECT_EQ(resets, 1);
    // Lets the ball leave its thrown state; otherwise the next Throw would be ignored.
    Seconds(1.0f);

    ball->Throw({{540, 300}, {540, 750}}, 0);
    Steps(5);
    ball->ReachLaneEnd();
    // Crossing the line twice must not queue a second reset; the count is checked again 2 s after
    // the first one has run.
    ball->ReachLaneEnd();
    EXPECT_TRUE(ball->reachedLaneEnd);
    Seconds(1.1f);
    EXPECT_EQ(resets, 2);
    EXPECT_FALSE(ball->reachedLaneEnd);
    Seconds(2.0f);
    EXPECT_EQ(resets, 2);
}

TEST_F(BallTest, OpponentsThrowByThemselvesWithinTheirDifficultyRanges) {
    Ball* probe = NewBall(false);
    // Opponents throw with at least the force of a 680 px swipe: 580 / 700 of the way up the
    // range, about 952.3.
    const float lowest = probe->MagnitudeToForce(680, probe->GetBallThrowSpeed());
    Engine::DestroyImmediate(probe->gameObject());
    for (int level : {0, 3, 9}) {
        SCOPED_TRACE(level);
        // A fixed seed per level makes the random delays and aims repeat from run to run.
        Engine::Random::InitState(1000 + level);
        // Level 9 lies beyond the seven configured levels, so the expected range is taken from the
        // same lookup rather than computed from the level number.
        const AiDifficultyLevel range = difficulty->GetAiDifficultyLevel(level);
        Ball* ball = NewBall(false, level);
        std::vector<float> releases, resets;
        ball->onBallThrow += [&releases] { releases.push_back(Engine::Time::time()); };
        ball->onReset += [&resets] { resets.push_back(Engine::Time::time()); };
        const float enabledAt = Engine::Time::time();
        ball->SetEnabled(true, false);
        for (int t = 0; t < 8; ++t) {
            // The limit of 400 steps is 8 s, well above the longest expected wait of 3 + 0.8 s.
            // Stopping the test on failure also protects the back() call below from an empty list.
            ASSERT_TRUE(world.StepUntil(
                [&] { return releases.size() == static_cast<size_t>(t + 1); }, 400, kStep));
            // On the first round no reset has happened and resets is empty, so the time of
            // enabling is the reference; later rounds measure from the last reset.
            const float since = releases.back() - (t == 0 ? enabledAt : resets.back());
            // 1.5 to 3 s after being enabled, 1 to 2 s after a reset, then a 0.8 s wind-up.
            EXPECT_GE(since, (t == 0 ? 1.5f : 1.0f) + 0.8f - 2 * kStep);
            EXPECT_LE(since, (t == 0 ? 3.0f : 2.0f) + 0.8f + 2 * kStep);
            Steps(1);
            const Vector3 v = ball->rigidbody()->velocity();
            EXPECT_GE(v.magnitude() * Ball::kMass, lowest - 0.05f);
            EXPECT_LE(v.magnitude() * Ball::kMass, 994.95f + 0.05f);
            // The sideways slope is smallest with the lowest x over the highest z and largest the
            // other way round. For level 3 that is 0.3 / 2 = 0.15 up to 0.35 / 1 = 0.35.
            EXPECT_GE(v.x / v.z, range.throwRangeX.x / range.throwRangeY.y - 1e-4f);
            EXPECT_LE(v.x / v.z, range.throwRangeX.y / range.throwRangeY.x + 1e-4f);
            EXPECT_TRUE(ball->isCurve);
            EXPECT_FLOAT_EQ(std::fabs(ball->curveFactor), 0.5f * kStep);
            // Starts the next round. It runs on the following frame, which the next wait provides.
            ball->Reset(0, true);
        }
        TestCharacter* bowler = CharacterOf(ball);
        EXPECT_EQ(bowler->Count("AttachBallToHand true"), 8);
        EXPECT_EQ(bowler->Count("AttachBallToHand false"), 8);
        EXPECT_EQ(bowler->Count("isThrowing true"), 8);
        // The eighth reset was only requested and no step follows it, so just seven have run by
        // now.
        EXPECT_GE(bowler->Count("isThrowing false"), 7);
        Engine::DestroyImmediate(ball->gameObject());
    }
    EXPECT_TRUE(camera->calls.empty()) << "the camera follows the local player only";
}

TEST_F(BallTest, TheBallChoiceFollowsTheRoundAndTheSkills) {
    // A duel opponent plays the catalogue's default ball.
    round->isDuelMode = true;
    Ball* rival = NewBall(false);
    int rivalUpdates = 0;
    rival->onBallUpdate += [&rivalUpdates](std::shared_ptr<const BallItem>) { ++rivalUpdates; };
    for (int i = 0; i < 5; ++i) {
        rival->Reset(0, true);
        Steps(1);
    }
    ASSERT_EQ(VisualsOf(rival)->balls.size(), 5u);
    for (const auto& b : VisualsOf(rival)->balls) EXPECT_EQ(b->id, Ball::kDuelBallId);
    // The rival's choice reaches its visuals, as the five entries show, but is not announced
    // through onBallUpdate.
    EXPECT_EQ(rivalUpdates, 0);

    // With TopDeck active in the final phase the local player plays the best equipped ball.
    inventory->itemSummaries[Inventory::kStartingBallIds[0]].values.statValue = 1;
    inventory->itemSummaries[Inventory::kStartingBallIds[1]].values.statValue = 5;
    GameObject* laneObject = GameObject::Create("Lane");
    Lane* lane = laneObject->AddComponent<Lane>();
    // The skills sit on the lane's object and the ball is handed only the lane.
    SkillManager* skills = laneObject->AddComponent<SkillManager>();
    skills->isTopDeck = true;
    // Puts the round in its last phase, which TopDeck needs to take effect.
    round->currentPhase = round->numberOfPhase;
    Ball* ball = NewBall(true);
    ball->SetLane(lane);
    std::vector<std::string> updates;
    ball->onBallUpdate +=
        [&updates](std::shared_ptr<const BallItem> b) { updates.push_back(b->id); };
    for (int i = 0; i < 5; ++i) {
        ball->Reset(0, true);
        Steps(1);
    }
    EXPECT_EQ(updates, std::vector<std::string>(5, Inventory::kStartingBallIds[1]));
    EXPECT_FLOAT_EQ(ball->powerLevel, 5);
    // The stat of 5 goes into powerLevel but leaves the body's mass alone, so throws stay the same
    // whichever ball is chosen.
    EXPECT_FLOAT_EQ(ball->rigidbody()->mass(), Ball::kMass);

    // Otherwise one of the equipped balls.
    skills->isTopDeck = false;
    updates.clear();
    for (int i = 0; i < 20; ++i) {
        ball->Reset(0, true);
        Steps(1);
    }
    for (const auto& id : updates)
        EXPECT_TRUE(id == Inventory::kStartingBallIds[0] || id == Inventory::kStartingBallIds[1]);
    // The TopDeck choice above gave only the second ball, so seeing the first one shows that the
    // best-ball rule is off again.
    EXPECT_NE(std::count(updates.begin(), updates.end(), Inventory::kStartingBallIds[0]), 0);
}

TEST_F(BallTest, TouchInputIsFollowedOnlyWhileInteractableAndThePlayerPlays) {
    Ball* ball = NewBall(true);
    std::vector<bool> flags;
    ball->onSetInteractable += [&flags](bool v) { flags.push_back(v); };

    player->SetState(PlayerState::Idle);
    // Outside Playing the request is dropped entirely: no event, no flag and no handlers on the
    // touch reader.
    ball->SetInteractable(true);
    EXPECT_TRUE(flags.empty());
    EXPECT_FALSE(ball->isInteractable);
    EXPECT_TRUE(input->OnSwipeVertical.Empty());

    player->SetState(PlayerState::Playing);
    ball->SetInteractable(true);
    EXPECT_EQ(flags, std::vector<bool>{true});
    EXPECT_EQ(input->OnSwipeVertical.Count(), 1u);
    EXPECT_EQ(input->OnUpdateTouch.Count(), 2u);
    EXPECT_EQ(input->OnEndTouch.Count(), 1u);

    // Leaving Playing disables the ball and drops its pending steps; a reset cancelled that
    // way does not block the next one.
    ball->Reset(1, true);
    player->SetState(PlayerState::Spectating);
    EXPECT_TRUE(Logged("Ball UpdateState: Spectating"));
    EXPECT_FALSE(ball->IsEnabled());
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    int resets = 0;
    ball->onReset += [&resets] { ++resets; };
    // Twice the delay of the dropped reset, so it would have fired if it were still pending.
    Seconds(2);
    EXPECT_EQ(resets, 0);
    ball->Reset(0, true);
    Steps(1);
    EXPECT_EQ(resets, 1);

    // The reset's finishing step turned interaction on again; it never went off.
    ball->SetInteractable(false);
    EXPECT_EQ(flags, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(input->OnSwipeVertical.Empty());
    EXPECT_EQ(input->OnUpdateTouch.Count(), 0u);
    // Turning interaction off must also release the player's state event, or a later state change
    // would still reach this ball.
    EXPECT_TRUE(player->OnUpdateState.Empty());
    Engine::DestroyImmediate(ball->gameObject());  // its last event reaches our locals
}

TEST_F(BallTest, ASidewaysDragMovesTheBallWithinItsRangeAndASwipeThrowsIt) {
    Ball* ball = NewBall(true);
    // No state is set first, so the player's starting state must already let this call take
    // effect.
    ball->SetInteractable(true);
    using Engine::Input::InputFeed;
    // Presses, moves dx px sideways and 1 px up per step for 60 steps, rests the finger for 30
    // steps (0.6 s) so the ball's position can settle, then lifts it. One step follows each input
    // so that it is handled in its own frame.
    auto drag = [&](float dx) {
        Vector2 p{540, 400};
        InputFeed::PointerDown(0, p);
        Steps(1);
        for (int i = 0; i < 60; ++i) {
            p += Vector2(dx, 1);  // about level: a horizontal gesture
            InputFeed::PointerMove(0, p);
            Steps(1);
        }
        Steps(30);
        InputFeed::PointerUp(0, p);
        Steps(1);
    };
    drag(20);  // 1200 px to the right: further than the range allows
    EXPECT_NEAR(ball->transform()->position().x, 1 + 2.5f, 0.01f);
    EXPECT_LE(ball->transform()->position().x, 1 + 2.5f);
    // The dragged position becomes the temporary spawn point, so the throw starts from there.
    EXPECT_EQ(ball->TemporarySpawnpoint(), ball->transform()->position());
    EXPECT_FALSE(ball->IsThrown());
    // 2400 px to the left, enough to cross the whole range from the right limit at 3.5 to the left
    // one at -0.5.
    drag(-40);
    EXPECT_NEAR(ball->transform()->position().x, 1 - 1.5f, 0.01f);
    EXPECT_TRUE(Logged("Animation Reset1: (-0.50, 0.50, 0.00)"));

    // A vertical swipe winds the bowler up and throws from where the ball was dragged.
    Vector2 p{540, 300};
    InputFeed::PointerDown(0, p);
    Steps(1);
    for (int i = 0; i < 8; ++i) {
        p += Vector2(0, 50);
        InputFeed::PointerMove(0, p);
        Steps(1);
    }
    InputFeed::PointerUp(0, p);
    Steps(2);
    EXPECT_TRUE(ball->IsThrown());
    EXPECT_FALSE(ball->isInteractable);
    EXPECT_GT(CharacterOf(ball)->Count("UpdateAnimation"), 0);
    EXPECT_NEAR(ball->rigidbody()->velocity().x, 0, 1e-3);
    // Even the lowest force gives 746.21 / 18 = 41.5 units per second, so 40 is passed whatever
    // length is read from the 400 px swipe.
    EXPECT_GT(ball->rigidbody()->velocity().z, 40);
    EXPECT_GT(VisualsOf(ball)->effectUpdates, 0);
}

TEST_F(BallTest, PinsAreReportedAndAnythingElseButTheFloorEndsTheCurve) {
    // A box 4 wide and high and 1 deep, centred on the spawn point's x and height. At z = 6 its
    // near face is at 5.5, and it spans x from -1 to 3, wide enough for a curving ball to hit.
    auto wall = [](const std::string& tag, float z) {
        GameObject* go = GameObject::Create("Obstacle");
        go->tag = tag;
        go->transform()->SetPosition({1, 0.5f, z});
        go->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 1});
        return go;
    };
    const Positions bendRight = {{500, 300}, {500, 400}, {500, 500}, {900, 500}, {1300, 500}};

    GameObject* pin = wall("Pin", 6);
    Ball* ball = NewBall(true);
    std::vector<Vector3> hits;
    ball->onPinHit += [&hits](Vector3 at) { hits.push_back(at); };
    ball->Throw(bendRight, 0);
    Steps(20);
    ASSERT_FALSE(hits.empty());
    EXPECT_NEAR(hits[0].z, 5.5f, 0.3f);  // on the obstacle's face, give or take the contact depth
    // The flag survives both the hit and 20 steps of decay, so the loss of it in the second half
    // comes from the collision and not from time.
    EXPECT_TRUE(ball->isCurve);
    // Both objects go before the second half, because the next obstacle and ball take the same
    // places.
    Engine::DestroyImmediate(pin);
    Engine::DestroyImmediate(ball->gameObject());

    wall("Untagged", 6);
    ball = NewBall(true);
    ball->Throw(bendRight, 0);
    // At about 1.1 units per step the ball's centre is near z = 3.3 and its front near 3.8, still
    // short of the face at 5.5.
    Steps(3);
    EXPECT_TRUE(ball->isCurve);
    Steps(20);
    EXPECT_FALSE(ball->isCurve);
}

}  // namespace
