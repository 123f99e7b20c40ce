/*
 * Runs the lane objects in a stepped physics world and checks what they do to real balls, pins and
 * the camera rig. Tests build a trigger box, add the component under test, roll or place a ball,
 * and step frames until a condition holds or a time limit passes. A probe on the same box often
 * records entries and velocities independently of the component. The fixture switches world
 * gravity off, so velocity changes come from the object being tested, and puts it back afterwards.
 * Parameterised suites cover variants that share one scenario.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/match/ball/Ball.h"
#include "game/match/lane/LaneTestSupport.h"
#include "game/match/lane/objects/BallBasketTrigger.h"
#include "game/match/lane/objects/DisableBallTrigger.h"
#include "game/match/lane/objects/EffectZone.h"
#include "game/match/lane/objects/FinishLineTrigger.h"
#include "game/match/lane/objects/GarbageCollector.h"
#include "game/match/lane/objects/Gravity.h"
#include "game/match/lane/objects/LaneGate.h"
#include "game/match/lane/objects/LaneMiscTrigger.h"
#include "game/match/lane/objects/Mine.h"
#include "game/match/round/OnlinePlayer.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using LaneTesting::BuildBallRig;
using LaneTesting::BuildTriggerBox;
using LaneTesting::StayProbe;

constexpr float kStep = 0.02f;  // the physics step

// The lane's scene (round manager, roster, score panel) with physics, no world gravity unless
// a test sets one, the camera rig and the main camera. Balls are real Ball components on
// the participant's layout, rolling along +z from the origin.
class LaneObjectsTest : public LaneTesting::LaneTest {
protected:
    LaneObjectsTest() {
        Engine::RegisterPhysicsHooks();
        // Gravity is a global physics setting, so the old value is kept for the destructor;
        // otherwise later tests would inherit zero gravity.
        gravity_ = Engine::Physics::gravity();
        Engine::Physics::SetGravity(Vector3::zero());
        rig = GameObject::Create("CameraRig")->AddComponent<LaneTesting::TestCamera>();
        GameObject* main = GameObject::Create("MainCamera");
        main->tag = "MainCamera";
        camera = main->AddComponent<Engine::Camera>();
        // Differs from the finish line's 60, so a test can tell whether the zoom ran.
        camera->fieldOfView = 85;
    }
    ~LaneObjectsTest() override { Engine::Physics::SetGravity(gravity_); }

    // The participant decides how triggers treat the ball: a local player's moves the camera, an
    // opponent's does not. The player is set right after the rig is built, before any frame runs.
    Ball* NewBall(const std::string& name, bool local, Vector3 at = Vector3::zero()) {
        Ball* ball = BuildBallRig<Ball>(name, at);
        auto player = std::make_shared<OnlinePlayer>();
        player->id = local ? 0 : 1;
        player->isLocalPlayer = local;
        player->playerName = name;
        ball->onlinePlayer = player;
        return ball;
    }
    static Engine::Rigidbody* Body(Ball* ball) {
        return ball->gameObject()->GetComponent<Engine::Rigidbody>();
    }
    static void Roll(Ball* ball, Vector3 velocity) { Body(ball)->SetVelocity(velocity); }
    // Puts the ball somewhere at once, at rest.
    static void Place(Ball* ball, Vector3 at) {
        // Stops the body first, so speed left from an earlier roll does not carry the ball away
        // from the new spot.
        Body(ball)->SetVelocity(Vector3::zero());
        ball->transform()->SetPosition(at);
    }
    // Runs frames until pred holds; the game time it took, or -1 past `limit` seconds.
    float SecondsUntil(const std::function<bool()>& pred, float limit = 10) {
        // The condition is tested before the first step, so one that already holds gives 0.
        // Callers assert a result of at least 0, which turns the -1 of a timeout into a failure.
        const float start = Engine::Time::time();
        while (!pred()) {
            if (Engine::Time::time() - start > limit) return -1;
            world.Step();
        }
        return Engine::Time::time() - start;
    }
    int Count(const std::string& line) const { return LogCount(line); }
    int Warnings(const std::string& prefix) const {
        int n = 0;
        // Searching backwards from position 0 can match just the start of the line, which makes
        // this a prefix test.
        for (const auto& l : log->lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    LaneTesting::TestCamera* rig = nullptr;
    Engine::Camera* camera = nullptr;

private:
    Vector3 gravity_;
};

// ---- effect zones ----

struct ZoneCase {
    const char* name;
    EffectType type;
    // Acceleration, factor or impulse, depending on the type, as in the zone's own effectValue.
    float value;
    // What one physics step inside does to the velocity the probe saw at the step before.
    std::function<Vector3(Vector3)> step;
};

class EffectZoneTest : public LaneObjectsTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(EffectZoneTest, EachPhysicsStepInsideActsOnTheBall) {
    const ZoneCase& c = GetParam();
    // The box spans z 2 to 10. At 10 units per second the ball moves 0.2 per step, so eight
    // samples fit well inside it.
    GameObject* go = BuildTriggerBox("Zone", {0, 0, 6}, {8, 8, 8});
    auto* zone = go->AddComponent<EffectZone>();
    zone->effectType = c.type;
    zone->effectValue = c.value;
    auto* probe = go->AddComponent<StayProbe>();
    Ball* ball = NewBall("Ball", true);
    Roll(ball, {0, 0, 10});
    ASSERT_GE(SecondsUntil([&] { return probe->velocities.size() >= 8; }), 0);
    EXPECT_TRUE(zone->IsUsed());
    const auto& v = probe->velocities;
    // Starts at sample 2, so each comparison has a predecessor that already shows the effect of
    // entry. An impulse zone's kick is in sample 1 and must not be taken for a change per step.
    for (size_t k = 2; k < 8; ++k) {
        const Vector3 want = c.step(v[k - 1]);
        EXPECT_NEAR(v[k].x, want.x, 1e-3f) << k;
        EXPECT_NEAR(v[k].y, want.y, 1e-3f) << k;
        EXPECT_NEAR(v[k].z, want.z, 1e-3f) << k;
    }
    if (c.type == EffectType::UpImpusle) {
        // An impulse changes velocity by its size over the mass: 36 / 18 gives 2 upwards, and the
        // loop above shows that it is not repeated.
        EXPECT_NEAR(v[1].y, c.value / 18, 1e-3f) << "one impulse along the zone's up axis";
    }
}

// An acceleration of 5 over a 0.02 s step adds 0.1 to the velocity along the zone's axis. The box
// is not turned, so its right is +x and its forward is +z. Slow scales the whole vector instead,
// and UpImpusle expects no change from one step to the next.
INSTANTIATE_TEST_SUITE_P(
    Types, EffectZoneTest,
    ::testing::Values(
        ZoneCase{"Boost", EffectType::Boost, 5,
                 [](Vector3 v) { return v + Vector3(0, 0, 5 * kStep); }},
        ZoneCase{"Left", EffectType::Left, 5,
                 [](Vector3 v) { return v + Vector3(-5 * kStep, 0, 0); }},
        ZoneCase{"Right", EffectType::Right, 5,
                 [](Vector3 v) { return v + Vector3(5 * kStep, 0, 0); }},
        // A tenth of the velocity goes at every step.
        ZoneCase{"Slow", EffectType::Slow, 0.9f, [](Vector3 v) { return v * 0.9f; }},
        ZoneCase{"Up", EffectType::Up, 5, [](Vector3 v) { return v + Vector3(0, 5 * kStep, 0); }},
        ZoneCase{"UpImpusle", EffectType::UpImpusle, 36, [](Vector3 v) { return v; }}),
    [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

TEST_F(LaneObjectsTest, OfTwoConnectedZonesOnlyTheOneEnteredFirstActs) {
    // Overlapping: the ball enters the right-push zone, then the left-push one, then leaves
    // the first while still in the second.
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "connected" : "apart");
        // This box covers z 2 to 6 and the next one 4 to 10, so between 4 and 6 the ball is inside
        // both.
        GameObject* a = BuildTriggerBox("PushRight", {0, 0, 4}, {8, 8, 4});
        auto* right = a->AddComponent<EffectZone>();
        right->effectType = EffectType::Right;
        right->effectValue = 5;
        GameObject* b = BuildTriggerBox("PushLeft", {0, 0, 7}, {8, 8, 6});
        auto* left = b->AddComponent<EffectZone>();
        left->effectType = EffectType::Left;
        // Four times the right push and over a longer stretch, so if both zones act the final
        // sideways speed is negative. Its sign alone then tells the two cases apart.
        left->effectValue = 20;
        if (connected) {
            // Linked in both directions, because a zone consults its own list and not the lists
            // that name it.
            right->connectedZones = {left};
            left->connectedZones = {right};
        }
        Ball* ball = NewBall("Ball", true);
        Roll(ball, {0, 0, 10});
        bool bothUsed = false;
        ASSERT_GE(SecondsUntil([&] {
                      // Sampled at every frame, since the overlap is short and both flags are down
                      // again by the time the ball passes z 12.
                      bothUsed = bothUsed || (right->IsUsed() && left->IsUsed());
                      return ball->transform()->position().z > 12;
                  }),
                  0);
        // Both zones must be released once the ball has left, including the one that was refused
        // and so never claimed.
        EXPECT_FALSE(right->IsUsed());
        EXPECT_FALSE(left->IsUsed());
        const float vx = Body(ball)->velocity().x;
        if (connected) {
            EXPECT_FALSE(bothUsed);
            EXPECT_GT(vx, 0) << "the left push never acted";
        } else {
            EXPECT_TRUE(bothUsed);
            EXPECT_LT(vx, 0);
        }
        // Clears the scene and runs a frame, so the second round's ball meets just its own two
        // zones.
        Engine::Destroy(a);
        Engine::Destroy(b);
        Engine::Destroy(ball->gameObject());
        world.Step();
    }
}

TEST_F(LaneObjectsTest, AZoneShowsItsTreadmillOnlyWhenAskedAndPlaysItsWater) {
    GameObject* go = BuildTriggerBox("Water", {0, 0, 4}, {8, 2, 4});
    auto* zone = go->AddComponent<EffectZone>();
    zone->effectType = EffectType::Slow;
    // A mild factor: at 0.99 per step the ball can still cover about 10 * 0.02 / 0.01 = 20 units,
    // enough to cross a zone 4 long.
    zone->effectValue = 0.99f;
    GameObject* plane = GameObject::Create("Treadmill");
    zone->treadmillPlane = plane;
    zone->planeIsActive = false;
    GameObject* splash = GameObject::Create("Splash");
    // Placed away from the ball's path at x 5, so the move to x 1 is visible, while the height of
    // -0.5 must survive.
    splash->transform()->SetPosition({5, -0.5f, 0});
    zone->waterSplashEffect = splash->AddComponent<Engine::ParticleSystem>();
    // Without this the effect could be playing by itself, and the check after entry would prove
    // nothing.
    zone->waterSplashEffect->main.playOnAwake = false;
    // The zone hides its plane in Start, so a frame has to run before the check.
    world.Step();
    EXPECT_FALSE(plane->activeSelf());

    Ball* ball = NewBall("Ball", false, {1, 0, 0});
    Roll(ball, {0, 0, 10});
    ASSERT_GE(SecondsUntil([&] { return zone->IsUsed(); }), 0);
    EXPECT_TRUE(zone->waterSplashEffect->isPlaying());
    const Vector3 at = splash->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 1);
    EXPECT_FLOAT_EQ(at.y, -0.5f) << "the splash keeps its own height";
    // Leaving the zone clears the flag and stops the splash in the same callback, so both can be
    // checked together.
    ASSERT_GE(SecondsUntil([&] { return !zone->IsUsed(); }), 0);
    EXPECT_FALSE(zone->waterSplashEffect->isPlaying());
}

// ---- the basket ----

TEST_F(LaneObjectsTest, ABasketCountsItsPointsOnceEveryTwoSeconds) {
    GameObject* laneObject = GameObject::Create("Lane");
    auto* pins = laneObject->AddComponent<PinListener>();
    int counted = 0;
    // Counts reports as they arrive; the listener's own total is compared at the end.
    pins->onPinFall.Add([&] { ++counted; });
    // The box is a child of the lane object, which is what lets the basket find the listener among
    // its parents.
    GameObject* go = BuildTriggerBox("Basket", {0, 0, 20}, {2, 2, 2}, laneObject->transform());
    auto* basket = go->AddComponent<BallBasketTrigger>();
    basket->points = 5;
    Ball* ball = NewBall("Ball", true, {0, 0, 10});
    world.Step();
    EXPECT_EQ(basket->pinListener.Get(), pins);

    // {seconds after the first entry, pins counted so far}
    const std::pair<float, int> entries[] = {{0, 5}, {1.0f, 5}, {2.5f, 10}};
    const float start = Engine::Time::time();
    for (const auto& [at, want] : entries) {
        // The steps of the previous round already used some time, so just the remainder is waited.
        world.Advance(at - (Engine::Time::time() - start));
        Place(ball, {0, 0, 20});
        world.Step(3);
        EXPECT_EQ(counted, want) << at;
        // The ball has to leave the box, or the next placement would not be a new entry.
        Place(ball, {0, 0, 10});
        world.Step(3);
    }
    EXPECT_EQ(pins->fallenPinCount, 10);
}

TEST_F(LaneObjectsTest, ABasketOutsideAnyLaneSaysSoOnceAndCountsNothing) {
    GameObject* go = BuildTriggerBox("Basket", {0, 0, 20}, {2, 2, 2});
    go->AddComponent<BallBasketTrigger>()->points = 3;
    Ball* ball = NewBall("Ball", true, {0, 0, 10});
    for (int i = 0; i < 3; ++i) {
        Place(ball, {0, 0, 20});
        world.Step(3);
        Place(ball, {0, 0, 10});
        // Longer than the re-arm time, so the rounds are separate attempts and the single warning
        // cannot be explained by a basket still waiting.
        world.Advance(2.1f);
    }
    EXPECT_EQ(Warnings("BallBasketTrigger: "), 1);
}

// ---- the finish line ----

struct FinishCase {
    const char* name;
    bool local;
    bool special;
    float laneEndAfter;  // seconds after the crossing; < 0: never
    // The calls the camera rig must have recorded by the time of the crossing, in order.
    std::vector<std::string> camera;
};

class FinishLineTest : public LaneObjectsTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishLineTest, TheLaneEndComesAfterTheBallsDelay) {
    const FinishCase& c = GetParam();
    GameObject* go = BuildTriggerBox("FinishLine", {0, 0, 5}, {10, 4, 1});
    auto* line = go->AddComponent<FinishLineTrigger>();
    line->isSpecialGameMode = c.special;
    auto* probe = go->AddComponent<StayProbe>();
    Ball* ball = NewBall("Ball", c.local);
    Roll(ball, {0, 0, 20});
    // Waits on the probe rather than on the line, because the special line never raises its own
    // flag.
    ASSERT_GE(SecondsUntil([&] { return probe->enters > 0; }), 0);
    EXPECT_EQ(line->isTriggered, !c.special);
    EXPECT_EQ(rig->calls, c.camera);
    // The 5 s limit exceeds the longest delay of 1.8 s, so in the special case a timeout means
    // that no lane end is coming.
    const float after = SecondsUntil([&] { return ball->reachedLaneEnd; }, 5);
    if (c.laneEndAfter < 0) {
        EXPECT_LT(after, 0) << "the special line never ends the throw";
    } else {
        EXPECT_NEAR(after, c.laneEndAfter, 0.05f);
        EXPECT_FALSE(line->isTriggered);
    }
    // The half-second zoom has finished by now. An opponent's ball leaves the view at 85.
    EXPECT_FLOAT_EQ(camera->fieldOfView, c.local || c.special ? 60.0f : 85.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Balls, FinishLineTest,
    ::testing::Values(FinishCase{"Opponent", false, false, 1.0f, {}},
                      FinishCase{"LocalPlayer", true, false, 1.8f, {"AlleyEnd"}},
                      FinishCase{"SpecialMode", true, true, -1, {"LargeAlleyEnd"}}),
    [](const ::testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.name); });

TEST_F(LaneObjectsTest, TheFinishLineTakesOneBallAtATimeAndNeverResetsABallTwice) {
    GameObject* go = BuildTriggerBox("FinishLine", {0, 0, 5}, {10, 4, 1});
    auto* line = go->AddComponent<FinishLineTrigger>();
    Ball* first = NewBall("First", false, {-2, 0, 0});
    // Two units further back at the same speed, this ball crosses about 0.1 s after the first,
    // well inside the opponent's 1 s delay.
    Ball* second = NewBall("Second", false, {2, 0, -2});
    Roll(first, {0, 0, 20});
    Roll(second, {0, 0, 20});
    ASSERT_GE(SecondsUntil([&] { return first->reachedLaneEnd; }), 0);
    // If the line had also taken the second ball, its lane end would be due about 0.1 s after the
    // first one's, so half a second is enough to see it.
    world.Advance(0.5f);
    EXPECT_FALSE(second->reachedLaneEnd) << "crossed while the first one was pending";
    ASSERT_GE(SecondsUntil([&] { return !line->isTriggered; }), 0);
    // They would throw again by themselves.
    Engine::Destroy(first->gameObject());
    Engine::Destroy(second->gameObject());
    world.Step();

    // The ball goes back in hand by other means before its lane end: no second reset.
    Ball* ball = NewBall("Local", true, {0, 0, 0});
    int resets = 0;
    ball->onReset.Add([&] { ++resets; });
    Roll(ball, {0, 0, 20});
    ASSERT_GE(SecondsUntil([&] { return line->isTriggered; }), 0);
    // Resets the ball during the 1.8 s wait. The line hears of it through onReset and must drop
    // the lane end.
    ball->Reset(0, false);
    world.Step();
    EXPECT_EQ(resets, 1);
    // Outlasts the pending call, which still runs and frees the line but leaves the ball alone.
    world.Advance(2.5f);
    EXPECT_FALSE(line->isTriggered);
    EXPECT_FALSE(ball->reachedLaneEnd);
    EXPECT_EQ(resets, 1);
}

TEST_F(LaneObjectsTest, TheFinishLineIgnoresADisabledBall) {
    GameObject* go = BuildTriggerBox("FinishLine", {0, 0, 5}, {10, 4, 1});
    auto* line = go->AddComponent<FinishLineTrigger>();
    Ball* ball = NewBall("Ball", true);
    // Disabled before it rolls, so the crossing itself is what the line has to ignore.
    ball->SetEnabled(false, false);
    Roll(ball, {0, 0, 20});
    // Covers the crossing after about a quarter of a second as well as the 1.8 s a lane end would
    // take.
    world.Advance(3);
    EXPECT_FALSE(line->isTriggered);
    EXPECT_FALSE(ball->reachedLaneEnd);
    EXPECT_TRUE(rig->calls.empty());
}

// ---- the gate, the mine, the ball-disabling zone ----

TEST_F(LaneObjectsTest, AGateEnlargesTheFirstBallOnceOverHalfASecond) {
    GameObject* go = BuildTriggerBox("Gate", {0, 0, 5}, {6, 4, 1});
    auto* gate = go->AddComponent<LaneGate>();
    gate->factor = 3;
    gate->factorText = "x3";
    gate->displayText = GameObject::Create("Sign")->AddComponent<Engine::UI::Label>();
    world.Step();
    EXPECT_EQ(gate->displayText->text, "x3");
    Ball* ball = NewBall("Ball", true);
    Roll(ball, {0, 0, 20});
    ASSERT_GE(SecondsUntil([&] { return gate->isTriggered; }), 0);
    // Halfway through the tween the exact scale depends on the elastic curve, so the test just
    // asks that it has left 1.
    world.Advance(0.25f);
    EXPECT_NE(ball->transform()->localScale().x, 1.0f);
    // Brings the total to 0.55 s, past the tween's end, where the scale must be exactly 1 * 3.
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(ball->transform()->localScale().x, 3);
    EXPECT_FLOAT_EQ(ball->transform()->localScale().y, 3);

    // Restores the size by hand, so a second enlargement would show as a scale other than 1.
    ball->transform()->SetLocalScale(Vector3::one());
    Place(ball, {0, 0, 0});
    Roll(ball, {0, 0, 20});
    world.Advance(1.5f);
    EXPECT_FLOAT_EQ(ball->transform()->localScale().x, 1) << "a gate acts once";
}

struct MineCase {
    const char* name;
    float force;
};

// Runs the same two hits at two strengths, to show that the kick scales with the force.
class MineTest : public LaneObjectsTest, public ::testing::WithParamInterface<MineCase> {};

TEST_P(MineTest, EveryHitBlowsTheBallUpAndALittleAside) {
    const float force = GetParam().force;
    GameObject* go = BuildTriggerBox("Mine", {0, 0, 5}, {2, 1, 1});
    auto* mine = go->AddComponent<Mine>();
    mine->force = force;
    auto* probe = go->AddComponent<StayProbe>();
    Ball* ball = NewBall("Ball", true, {0, 0, 3});
    for (int hit = 1; hit <= 2; ++hit) {
        SCOPED_TRACE(hit);
        // Each round starts from rest, so the upward speed of the first hit does not add to that
        // of the second.
        Place(ball, {0, 0, 3});
        Roll(ball, {0, 0, 5});
        ASSERT_GE(SecondsUntil([&] { return probe->enters == hit; }), 0);
        // Gives the kick time to appear in the body's velocity.
        world.Step(2);
        const Vector3 v = Body(ball)->velocity();
        // Force 100 gives about 5.56 upwards and 300 about 16.67. The sideways part is bounded at
        // a fifth of that rather than fixed, and the forward speed stays 5.
        EXPECT_NEAR(v.y, force / 18, 1e-3f);
        EXPECT_LE(std::fabs(v.x), 0.2f * force / 18 + 1e-3f);
        EXPECT_NEAR(v.z, 5, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Forces, MineTest,
                         ::testing::Values(MineCase{"Default", 100}, MineCase{"Strong", 300}),
                         [](const ::testing::TestParamInfo<MineCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LaneObjectsTest, ADisablingZoneTakesTheBallOutOfPlay) {
    GameObject* go = BuildTriggerBox("Off", {0, 0, 5}, {6, 4, 1});
    go->AddComponent<DisableBallTrigger>();
    Ball* ball = NewBall("Ball", false);
    Roll(ball, {0, 0, 20});
    // Two seconds is ample, since the ball needs about a quarter of a second to reach the zone.
    ASSERT_GE(SecondsUntil([&] { return !ball->IsEnabled(); }, 2), 0);
    EXPECT_TRUE(ball->gameObject()->activeSelf()) << "the object stays";
}

// ---- the catch zone ----

struct CatchCase {
    const char* name;
    bool local;
    std::vector<std::string> camera;
};

class CatchZoneTest : public LaneObjectsTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(CatchZoneTest, ABallInTheCatchZoneGoesBackInHandASecondLater) {
    const CatchCase& c = GetParam();
    GameObject* go = BuildTriggerBox("CatchZone", {0, 0, 5}, {10, 4, 1});
    go->AddComponent<GarbageCollector>();
    auto* probe = go->AddComponent<StayProbe>();
    Ball* ball = NewBall("Ball", c.local);
    int resets = 0;
    ball->onReset.Add([&] { ++resets; });
    Roll(ball, {0, 0, 20});
    ASSERT_GE(SecondsUntil([&] { return probe->enters > 0; }), 0);
    // Checked right at entry: the camera returns at once, while the ball follows a second later.
    EXPECT_EQ(rig->calls, c.camera);
    EXPECT_NEAR(SecondsUntil([&] { return resets > 0; }), 1.0f, 0.05f);
    EXPECT_TRUE(Body(ball)->isKinematic()) << "back in hand";
    // Keeps running past the reset to catch a second one from the same visit.
    world.Advance(2);
    EXPECT_EQ(resets, 1);
}

// The opponent's empty list matters as much as the local player's call: its ball is reset without
// moving the camera.
INSTANTIATE_TEST_SUITE_P(Balls, CatchZoneTest,
                         ::testing::Values(CatchCase{"LocalPlayer", true, {"Reset"}},
                                           CatchCase{"Opponent", false, {}}),
                         [](const ::testing::TestParamInfo<CatchCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- gravity ----

struct GravityCase {
    const char* name;
    float factor;
};

class GravityTest : public LaneObjectsTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(GravityTest, TheBodyFallsThatManyTimesAsFast) {
    // The fixture sets gravity to zero, so this test needs its own; the fixture's destructor still
    // restores the earlier value.
    Engine::Physics::SetGravity({0, -10, 0});
    GameObject* plain = GameObject::Create("Plain");
    auto* plainBody = plain->AddComponent<Engine::Rigidbody>();
    // Both bodies get the same mass, so the factor is the one difference between them.
    plainBody->SetMass(3);
    GameObject* heavy = GameObject::Create("Heavy");
    heavy->transform()->SetPosition({5, 0, 0});
    auto* heavyBody = heavy->AddComponent<Engine::Rigidbody>();
    heavyBody->SetMass(3);
    auto* gravity = heavy->AddComponent<Gravity>();
    gravity->gravityForce = GetParam().factor;
    world.Advance(1);
    EXPECT_FALSE(heavyBody->useGravity());
    EXPECT_EQ(gravity->rb.Get(), heavyBody);
    // Comparing the two speeds cancels gravity, time and step count: after one second about -12
    // against -10 gives 1.2.
    EXPECT_NEAR(heavyBody->velocity().y / plainBody->velocity().y, GetParam().factor, 0.02f);
}

// Factor 1 is the control: replacing gravity by an equal force must leave the fall unchanged.
INSTANTIATE_TEST_SUITE_P(Factors, GravityTest,
                         ::testing::Values(GravityCase{"Default", 1.2f}, GravityCase{"Double", 2},
                                           GravityCase{"Plain", 1}),
                         [](const ::testing::TestParamInfo<GravityCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- freeing locked pins ----

TEST_F(LaneObjectsTest, TheMiscTriggerFreesThePinsOfItsOwnLane) {
    // Two lanes with one locked pin each; the trigger stands on the second lane.
    std::vector<PinListener*> listeners;
    std::vector<Engine::Rigidbody*> pinBodies;
    for (int i = 0; i < 2; ++i) {
        GameObject* laneObject = GameObject::Create("Lane" + std::to_string(i));
        // The lanes stand 8 apart, at x 0 and x 8, so the ball on one does not touch the trigger
        // on the other.
        laneObject->transform()->SetPosition({8.0f * static_cast<float>(i), 0, 0});
        auto* lane = laneObject->AddComponent<Lane>();
        auto* pins = laneObject->AddComponent<PinListener>();
        lane->pinListener = pins;
        GameObject* pinObject = LaneTesting::BuildTestPin();
        pinObject->transform()->SetParent(laneObject->transform(), false);
        pinObject->transform()->SetLocalPosition({0, 0, 30});
        // The pin has to be in the list before the lock, which is how it becomes kinematic.
        pins->pins.emplace_back(pinObject->GetComponent<Pin>());
        pins->LockPinsPhysics(true);
        listeners.push_back(pins);
        pinBodies.push_back(pinObject->GetComponent<Engine::Rigidbody>());
    }
    GameObject* go = BuildTriggerBox("Unlock", {8, 0, 5}, {4, 4, 1}, listeners[1]->transform());
    // Sets the world position again after parenting, so the box stands at x 8 whether or not the
    // lane's offset was added to it.
    go->transform()->SetPosition({8, 0, 5});
    auto* trigger = go->AddComponent<LaneMiscTrigger>();
    Ball* ball = NewBall("Ball", true, {8, 0, 0});
    Roll(ball, {0, 0, 20});
    ASSERT_GE(SecondsUntil([&] { return trigger->isTriggered; }, 2), 0);
    // Lane 0 was created first, so a trigger that ignored its parents and took the scene's first
    // lane would be caught here.
    EXPECT_TRUE(pinBodies[0]->isKinematic()) << "the other lane's pins stay locked";
    EXPECT_FALSE(pinBodies[1]->isKinematic());

    // A trigger outside any lane falls back to the scene's first lane.
    GameObject* loose = BuildTriggerBox("LooseUnlock", {0, 0, 15}, {4, 4, 1});
    auto* fallback = loose->AddComponent<LaneMiscTrigger>();
    // Starts the ball just before the new box, on the first lane's side and away from the earlier
    // trigger.
    Place(ball, {0, 0, 12});
    Roll(ball, {0, 0, 20});
    ASSERT_GE(SecondsUntil([&] { return fallback->isTriggered; }, 2), 0);
    EXPECT_FALSE(pinBodies[0]->isKinematic());
}

TEST_F(LaneObjectsTest, ATriggerWithoutAnyLaneSaysSoOnce) {
    GameObject* go = BuildTriggerBox("Unlock", {0, 0, 5}, {4, 4, 1});
    auto* trigger = go->AddComponent<LaneMiscTrigger>();
    Ball* ball = NewBall("Ball", true);
    for (int i = 0; i < 3; ++i) {
        Place(ball, {0, 0, 0});
        Roll(ball, {0, 0, 20});
        // At 20 units per second the ball covers 12 units, right through the box at z 5, so each
        // round is a new entry.
        world.Advance(0.6f);
    }
    // A failed lookup must not use up the trigger: it stays ready, yet repeats no warning.
    EXPECT_FALSE(trigger->isTriggered);
    EXPECT_EQ(Warnings("LaneMiscTrigger: "), 1);
}

}  // namespace
