/*
 * Checks the sling-shot's pull curve, then a whole pull on a small hand-built scene, and last the
 * camera shake. The pull test sets the screen size and the frame time itself, so the expected
 * positions follow from round numbers; pouch and ball move inside UpdateSlingShot, the ropes only
 * when the world steps.
 */
#include "game/match/ball/visuals/SlingShot.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/match/ball/visuals/CameraShake.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

class SlingShotTest : public ShellTesting::ShellTest {
protected:
    Transform* Place(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
};

TEST_F(SlingShotTest, ThePullRunsFromNoneToFullOverFifteenPercentEachWay) {
    struct Case {
        float share;
        float z;
    };
    // Shares beyond 0.15 either way check the two limits; between them the pull is linear, so a
    // finger at its start gives the middle, 1.
    for (const Case c : {Case{-0.5f, 0}, Case{-0.16f, 0}, Case{-0.15f, 0}, Case{0, 1},
                         Case{0.075f, 1.5f}, Case{0.15f, 2}, Case{0.4f, 2}}) {
        SCOPED_TRACE(c.share);
        EXPECT_NEAR(SlingShot::PullFor(c.share), c.z, 1e-5f);
    }
}

TEST_F(SlingShotTest, ThePouchAndTheBallFollowTheFingerAndTheRopesStayStretched) {
    Engine::Screen::SetSize(500, 1000);
    SlingShot* sling = nullptr;
    {
        Engine::World::BuildScope scope;
        sling = GameObject::Create("Sling")->AddComponent<SlingShot>();
        sling->ball = Place("Ball", {1, 0.5f, 0});
        sling->ballSlot = Place("Pouch", {1, 0.6f, 0});
        sling->cylinderRopeR = Place("RopeR", {});
        sling->cylinderRopeR->SetLocalScale({0.1f, 0.2f, 1});
        sling->ropeStartR = Place("StartR", {2, 1, 0});
        // The rope ends at the pouch itself, so pulling the pouch moves the rope's end. The left
        // rope stays unset, which Stretch skips.
        sling->ropeEndR = sling->ballSlot;
        sling->slingshot = GameObject::Create("Device");
    }
    world.Step(1, 0.05f);  // 10 x the frame time: half-way each update
    // 150 of 1000 pixels is a share of 0.15, so the target is z 2, and half-way from 0 is 1.
    sling->UpdateSlingShot({0, 650}, {0, 500});
    EXPECT_NEAR(sling->ball->position().z, 1, 1e-5f);
    EXPECT_NEAR(sling->ballSlot->position().z, 1, 1e-5f);
    EXPECT_FLOAT_EQ(sling->ball->position().x, 1) << "x and y stay";
    EXPECT_FLOAT_EQ(sling->ballSlot->position().y, 0.6f);
    world.Step(1, 0.05f);
    const Transform* rope = sling->cylinderRopeR.Get();
    EXPECT_EQ(rope->position(), Vector3(2, 1, 0));
    EXPECT_NEAR(rope->localScale().z, Vector3::Distance({2, 1, 0}, {1, 0.6f, 1}), 1e-5f);
    EXPECT_FLOAT_EQ(rope->localScale().y, 0.2f);
    const Vector3 along = (Vector3(1, 0.6f, 1) - Vector3(2, 1, 0)).normalized();
    EXPECT_LT(Vector3::Distance(rope->forward(), along), 1e-4f);

    sling->SetSpawnpoint({8, 0, 1});
    // Show places the device at the spawn point even while hiding it; SetSpawnpoint alone only
    // stores the position.
    sling->Show(false);
    EXPECT_FALSE(sling->slingshot->activeSelf());
    EXPECT_EQ(sling->slingshot->transform()->position(), Vector3(8, 0, 1));
    Engine::Screen::SetSize(1080, 1920);
}

TEST_F(SlingShotTest, CameraShakeMovesInItsPlaneAndComesBack) {
    CameraShake* shake = nullptr;
    {
        Engine::World::BuildScope scope;
        GameObject* go = GameObject::Create("Shaken");
        go->transform()->SetLocalPosition({1, 2, 3});
        shake = go->AddComponent<CameraShake>();
    }
    shake->StartCoroutine(shake->Shake(0.5f, 0.2f));
    bool moved = false;
    for (int i = 0; i < 5; ++i) {
        const Vector3 at = shake->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.z, 3);
        EXPECT_LE(std::fabs(at.x - 1), 0.2f + 1e-6f);
        EXPECT_LE(std::fabs(at.y - 2), 0.2f + 1e-6f);
        moved = moved || at.x != 1 || at.y != 2;
        world.Step(1, 0.1f);
    }
    EXPECT_TRUE(moved);
    // Two more frames carry the shake past its 0.5 s, after which the exact starting position must
    // be back.
    world.Step(2, 0.1f);
    EXPECT_EQ(shake->transform()->localPosition(), Vector3(1, 2, 3));
}

}  // namespace
