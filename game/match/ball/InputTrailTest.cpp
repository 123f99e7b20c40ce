/*
 * Checks the whole path from a fed pointer event to the trail's place in the world, with a real
 * touch reader, camera and floor collider. The same press at the screen's centre is made first
 * with the player idle and then playing, so the state is what makes the difference.
 */
#include "game/match/ball/InputTrail.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/TestWorld.h"
#include "game/match/ball/InputManager.h"
#include "game/match/round/Player.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Input::InputFeed;

// A camera 10 above the floor looking straight down at (3, 0, 0), the touch reader, the
// player's state holder and the trail.
class InputTrailTest : public ::testing::Test {
protected:
    InputTrailTest() {
        Engine::RegisterInputHooks();
        Engine::RegisterPhysicsHooks();
        Engine::World::BuildScope scope;
        player = GameObject::Create("Player")->AddComponent<Player>();
        // Any state but Playing keeps touches from starting a trail.
        player->state = PlayerState::Idle;
        GameObject::Create("InputManager")->AddComponent<InputManager>();
        GameObject* floor = GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0, where the ray
        // should land.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
        GameObject* view = GameObject::Create("Camera");
        // A pitch of 90 degrees points the view straight down; the floor 10 below is well within
        // the 64-unit ray.
        view->transform()->SetPositionAndRotation({3, 10, 0}, Engine::Quaternion::Euler(90, 0, 0));
        GameObject* go = GameObject::Create("InputTrail");
        line = go->AddComponent<Engine::TrailRenderer>();
        line->emitting = false;
        trail = go->AddComponent<InputTrail>();
        trail->camera = view->AddComponent<Engine::Camera>();
    }
    ~InputTrailTest() override { Engine::Input::InputSystem::Reset(); }

    // The ray through this pixel runs along the view direction, so it meets the floor right under
    // the camera, at x = 3.
    Vector2 Centre() const {
        return {static_cast<float>(Engine::Screen::width()) / 2,
                static_cast<float>(Engine::Screen::height()) / 2};
    }

    Engine::Testing::TestWorld world;
    Player* player = nullptr;
    InputTrail* trail = nullptr;
    Engine::TrailRenderer* line = nullptr;
};

TEST_F(InputTrailTest, TheTrailFollowsTheFingerOnTheLaneOnlyWhileThePlayerPlays) {
    InputFeed::PointerDown(0, Centre());
    world.Step();
    // A followed press would have put the trail at x = 3, so the origin shows that it was ignored.
    EXPECT_EQ(trail->transform()->position(), Vector3::zero());
    EXPECT_FALSE(line->emitting);
    InputFeed::PointerUp(0, Centre());
    world.Step();

    player->SetState(PlayerState::Playing);
    EXPECT_TRUE(trail->isTrailing);
    InputFeed::PointerDown(0, Centre());
    world.Step();
    const Vector3 at = trail->transform()->position();
    EXPECT_NEAR(at.x, 3, 1e-3);
    EXPECT_NEAR(at.y, 0, 1e-3);
    EXPECT_NEAR(at.z, 0, 1e-3);
    EXPECT_TRUE(line->emitting);

    InputFeed::PointerMove(0, Centre() + Vector2(0, 300));
    world.Step();
    EXPECT_GT(trail->transform()->position().z, 0.5f) << "screen up is down the lane";

    InputFeed::PointerUp(0, Centre() + Vector2(0, 300));
    world.Step();
    EXPECT_FALSE(line->emitting);
    // Ending the touch removes the drawn points as well as stopping the emission.
    EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
