/*
 * Runs bodies through a small scene and compares poses, velocities and contacts with values worked
 * out by hand. A typical test builds bodies with the fixture's helpers, changes settings, advances
 * with Steps and then reads the body or its transform, since pushes, moves and new centres of mass
 * take effect in a step. kStep is 0.02 s, so 50 steps make a second, and the last two arguments of
 * DynamicSphere are radius and mass. The interpolation test drives whole frames instead, and the
 * bounciness test builds a fresh world for each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTestScene.h"

namespace Engine::PhysicsTesting {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsUnderGravityAndWritesItsPose) {
    Rigidbody* rb = DynamicSphere("Drop", {0, 10, 0}, 0.5f, 1);
    // Velocity is updated before position, so step k moves the body k * g * dt^2. The sum 1 + ...
    // + 50 is 1275, a fall of about 5.003, a little more than the exact 4.905.
    Steps(50);  // one second
    // Semi-implicit Euler over 50 steps: 9.81 * (1 + 2 + ... + 50) * dt^2.
    EXPECT_NEAR(rb->transform()->position().y, 10.0f - 9.81f * 1275 * kStep * kStep, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
    EXPECT_EQ(rb->position(), rb->transform()->position());
    // The step's own write to the transform does not leave it marked as changed.
    EXPECT_FALSE(rb->transform()->hasChanged);

    rb->SetUseGravity(false);
    // Turning gravity off keeps the speed already gained, so it has to be cleared for the body to
    // hang still.
    rb->SetVelocity(Vector3::zero());
    const Vector3 held = rb->transform()->position();
    Steps(10);
    EXPECT_EQ(rb->transform()->position(), held);
}

TEST_F(RigidbodyTest, ForceModesScaleByStepAndMass) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step from (0, 0, 4) on mass 2
    };
    // With a step of 0.02 s the expected speeds are 0.04, 0.08, 2 and 4, far enough apart that a
    // mixed-up mode fails.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2 * kStep},
        {ForceMode::Acceleration, 4.0f * kStep},
        {ForceMode::Impulse, 4.0f / 2},
        {ForceMode::VelocityChange, 4.0f},
    };
    for (const Case& c : cases) {
        Rigidbody* rb = DynamicSphere("Body", {0, 0, 0}, 0.5f, 2);
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0);
        rb->AddForce({0, 0, 4}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().z, c.expected, 1e-5f) << static_cast<int>(c.mode);
        // Continuous forces last one step only.
        Steps(1);
        EXPECT_NEAR(rb->velocity().z, c.expected, 1e-5f) << static_cast<int>(c.mode);
        // The next case starts at the same point, where a leftover sphere would overlap it and
        // push it away.
        DestroyImmediate(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, TorqueAndForceAtPositionSpinTheBody) {
    Rigidbody* a = DynamicSphere("A", {0, 0, 0}, 0.5f, 1);
    Rigidbody* b = DynamicSphere("B", {5, 0, 0}, 0.5f, 1);
    for (Rigidbody* rb : {a, b}) {
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0);
    }
    // VelocityChange ignores the inertia, so the body should spin at exactly 3 rad/s.
    a->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    // Pushing the side of B moves and turns it.
    b->AddForceAtPosition({0, 0, 1}, {5.5f, 0, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(a->angularVelocity().y, 3.0f, 1e-5f);
    EXPECT_NEAR(b->velocity().z, 1.0f, 1e-5f);
    // Solid sphere: I = 2/5 m r^2 = 0.1; angular impulse r x J = (0, -0.5, 0).
    EXPECT_NEAR(b->angularVelocity().y, -5.0f, 1e-3f);
    // The limit also applies to spin the body already has: the next step cuts 3 rad/s down to 1.
    a->SetMaxAngularVelocity(1.0f);
    Steps(1);
    EXPECT_NEAR(a->angularVelocity().magnitude(), 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, TheAngularLimitHoldsBeforeTheStepTurnsTheBody) {
    Rigidbody* rb = DynamicSphere("Spun", {0, 0, 0}, 0.5f, 1);
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0);
    rb->SetMaxAngularVelocity(1.0f);
    rb->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    Steps(1);
    // Turned by the limit for one step, not by the torque's 3 rad/s.
    const Quaternion r = rb->transform()->rotation();
    // For a turn about y the quaternion's y is sin(angle / 2), so this recovers the angle. The
    // limit allows 0.02 rad in one step; clamping only after the turn would show 0.06.
    EXPECT_NEAR(2.0f * std::asin(std::abs(r.y)), 1.0f * kStep, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 1.0f, 1e-4f);
}

// Frames at 60 Hz over steps at 50 Hz: one frame in six has no step.
TEST_F(RigidbodyTest, AnInterpolatedBodyIsDrawnBetweenItsLastTwoStepsEveryFrame) {
    constexpr float kFrame60 = 1.0f / 60.0f;
    for (auto mode : {RigidbodyInterpolation::Interpolate, RigidbodyInterpolation::None}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Rigidbody* rb = DynamicSphere("Falling", {0, 100, 0}, 0.5f, 1);
        rb->SetInterpolation(mode);
        // Counts the warm-up steps too, as the body is already falling during them and the final
        // speed check needs them all.
        int stepCount = 0;
        // Three frames last 0.05 s, enough for two steps, so there are two poses to draw between
        // before the checks begin.
        for (int i = 0; i < 3; ++i) {
            world.Step(1, kFrame60);
            stepCount += PlayerLoop::fixedStepsLastFrame();
        }
        std::vector<float> steps{rb->position().y};  // the body's pose after each step
        float drawn = rb->transform()->position().y;
        int stillFrames = 0;
        for (int frame = 0; frame < 60; ++frame) {
            world.Step(1, kFrame60);
            stepCount += PlayerLoop::fixedStepsLastFrame();
            // A frame is shorter than a step, so it holds at most one step and no pose is missed
            // here. A frame without a step adds nothing.
            if (rb->position().y != steps.back()) steps.push_back(rb->position().y);
            const float now = rb->transform()->position().y;
            if (now == drawn) ++stillFrames;
            // The body falls, so the older pose is the higher one: the drawn height must lie
            // between the last two entries and sink every frame.
            if (mode == RigidbodyInterpolation::Interpolate) {
                ASSERT_GE(steps.size(), 2u);
                EXPECT_LT(now, drawn) << "frame " << frame;
                EXPECT_LE(now, steps[steps.size() - 2]) << "frame " << frame;
                EXPECT_GE(now, steps.back()) << "frame " << frame;
            } else {
                EXPECT_EQ(now, rb->position().y);
            }
            drawn = now;
        }
        // Sixty frames last one second and hold 50 steps. Without interpolation the other 10
        // frames repeat the previous height; with it, none may.
        if (mode == RigidbodyInterpolation::Interpolate)
            EXPECT_EQ(stillFrames, 0);
        else
            EXPECT_EQ(stillFrames, 10);
        // The drawn pose never feeds back: the fall is the same as without interpolation.
        EXPECT_NEAR(rb->velocity().y, -9.81f * stepCount * kStep, 1e-3f);
        Object::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, DragSlowsTheBody) {
    Rigidbody* rb = DynamicSphere("Body", {0, 0, 0}, 0.5f, 1);
    rb->SetUseGravity(false);
    rb->SetDrag(1.0f);
    rb->SetVelocity({10, 0, 0});
    Steps(50);
    // Each step divides the speed by 1 + drag * dt = 1.02, leaving about 3.72 after 50 steps.
    // Multiplying by 0.98 instead would give about 3.64, outside the tolerance.
    EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f / 1.02f, 50.0f), 0.05f);
}

TEST_F(RigidbodyTest, KinematicBodyKeepsItsPoseWhileDynamicBodiesHitIt) {
    StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 40});
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 2.7f, 10});
    // The turn swaps the box's width and height, so this also shows that the collider follows the
    // body's rotation.
    wall->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    auto* wallBody = wall->AddComponent<Rigidbody>();
    wallBody->SetIsKinematic(true);
    // Turned on its side: 4 high, its lower edge 0.7 above the floor.
    wall->AddComponent<BoxCollider>()->SetSize({4, 6, 0.5f});
    auto* wallLog = wall->AddComponent<ContactLog>();
    Rigidbody* ball = DynamicSphere("Ball", {0, 0.5f, 0}, 0.5f, 18);
    // The impulse is 15 times the mass, so the ball starts at 15 units per second and reaches the
    // wall well within the 100 steps. Its top, at height 1, is above the wall's lower edge at 0.7,
    // so it cannot roll under.
    ball->AddForce({0, 0, 15 * 18.0f}, ForceMode::Impulse);
    Steps(100);

    EXPECT_EQ(wall->transform()->position(), Vector3(0, 2.7f, 10));
    EXPECT_LT(Quaternion::Angle(wall->transform()->rotation(), Quaternion::Euler(0, 0, 90)), 1e-3f);
    EXPECT_GE(wallLog->Count("CollisionEnter", "Ball"), 1);
    // The wall's near face is at z = 10 - 0.25 = 9.75, and the ball's centre has to stay short of
    // it.
    EXPECT_LT(ball->transform()->position().z, 9.5f);  // stopped at the wall

    // Dynamic again, it drops onto the floor.
    wallBody->SetIsKinematic(false);
    Steps(50);
    // Half of the turned box's height of 4 is the resting height of its centre.
    EXPECT_NEAR(wall->transform()->position().y, 2.0f, 0.05f);
    EXPECT_FALSE(wallBody->isKinematic());
}

TEST_F(RigidbodyTest, KinematicSwitchStopsAndRestartsTheBody) {
    Rigidbody* rb = DynamicSphere("Body", {0, 10, 0}, 0.5f, 1);
    Steps(10);
    rb->SetIsKinematic(true);
    const Vector3 held = rb->transform()->position();
    // The velocity reads zero right after the switch, before another step runs.
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    rb->AddForce({0, 100, 0}, ForceMode::Impulse);  // ignored
    rb->SetVelocity({5, 0, 0});                     // ignored
    Steps(20);
    EXPECT_EQ(rb->transform()->position(), held);
    // Had the upward impulse been queued rather than dropped, it would now throw the body up at
    // 100 units per second. Ending below the held height rules that out.
    rb->SetIsKinematic(false);
    Steps(5);
    EXPECT_LT(rb->transform()->position().y, held.y);
}

TEST_F(RigidbodyTest, MovePositionOnAKinematicBodyPushesWhatIsInTheWay) {
    StaticBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* pusher = GameObject::Create("Pusher");
    pusher->transform()->SetPosition({-3, 1, 0});
    auto* body = pusher->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    pusher->AddComponent<BoxCollider>()->SetSize({1, 2, 4});
    Rigidbody* ball = DynamicSphere("Ball", {0, 0.5f, 0}, 0.5f, 1);
    Steps(5);
    for (int i = 0; i < 50; ++i) {
        // The target is taken from the body's current pose, so each step must have arrived for the
        // distances to add up.
        body->MovePosition(body->position() + Vector3(0.1f, 0, 0));
        Steps(1);
    }
    // Fifty moves of 0.1 from -3 end at 2. The pusher's front face is then at 2.5, so a ball still
    // near its start would have been passed through.
    EXPECT_NEAR(pusher->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_GT(ball->transform()->position().x, 2.4f);
    // MoveRotation turns it.
    body->MoveRotation(Quaternion::Euler(0, 90, 0));
    Steps(1);
    EXPECT_LT(Quaternion::Angle(pusher->transform()->rotation(), Quaternion::Euler(0, 90, 0)),
              1e-2f);
}

TEST_F(RigidbodyTest, TransformMovedByCodeMovesTheBody) {
    Rigidbody* rb = DynamicSphere("Body", {0, 0, 0}, 0.5f, 1);
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    Steps(1);
    // Replaces the whole position, so the 0.02 travelled along x in the first step is lost.
    rb->transform()->SetPosition({0, 20, 0});
    Steps(1);
    EXPECT_NEAR(rb->transform()->position().y, 20.0f, 1e-5f);
    // One step at speed 1 from the new x of 0 gives 0.02, which shows that the move did not reset
    // the velocity.
    EXPECT_NEAR(rb->transform()->position().x, kStep, 1e-5f);  // velocity kept
    // Moving a parent carries the body along.
    GameObject* parent = GameObject::Create("Parent");
    rb->transform()->SetParent(parent->transform());
    // Only the parent is written to. The child's local pose stays the same, yet its world pose
    // changes and the body must follow.
    parent->transform()->SetPosition({100, 0, 0});
    Steps(1);
    EXPECT_GT(rb->transform()->position().x, 100.0f);
    EXPECT_NEAR(rb->transform()->position().y, 20.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    Rigidbody* rb = DynamicSphere("Body", {0, 5, 0}, 0.5f, 1);
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY |
                       RigidbodyConstraints::FreezeRotation);
    // Gravity stays on, so the y check below tests the frozen axis against a steady pull, while x
    // is free to move 20 * 0.02 = 0.4.
    rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    rb->AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    Steps(20);
    EXPECT_NEAR(rb->transform()->position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(rb->transform()->position().x, 20 * kStep, 1e-4f);
    EXPECT_EQ(rb->angularVelocity(), Vector3::zero());
    EXPECT_TRUE(rb->freezeRotation());
    // Falling again shows that lifting the constraints takes effect on a body already in the
    // simulation.
    rb->SetConstraints(RigidbodyConstraints::None);
    Steps(5);
    EXPECT_LT(rb->transform()->position().y, 5.0f);
}

TEST_F(RigidbodyTest, SleepAndWakeUp) {
    StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* rb = DynamicSphere("Body", {0, 0.5f, 0}, 0.5f, 1);
    Steps(1);
    EXPECT_FALSE(rb->IsSleeping());
    // Sleep, WakeUp and the wake-up by a push are all read back without a step in between, so they
    // must act at once.
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    // A push wakes a sleeping body.
    rb->Sleep();
    rb->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb->IsSleeping());
    Steps(5);
    // At 3 units per second, five steps cover at most 0.3; the lower bound leaves room for
    // friction with the floor.
    EXPECT_GT(rb->transform()->position().x, 0.1f);
    // At rest, it falls asleep by itself.
    rb->SetVelocity(Vector3::zero());
    // Bullet puts a body to sleep only after it has stayed slow for a while. Strong drag removes
    // what motion is left, and 200 steps give it four seconds.
    rb->SetDrag(10);
    rb->SetAngularDrag(10);
    Steps(200);
    EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(RigidbodyTest, CentreOfMassComesFromTheCollidersUntilSet) {
    GameObject* go = GameObject::Create("Compound");
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    for (float x : {-1.0f, 3.0f}) {
        GameObject* part = GameObject::Create("Part");
        part->transform()->SetParent(go->transform(), false);
        part->transform()->SetLocalPosition({x, 0, 0});
        part->AddComponent<BoxCollider>();
        // The collider finds its body through the parent as soon as it is added, before any step.
        EXPECT_EQ(part->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
    }
    // A larger box pulls the centre towards it.
    GameObject* big = GameObject::Create("Big");
    big->transform()->SetParent(go->transform(), false);
    big->transform()->SetLocalPosition({0, 4, 0});
    big->AddComponent<BoxCollider>()->SetSize({2, 1, 1});
    // The computed centre is only brought up to date in a step.
    Steps(1);
    // The centre is weighted by volume: unit boxes at x = -1 and 3, and a box of volume 2 at (0,
    // 4, 0). That gives x = (-1 + 3 + 0) / 4 = 0.5 and y = 2 * 4 / 4 = 2.
    EXPECT_NEAR(rb->centerOfMass().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rb->centerOfMass().y, 2.0f, 1e-4f);

    go->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    rb->SetCenterOfMass({0, -1, 0});
    Steps(1);
    EXPECT_EQ(rb->centerOfMass(), Vector3(0, -1, 0));
    EXPECT_NEAR(rb->worldCenterOfMass().x, 1.0f, 1e-4f);  // local -y turned to world +x
    EXPECT_NEAR(rb->worldCenterOfMass().y, 0.0f, 1e-4f);
    // The transform stays where it was when the centre moved.
    EXPECT_NEAR(go->transform()->position().magnitude(), 0.0f, 1e-4f);
    // Going back to the computed centre must undo the value set above, again after a step.
    rb->ResetCenterOfMass();
    Steps(1);
    EXPECT_NEAR(rb->centerOfMass().x, 0.5f, 1e-4f);
}

TEST_F(RigidbodyTest, ALowCentreOfMassKeepsATiltedBodyUp) {
    StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto make = [](float x, bool low) {
        GameObject* go = GameObject::Create(low ? "Low" : "High");
        go->transform()->SetPosition({x, 0.0f, 0});
        // The box is 0.5 wide, so it tips over once its centre of mass passes the lower edge. With
        // the centre 1 up, that happens at atan(0.25 / 1), about 14 degrees, so a tilt of 20
        // falls. With the centre 0.1 up the limit is about 68 degrees, and the box rocks back.
        go->transform()->SetRotation(Quaternion::Euler(0, 0, 20));
        auto* rb = go->AddComponent<Rigidbody>();
        if (low) rb->SetCenterOfMass({0, 0.1f, 0});
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize({0.5f, 2, 0.5f});
        // Lifts the box by half its height, so that the object's origin lies in the middle of its
        // base.
        box->SetCenter({0, 1, 0});
        return go;
    };
    GameObject* low = make(-5, true);
    GameObject* high = make(5, false);
    float worst = 0;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        // Tracks the largest tilt over the whole run, as a final reading alone could miss a wide
        // swing.
        worst = std::max(worst, Vector3::Angle(low->transform()->up(), Vector3::up()));
    }
    EXPECT_LT(worst, 21.0f);  // rocks back and forth, never further than it started
    EXPECT_GT(Vector3::Angle(high->transform()->up(), Vector3::up()), 60.0f);
}

TEST_F(RigidbodyTest, DeactivatedOrDestroyedBodiesLeaveTheSimulation) {
    StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* a = DynamicSphere("A", {0, 5, 0}, 0.5f, 1);
    Rigidbody* b = DynamicSphere("B", {3, 5, 0}, 0.5f, 1);
    Steps(5);
    a->gameObject()->SetActive(false);
    const Vector3 held = a->transform()->position();
    Steps(20);
    EXPECT_EQ(a->transform()->position(), held);
    // The floor may still be hit, so a hit alone is no failure; what must not be found is A's
    // collider. The lambda runs only if the first cast hits, so h.collider is set when it is read.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down(), 20) && [&] {
        RaycastHit h;
        Physics::Raycast({0, 10, 0}, Vector3::down(), h, 20);
        return h.collider->gameObject() == a->gameObject();
    }());
    DestroyImmediate(b->gameObject());
    Steps(5);
    RaycastHit hit;
    // The ray passes through the place B fell from, so reaching the floor shows that B's collider
    // is gone too.
    ASSERT_TRUE(Physics::Raycast({3, 10, 0}, Vector3::down(), hit, 20));
    EXPECT_EQ(hit.collider->gameObject()->name, "Floor");
    a->gameObject()->SetActive(true);
    // The fall of about 4.5 takes roughly one second; two seconds also leave time to settle at the
    // radius, 0.5.
    Steps(100);
    EXPECT_NEAR(a->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesItsCollidersStatic) {
    Rigidbody* rb = DynamicSphere("Body", {0, 5, 0}, 0.5f, 1);
    Steps(2);
    const float y = rb->transform()->position().y;
    GameObject* go = rb->gameObject();
    // Destroys the component only. The object and its sphere stay, now as a static collider that
    // gravity no longer moves, hence the exact comparison below.
    DestroyImmediate(rb);
    Steps(10);
    EXPECT_EQ(go->transform()->position().y, y);
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), 20));
    EXPECT_EQ(go->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
}

TEST_F(RigidbodyTest, ColliderShapesRestOnTheirSurfaces) {
    // Each shape is dropped onto the floor; its lowest point must settle at the surface.
    StaticBox("Floor", {0, -0.5f, 0}, {60, 1, 10});
    // The pyramid's base lies at local y = 0, so its transform should rest at height 0, unlike the
    // shapes centred on their origin.
    auto mesh = std::make_shared<PhysicsMesh>();
    mesh->vertices = {{-0.5f, 0, -0.5f},
                      {0.5f, 0, -0.5f},
                      {0.5f, 0, 0.5f},
                      {-0.5f, 0, 0.5f},
                      {0, 1, 0}};  // a pyramid on its base
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
        float restY;  // transform height at rest
    };
    const Case cases[] = {
        {"Box",
         [](GameObject* g) {
             g->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
         },
         1.0f},
        {"Sphere", [](GameObject* g) { g->AddComponent<SphereCollider>()->SetRadius(0.7f); }, 0.7f},
        {"Capsule",
         [](GameObject* g) {
             auto* c = g->AddComponent<CapsuleCollider>();
             // Lying down, the capsule rests at its radius, 0.4; standing, it would rest at half
             // its height, 1.
             c->SetDirection(0);  // lying along x
             c->SetRadius(0.4f);
             c->SetHeight(2);
         },
         0.4f},
        {"Cylinder", [](GameObject* g) { g->AddComponent<CylinderCollider>()->SetHeight(3); },
         1.5f},
        {"Mesh", [&](GameObject* g) { g->AddComponent<MeshCollider>()->SetSharedMesh(mesh); },
         0.0f},
        {"ScaledBox",
         [](GameObject* g) {
             // A unit box scaled by 3 along y is 3 high and rests at 1.5, so the scale has to
             // reach the shape.
             g->transform()->SetLocalScale({1, 3, 1});
             g->AddComponent<BoxCollider>();
         },
         1.5f},
    };
    std::vector<GameObject*> objects;
    float x = -25;
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.name);
        // Each object starts 1 above its expected resting height. The spacing of 8 puts them from
        // x = -25 to 15, clear of each other and on the floor, which spans -30 to 30.
        go->transform()->SetPosition({x, c.restY + 1.0f, 0});
        x += 8;
        go->AddComponent<Rigidbody>();
        c.add(go);
        objects.push_back(go);
    }
    Steps(150);
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_NEAR(objects[i]->transform()->position().y, cases[i].restY, 0.03f) << cases[i].name;
}

TEST_F(RigidbodyTest, ScaleChangesResizeTheColliders) {
    StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* rb = DynamicSphere("Body", {0, 0.5f, 0}, 0.5f, 1);
    Steps(20);
    // The sphere's radius grows from 0.5 to 1.5 while it rests at 0.5, which leaves it sunk into
    // the floor. The simulation must pick up the new scale and push it out to 1.5.
    rb->transform()->SetLocalScale({3, 3, 3});
    Steps(60);
    EXPECT_NEAR(rb->transform()->position().y, 1.5f, 0.03f);
}

TEST_F(RigidbodyTest, BouncinessAndCombineModes) {
    struct Case {
        float ballBounce;
        PhysicMaterialCombine mode;
        bool bounces;
    };
    const Case cases[] = {
        {0.0f, PhysicMaterialCombine::Average, false},
        {1.0f, PhysicMaterialCombine::Average, true},   // (1 + 0) / 2
        {1.0f, PhysicMaterialCombine::Minimum, false},  // min(1, 0)
        {1.0f, PhysicMaterialCombine::Maximum, true},
    };
    for (const Case& c : cases) {
        // Balls and floors from an earlier case would otherwise share the scene with this one.
        Testing::TestWorld local;
        BoxCollider* floor = StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
        (void)floor;
        Rigidbody* rb = DynamicSphere("Ball", {0, 3, 0}, 0.5f, 1);
        auto mat = std::make_shared<PhysicMaterial>();
        mat->bounciness = c.ballBounce;
        mat->bounceCombine = c.mode;
        rb->GetComponent<SphereCollider>()->SetSharedMaterial(mat);
        float peak = 0;
        bool landed = false;
        for (int i = 0; i < 120; ++i) {
            local.Step(1, kStep);
            const float y = rb->transform()->position().y;
            if (!landed && y < 0.6f) landed = true;
            // The peak is tracked only after landing, or the starting height of 3 would count as a
            // bounce.
            if (landed) peak = std::max(peak, y);
        }
        EXPECT_TRUE(landed);
        // A bounciness of 0.5 returns a quarter of the drop of 2.5, a peak of about 0.5 + 0.625 =
        // 1.125. That is just above the limit of 1, while a ball that does not bounce stays near
        // 0.5.
        EXPECT_EQ(peak > 1.0f, c.bounces) << c.ballBounce << " " << static_cast<int>(c.mode);
    }
}

TEST(PhysicMaterialTest, CombinePicksTheStrongerMode) {
    using M = PhysicMaterialCombine;
    // Where the two modes differ, the higher in the order Average, Minimum, Multiply, Maximum
    // wins: 0.2 and 0.6 give 0.4 as an average, 0.2 as a minimum, 0.2 * 0.6 = 0.12 multiplied and
    // 0.6 as a maximum.
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, M::Average, 0.6f, M::Average), 0.4f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, M::Average, 0.6f, M::Minimum), 0.2f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, M::Multiply, 0.6f, M::Minimum), 0.12f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, M::Multiply, 0.6f, M::Maximum), 0.6f);
}

TEST_F(RigidbodyTest, FrictionStopsASlidingBox) {
    StaticBox("Floor", {0, -0.5f, 0}, {100, 1, 10});
    auto slide = [](float x, float friction) {
        GameObject* go = GameObject::Create("Slider");
        go->transform()->SetPosition({x, 0.5f, 0});
        auto* rb = go->AddComponent<Rigidbody>();
        auto* box = go->AddComponent<BoxCollider>();
        auto mat = std::make_shared<PhysicMaterial>();
        mat->dynamicFriction = friction;
        // With Minimum, a friction of 0 on the box wins whatever the floor's friction is.
        mat->frictionCombine = PhysicMaterialCombine::Minimum;
        box->SetSharedMaterial(mat);
        rb->SetVelocity({5, 0, 0});
        return go;
    };
    GameObject* rough = slide(-40, 1.0f);
    // The rough box needs the opposite, so that the floor cannot lower its friction of 1. The
    // collider holds the same material object, so changing it here is enough.
    rough->GetComponent<BoxCollider>()->sharedMaterial()->frictionCombine =
        PhysicMaterialCombine::Maximum;
    GameObject* slick = slide(0, 0.0f);
    // The rough box stops after v^2 / (2 * mu * g) = 25 / 19.62, about 1.27 units, near x = -38.7.
    // The slick one covers 5 * 2 = 10 in the two seconds.
    Steps(100);
    // mu g = 9.81 m/s^2 stops it within 1.3 units; without friction it keeps going.
    EXPECT_LT(rough->transform()->position().x, -38.0f);
    EXPECT_GT(slick->transform()->position().x, 9.0f);
}

TEST_F(RigidbodyTest, CopyTakesSettingsNotMotion) {
    Rigidbody* rb = DynamicSphere("Body", {0, 0, 0}, 0.5f, 7);
    rb->SetDrag(2);
    rb->SetIsKinematic(true);
    rb->SetVelocity({1, 2, 3});
    // The copy has no simulation record, so its velocity() answers from its own stored field,
    // which the copy constructor leaves at zero.
    Rigidbody copy(*rb);
    EXPECT_EQ(copy.mass(), 7.0f);
    EXPECT_EQ(copy.drag(), 2.0f);
    EXPECT_TRUE(copy.isKinematic());
    EXPECT_EQ(copy.velocity(), Vector3::zero());
}

}  // namespace
}  // namespace Engine::PhysicsTesting
