/*
 * Checks the public query and settings functions against small scenes whose hit points can be
 * worked out by hand. Most scenes are static boxes queried without a single step, which also
 * exercises the synchronisation that queries do themselves; the others step a lane or falling
 * spheres first. Gravity, the trigger setting and the layer matrix outlive a test's world, so
 * tests that change them put the old value back at the end.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsTestScene.h"

namespace Engine::PhysicsTesting {
namespace {

using QueryTest = PhysicsTest;

constexpr int kSticky = 8;
constexpr int kGhost = 9;

TEST_F(QueryTest, RaycastReportsPointNormalDistanceAndOwner) {
    StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10}, "Ground");
    Lane lane = BuildLane({20, 0, 0});
    RaycastHit hit;
    // The floor is 1 thick and centred at y -0.5, so its top is at 0 and a ray from y 5 travels 5
    // units.
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Floor");
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, hit.collider->transform());

    // A pin's collider child: the body and transform are the pin's, the tag the child's.
    ASSERT_TRUE(Physics::Raycast({20, 1, kRackZ - 5}, Vector3::forward(), hit, 10));
    EXPECT_TRUE(hit.collider->CompareTag("Pin"));
    EXPECT_EQ(hit.rigidbody, lane.pins[0]->GetComponent<Rigidbody>());
    EXPECT_EQ(hit.transform, lane.pins[0]->transform());
    // The ray starts 5 units before the head pin's axis and meets the cylinder one radius (0.28)
    // earlier, at 4.72.
    EXPECT_NEAR(hit.distance, 5.0f - 0.28f, 1e-3f);

    // Too short, or no direction: no hit.
    EXPECT_FALSE(Physics::Raycast({1, 5, 1}, Vector3::down(), 4.9f));
    EXPECT_FALSE(Physics::Raycast({1, 5, 1}, Vector3::zero(), 100));
}

TEST_F(QueryTest, RayFromInsideABallSeesTheGroundBelowIt) {
    Lane lane = BuildLane();
    Steps(2);
    RaycastHit hit;
    // The ray starts at the ball's centre, 0.5 above the alley. The ball's own collider must be
    // skipped, or it would hide the alley here and give the upward ray a hit.
    ASSERT_TRUE(Physics::Raycast(lane.ball->transform()->position(), Vector3::down(), hit, 1));
    EXPECT_EQ(hit.collider->gameObject()->name, "Alley");
    EXPECT_FALSE(Physics::Raycast(lane.ball->transform()->position(), Vector3::up(), 5));
}

TEST_F(QueryTest, LayerMasksChooseWhatARayHits) {
    LayerMask::Define(kSticky, "Sticky");
    StaticBox("Default", {0, 2, 0}, {4, 1, 4});
    StaticBox("StickyFloor", {0, 0, 0}, {4, 1, 4}, "Untagged", kSticky);
    StaticBox("Hidden", {0, 4, 0}, {4, 1, 4}, "Untagged", 2);  // "Ignore Raycast"
    struct Case {
        int mask;
        const char* expected;
    };
    // The boxes' tops lie at 4.5 (Hidden), 2.5 (Default) and 0.5 (StickyFloor). A ray from above
    // reports the highest box its mask lets through, so each mask yields a different name.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, "Default"},
        {LayerMask::GetMask({"Sticky"}), "StickyFloor"},
        {Physics::AllLayers, "Hidden"},
        {LayerMask::GetMask({"Water"}), nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 10, 0}, Vector3::down(), hit, 20, c.mask);
        ASSERT_EQ(found, c.expected != nullptr) << c.mask;
        if (found) {
            EXPECT_EQ(hit.collider->gameObject()->name, c.expected) << c.mask;
        }
    }
}

TEST_F(QueryTest, TriggersAreHitAsAsked) {
    StaticBox("Floor", {0, 0, 0}, {4, 1, 4});
    StaticBox("Zone", {0, 3, 0}, {4, 1, 4})->SetIsTrigger(true);
    struct Case {
        bool global;
        QueryTriggerInteraction q;
        const char* expected;
    };
    // Zone hangs above Floor, so the name of the first hit tells whether triggers were counted.
    const Case cases[] = {
        {true, QueryTriggerInteraction::UseGlobal, "Zone"},
        {true, QueryTriggerInteraction::Ignore, "Floor"},
        {false, QueryTriggerInteraction::UseGlobal, "Floor"},
        {false, QueryTriggerInteraction::Collide, "Zone"},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.global);
        RaycastHit hit;
        ASSERT_TRUE(
            Physics::Raycast({0, 10, 0}, Vector3::down(), hit, 20, Physics::AllLayers, c.q));
        EXPECT_EQ(hit.collider->gameObject()->name, c.expected);
        // The probe sphere sits inside Zone (y 2.5 to 3.5) and well clear of Floor's top at 0.5,
        // so it finds the trigger or nothing.
        EXPECT_EQ(Physics::OverlapSphere({0, 3, 0}, 0.2f, Physics::AllLayers, c.q).size(),
                  std::string(c.expected) == "Zone" ? 1u : 0u);
    }
    // The setting belongs to the process and would otherwise leak into later tests.
    Physics::SetQueriesHitTriggers(true);
}

TEST_F(QueryTest, RaycastAllIsNearestFirst) {
    // The boxes are created farthest first, at z 10, 7 and 4, so creation order cannot pass for
    // distance order. Box2's near face is at 3.5.
    for (int i = 0; i < 3; ++i)
        StaticBox("Box" + std::to_string(i), {0, 0, 10.0f - 3 * i}, {1, 1, 1});
    const auto hits = Physics::RaycastAll({0, 0, 0}, Vector3::forward(), 20);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject()->name, "Box2");
    EXPECT_EQ(hits[2].collider->gameObject()->name, "Box0");
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-4f);
    // Box1's near face is at 6.5, beyond this ray's end, which leaves Box2 alone.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, Vector3::forward(), 5).size(), 1u);
}

TEST_F(QueryTest, SphereCastFindsWhatARayMisses) {
    StaticBox("Side", {1.2f, 0, 10}, {1, 1, 1});
    StaticBox("Start", {0, 0, 0}, {1, 1, 1});  // overlapped at the origin: not reported
    // The ray starts just past Start's face at z 0.5 and runs along x 0, while Side begins at x
    // 0.7.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0.6f}, Vector3::forward(), 20));
    RaycastHit hit;
    // Side's edge is 0.7 off the path and the sphere's radius 0.8, so contact comes sqrt(0.64 -
    // 0.49), about 0.39, before the face at 9.5. The distance is therefore near 9.11 although the
    // hit point is at z 9.5.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.8f, Vector3::forward(), hit, 20));
    EXPECT_EQ(hit.collider->gameObject()->name, "Side");
    EXPECT_NEAR(hit.point.z, 9.5f, 0.05f);
    EXPECT_LT(hit.distance, 9.5f);
}

TEST_F(QueryTest, OverlapSphereFindsPinCollidersAroundAPoint) {
    Lane lane = BuildLane();
    Steps(1);
    // Around the head pin: itself and the two pins of row 1 are within 1.5.
    const auto near = Physics::OverlapSphere({0, 0.5f, kRackZ + 0.7f}, 1.0f);
    // The sphere is centred between the first two rows. The head pin's axis is 0.7 away and those
    // of row 1 about 0.99, less the 0.28 radius; row 2 is out of reach. The sphere's bottom at y
    // -0.5 dips into the alley.
    int pins = 0;
    for (Collider* c : near) {
        if (!c->CompareTag("Pin")) continue;
        ++pins;
        EXPECT_EQ(c->attachedRigidbody()->gameObject(), c->transform()->parent()->gameObject());
    }
    EXPECT_EQ(pins, 3);
    // The alley is found too unless masked out.
    EXPECT_EQ(near.size(), 4u);
    // No step follows the layer change: the query's own Sync has to notice it.
    lane.alley->layer = kGhost;
    EXPECT_EQ(Physics::OverlapSphere({0, 0.5f, kRackZ + 0.7f}, 1.0f, ~(1 << kGhost)).size(), 3u);
}

TEST_F(QueryTest, IgnoredLayersPassThroughEachOther) {
    StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* ghost = DynamicSphere("Ghost", {0, 2, 0}, 0.5f, 1);
    ghost->gameObject()->layer = kGhost;
    Rigidbody* solid = DynamicSphere("Solid", {3, 2, 0}, 0.5f, 1);
    // Set as (kGhost, 0) and read back as (0, kGhost), since the matrix must be symmetric.
    Physics::IgnoreLayerCollision(kGhost, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, kGhost));
    Steps(50);
    // Restored before the checks, because the matrix outlives this test's world.
    Physics::IgnoreLayerCollision(kGhost, 0, false);
    // Fifty steps are one second, a free fall of about 4.9 units from y 2. The solid sphere
    // instead rests with its centre one radius above the floor.
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(QueryTest, QueriesSeeTransformsMovedByCode) {
    BoxCollider* box = StaticBox("Box", {0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), 10));
    box->transform()->SetPosition({10, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down(), 10));
    EXPECT_TRUE(Physics::Raycast({10, 5, 0}, Vector3::down(), 10));
    // Now 30 wide around x 10, the box spans -5 to 25 and covers the first ray again.
    box->SetSize({30, 1, 1});
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), 10));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({10, 5, 0}, Vector3::down(), 10));
}

TEST_F(QueryTest, GravityReachesSleepingBodies) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* rb = DynamicSphere("Body", {0, 0.5f, 0}, 0.5f, 1);
    Steps(2);
    rb->Sleep();
    // Changed while the body sleeps, so the new value has to be stored on sleeping bodies too.
    // Twenty steps (0.4 s) then lift it by about 0.8, from 0.5 to roughly 1.3.
    Physics::SetGravity({0, 9.81f, 0});
    rb->WakeUp();
    Steps(20);
    Physics::SetGravity({0, -9.81f, 0});
    EXPECT_GT(rb->transform()->position().y, 1.0f);
}

}  // namespace
}  // namespace Engine::PhysicsTesting
