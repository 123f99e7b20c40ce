/*
 * Checks physics callbacks and the motion behind them by running small scenes. Most tests build a
 * scene, attach ContactLog components, step the world a fixed number of times and then read which
 * enter, stay and exit calls were recorded and with what data. The order matters: a log hears only
 * what happens after it is added, and a force or impulse is held until the next step. Three tests
 * use no log and compare positions instead, covering repeatability, the layer matrix and stopped
 * time.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsTestScene.h"

namespace Engine::PhysicsTesting {
namespace {

using Callbacks = PhysicsTest;

TEST_F(Callbacks, BallRolledAtTheRackTopplesPinsAndPinsHearTheBall) {
    Lane lane = BuildLane();
    std::vector<ContactLog*> pinLogs;
    for (GameObject* pin : lane.pins) pinLogs.push_back(pin->AddComponent<ContactLog>());
    // Added before the first step, because the ball meets the alley while settling and a later log
    // would miss that enter.
    auto* ballLog = lane.ball->AddComponent<ContactLog>();

    Steps(25);  // settle
    // Heights are taken after settling, so a pin counts as fallen relative to where it came to
    // rest, not where it was created. The check that follows proves none tipped over by itself.
    const std::vector<float> settled = Heights(lane.pins);
    EXPECT_EQ(FallenPins(lane.pins, settled), 0);
    lane.ballBody->AddForce({0, 0, 45.0f * 18.0f}, ForceMode::Impulse);
    Steps(150);

    const int fallen = FallenPins(lane.pins, settled);
    EXPECT_GE(fallen, 5);
    // The head pin is hit by the ball itself: it hears the ball's body object, through the
    // collider two levels below it.
    const ContactLog::Entry* hit = nullptr;
    // Keeps the first matching entry, since a later touch could be much slower than the strike
    // whose speed is checked below. The pointer refers to the entry inside the log, so no step may
    // run while it is in use.
    for (const auto& e : pinLogs[0]->entries)
        if (!hit && e.kind == "CollisionEnter" && e.otherTag == "Ball") hit = &e;
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->otherBody, "Ball");
    EXPECT_EQ(hit->other, "BallCollider");
    EXPECT_GT(hit->relativeVelocity.magnitude(), 20.0f);
    EXPECT_GT(hit->contacts, 0);
    // The ball's own object heard the pin collider child, and the alley from the start.
    EXPECT_GE(ballLog->Count("CollisionEnter", "PinCollider"), 1);
    EXPECT_GE(ballLog->Count("CollisionEnter", "Alley"), 1);
}

// Uses no fixture: the hooks are registered here, and each run gets its own TestWorld that ends
// with the lambda, so nothing carries over from the first roll to the second.
TEST(CallbacksDeterminism, SameRollTwiceGivesTheSamePins) {
    RegisterPhysicsHooks();
    auto run = [] {
        Testing::TestWorld world;
        Lane lane = BuildLane();
        world.Step(25, kStep);
        // The small sideways part, 1.5 against 720 forward, takes the roll off the centre line, so
        // the result does not rest on a symmetrical hit.
        lane.ballBody->AddForce({1.5f, 0, 40.0f * 18.0f}, ForceMode::Impulse);
        world.Step(120, kStep);
        std::vector<Vector3> out;
        for (GameObject* pin : lane.pins) out.push_back(pin->transform()->position());
        out.push_back(lane.ball->transform()->position());
        return out;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, not within a tolerance: any difference in the order of contacts or
        // solving would grow through the pin collisions. The printed index names the pin, and the
        // last index is the ball.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
        EXPECT_EQ(first[i].z, second[i].z) << i;
    }
}

TEST_F(Callbacks, TriggerSeesTheBallEnterOnceAndExitOnce) {
    Lane lane = BuildLane();
    BoxCollider* gate = StaticBox("Gate", {0, 1, 8}, {8, 2, 1});
    gate->SetIsTrigger(true);
    auto* gateLog = gate->gameObject()->AddComponent<ContactLog>();
    auto* ballLog = lane.ball->AddComponent<ContactLog>();
    Steps(5);
    lane.ballBody->AddForce({0, 0, 10.0f * 18.0f}, ForceMode::Impulse);
    Steps(100);

    // The gate spans z 7.5 to 8.5 and the ball crosses it once in one direction, so enter and exit
    // are exact. The number of stays depends on how many steps the crossing takes, so it has only
    // a lower bound.
    EXPECT_EQ(gateLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(gateLog->Count("TriggerExit"), 1);
    EXPECT_GE(gateLog->Count("TriggerStay"), 3);
    EXPECT_EQ(gateLog->First("TriggerEnter")->otherTag, "Ball");
    // The ball's side hears the gate as well; triggers never report as collisions.
    EXPECT_EQ(ballLog->Count("TriggerEnter", "Gate"), 1);
    EXPECT_EQ(ballLog->Count("TriggerExit", "Gate"), 1);
    EXPECT_EQ(ballLog->Count("CollisionEnter", "Gate"), 0);
    EXPECT_GT(lane.ball->transform()->position().z, 12.0f);  // passed through
}

TEST_F(Callbacks, TriggerOnAMovingBodySensesWithoutPushing) {
    StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 40});
    StaticBox("Post", {2, 1, 10}, {1, 2, 1});
    Rigidbody* ball = DynamicSphere("Ball", {0, 0.5f, 0}, 0.5f, 1);
    GameObject* sensor = GameObject::Create("Sensor");
    // The sensor has no Rigidbody of its own, so its collider belongs to the ball's body. Passing
    // false keeps the local pose, which centres the sensor on the ball.
    sensor->transform()->SetParent(ball->transform(), false);
    auto* range = sensor->AddComponent<SphereCollider>();
    range->SetRadius(3);
    range->SetIsTrigger(true);
    auto* sensorLog = sensor->AddComponent<ContactLog>();
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
    auto* postLog = GameObject::Find("Post")->AddComponent<ContactLog>();
    // The post's near face is at x 1.5, so the ball of radius 0.5 clears it by 1 while the sensor
    // of radius 3 reaches it. The overlap lasts while the ball is within sqrt(9 - 2.25), about
    // 2.6, of the post's z range of 9.5 to 10.5, so from about 6.9 to 13.1.
    ball->AddForce({0, 0, 10}, ForceMode::VelocityChange);
    Steps(100);
    EXPECT_EQ(sensorLog->Count("TriggerEnter", "Post"), 1);
    EXPECT_EQ(sensorLog->Count("TriggerExit", "Post"), 1);
    EXPECT_EQ(ballLog->Count("TriggerEnter", "Post"), 1);  // the body's object hears it too
    EXPECT_EQ(postLog->Count("TriggerEnter", "Sensor"), 1);
    EXPECT_EQ(sensorLog->Count("TriggerEnter", "Floor"), 1);
    EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-3f);  // never pushed sideways
    EXPECT_GT(ball->transform()->position().z, 13.0f);
    // The trigger is no solid part of the body: the ball rolls on its own sphere.
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);

    // Turned solid, the same collider holds the ball up on the floor.
    range->SetIsTrigger(false);
    // Steps are needed for the solver to push the overlapping sphere out of the floor. The centre
    // rises from 0.5 to the sensor's radius, 3.
    Steps(30);
    EXPECT_NEAR(ball->transform()->position().y, 3.0f, 0.05f);
}

TEST_F(Callbacks, CollidersOfOneBodyFollowTheLayerMatrixEach) {
    StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* go = GameObject::Create("Body");
    go->transform()->SetPosition({0, 2, 0});
    go->AddComponent<Rigidbody>();
    // A ghost foot hangs 1 unit below a solid block.
    GameObject* foot = GameObject::Create("Foot");
    foot->layer = 9;
    foot->transform()->SetParent(go->transform(), false);
    foot->transform()->SetLocalPosition({0, -1, 0});
    foot->AddComponent<BoxCollider>();
    GameObject* block = GameObject::Create("Block");
    block->transform()->SetParent(go->transform(), false);
    block->AddComponent<BoxCollider>();
    Physics::IgnoreLayerCollision(9, 0);
    Steps(100);
    // Restored before the check so the setting does not outlast the test. No step follows, so the
    // measured height is unaffected. Had the foot collided, its lower position would have held the
    // body at 1.5 instead of 0.5.
    Physics::IgnoreLayerCollision(9, 0, false);
    EXPECT_NEAR(go->transform()->position().y, 0.5f, 0.03f);  // resting on the block
}

TEST_F(Callbacks, StaticTriggerIgnoresStaticColliders) {
    StaticBox("Wall", {0, 0, 0}, {1, 1, 1});
    BoxCollider* zone = StaticBox("Zone", {0, 0, 0}, {3, 3, 3});
    zone->SetIsTrigger(true);
    auto* log = zone->gameObject()->AddComponent<ContactLog>();
    Rigidbody* rb = DynamicSphere("Probe", {0, 10, 0}, 0.5f, 1);
    // Without gravity the probe stays at y 10, far above the zone's top at 1.5, so an enter could
    // come only from the wall that overlaps the zone.
    rb->SetUseGravity(false);
    Steps(5);
    EXPECT_EQ(log->Count("TriggerEnter"), 0);
}

TEST_F(Callbacks, CollisionDataIsSeenFromEachSide) {
    StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* ball = DynamicSphere("Drop", {0, 3, 0}, 0.5f, 2);
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
    auto* floorLog = GameObject::Find("Floor")->AddComponent<ContactLog>();
    Steps(60);

    // Both entries are read before the later steps add more to the logs.
    const ContactLog::Entry* onBall = ballLog->First("CollisionEnter");
    const ContactLog::Entry* onFloor = floorLog->First("CollisionEnter");
    ASSERT_NE(onBall, nullptr);
    ASSERT_NE(onFloor, nullptr);
    EXPECT_EQ(ballLog->Count("CollisionEnter"), 1);
    // Normals point from the other towards the receiver.
    EXPECT_GT(onBall->normal.y, 0.9f);
    EXPECT_LT(onFloor->normal.y, -0.9f);
    // The ball fell about 2.5 units: ~7 units/s at impact; other minus own velocity.
    EXPECT_GT(onBall->relativeVelocity.y, 5.0f);
    EXPECT_LT(onFloor->relativeVelocity.y, -5.0f);
    EXPECT_GT(onBall->impulse.y, 0.0f);
    EXPECT_NEAR(onBall->point.y, 0.0f, 0.15f);
    EXPECT_EQ(onFloor->otherBody, "Drop");
    // Resting bodies fall asleep and stop reporting; no exit while they rest.
    const int stays = ballLog->Count("CollisionStay");
    // Long enough for the ball to fall asleep. The stay count must grow past the earlier value
    // first, then hold still over 20 more steps, which separates a sleeping contact from one that
    // never reported.
    Steps(200);
    EXPECT_TRUE(ball->IsSleeping());
    const int later = ballLog->Count("CollisionStay");
    Steps(20);
    EXPECT_EQ(ballLog->Count("CollisionStay"), later);
    EXPECT_GT(later, stays);
    EXPECT_EQ(ballLog->Count("CollisionExit"), 0);
    // The push wakes the ball and lifts it off the floor, so the contact really ends and each side
    // hears one exit.
    ball->AddForce({0, 8, 0}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_EQ(ballLog->Count("CollisionExit"), 1);
    EXPECT_EQ(floorLog->Count("CollisionExit"), 1);
}

TEST_F(Callbacks, DestroyingInsideACallbackIsSafe) {
    Lane lane = BuildLane();
    // Each pin destroys itself when the ball reaches it; the one-frame deferred form and the
    // immediate form are both used.
    int destroyed = 0;
    for (size_t i = 0; i < lane.pins.size(); ++i) {
        GameObject* pin = lane.pins[i];
        auto* log = pin->AddComponent<ContactLog>();
        // Even indices are destroyed at once and odd ones deferred, so both forms occur within the
        // same rack.
        const bool immediate = i % 2 == 0;
        log->onCollisionEnter = [pin, immediate, &destroyed](const Collision& c) {
            // Contact with the alley is ignored, otherwise the pins would destroy themselves while
            // settling. A pin knocked by another pin counts as reached too.
            if (!c.collider->CompareTag("Ball") && !c.collider->CompareTag("Pin")) return;
            ++destroyed;
            if (immediate)
                DestroyImmediate(pin);
            else
                Destroy(pin);
        };
        // A second component on the same object must not be called after the destroy.
        pin->AddComponent<ContactLog>();
    }
    // A Ref tests false once its object is destroyed, whereas the raw pointers in the lane would
    // dangle.
    std::vector<Ref<GameObject>> refs(lane.pins.begin(), lane.pins.end());
    Steps(25);
    lane.ballBody->AddForce({0, 0, 45.0f * 18.0f}, ForceMode::Impulse);
    Steps(120);
    EXPECT_GT(destroyed, 0);
    int alive = 0;
    for (const Ref<GameObject>& pin : refs) alive += pin ? 1 : 0;
    // Holds only if each destroyed pin was counted once. With 6 destroyed, 4 must remain; a second
    // call on a pin already marked for destruction would raise the count and break the sum.
    EXPECT_EQ(alive, 10 - destroyed);
    // The ball went on through the gaps.
    EXPECT_GT(lane.ball->transform()->position().z, kRackZ);
}

TEST_F(Callbacks, DeactivatingTheBallInATriggerTakesItOutOfTheSimulation) {
    Lane lane = BuildLane();
    BoxCollider* zone = StaticBox("DisableZone", {0, 1, 6}, {8, 2, 1});
    zone->SetIsTrigger(true);
    auto* log = zone->gameObject()->AddComponent<ContactLog>();
    log->onTriggerEnter = [&lane](Collider* other) {
        if (other->CompareTag("Ball")) lane.ball->SetActive(false);
    };
    auto* ballLog = lane.ball->AddComponent<ContactLog>();
    Steps(5);
    lane.ballBody->AddForce({0, 0, 10.0f * 18.0f}, ForceMode::Impulse);
    // Asserted because everything below assumes the ball was switched off; the limit of 100 steps
    // ends the wait if it never reaches the zone.
    ASSERT_TRUE(world.StepUntil([&] { return !lane.ball->activeSelf(); }, 100, kStep));
    const Vector3 frozen = lane.ball->transform()->position();
    Steps(30);
    EXPECT_EQ(lane.ball->transform()->position(), frozen);
    EXPECT_EQ(log->Count("TriggerEnter"), 1);
    EXPECT_EQ(log->Count("TriggerExit"), 0);  // leaving the simulation is no exit
    // Nothing reaches the inactive ball afterwards.
    EXPECT_EQ(ballLog->Count("TriggerStay"), 0);

    // Back in, it starts from its transform at rest.
    lane.ball->transform()->SetPosition({0, 0.5f, 0});
    lane.ball->SetActive(true);
    // Read before any step, so it shows that reactivation itself clears the speed. The z check
    // after ten steps confirms that no old motion returns.
    EXPECT_EQ(lane.ballBody->velocity(), Vector3::zero());
    Steps(10);
    EXPECT_NEAR(lane.ball->transform()->position().z, 0.0f, 1e-3f);
}

TEST_F(Callbacks, AThrowingCallbackDoesNotStopTheOthers) {
    struct Thrower : Component {
        void OnCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
    };
    StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* ball = DynamicSphere("Drop", {0, 1, 0}, 0.5f, 1);
    // Added ahead of the log on the same object, so the log is the one that would lose its call if
    // the exception ended delivery.
    ball->gameObject()->AddComponent<Thrower>();
    auto* log = ball->gameObject()->AddComponent<ContactLog>();
    Steps(40);
    EXPECT_EQ(log->Count("CollisionEnter"), 1);
}

TEST_F(Callbacks, NothingMovesWhileTimeIsStopped) {
    Lane lane = BuildLane();
    Steps(10);
    lane.ballBody->AddForce({0, 0, 20.0f * 18.0f}, ForceMode::Impulse);
    Steps(5);
    const Vector3 before = lane.ball->transform()->position();
    const std::vector<float> pins = Heights(lane.pins);
    Time::SetTimeScale(0.0f);
    Steps(100);
    // Exact equality is intended: with a time scale of zero, even the smallest drift would mean
    // that a step had run.
    EXPECT_EQ(lane.ball->transform()->position(), before);
    EXPECT_EQ(Heights(lane.pins), pins);
    // The scale is global, so it is set back here. The ball must then move on by more than 1 unit
    // without a new push, which shows its velocity survived the pause.
    Time::SetTimeScale(1.0f);
    Steps(5);
    EXPECT_GT(lane.ball->transform()->position().z, before.z + 1.0f);
}

}  // namespace
}  // namespace Engine::PhysicsTesting
