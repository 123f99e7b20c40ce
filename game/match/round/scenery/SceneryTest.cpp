/*
 * Exercises the scenery components in a simulated world whose time the tests move by hand. A test
 * builds its objects in code, steps frames or advances seconds, then compares transforms, flags or
 * textures with values worked out from the settings. Some tests call handlers such as
 * OnTriggerEnter or OnCollisionEnter directly, so they need no physics contact. Expected numbers
 * depend on the speeds, delays and positions set at the top of each test or on the components'
 * defaults, so a change to either must be carried into the checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collision.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "game/match/round/scenery/DelayedAnimation.h"
#include "game/match/round/scenery/EndlessBackground.h"
#include "game/match/round/scenery/MaterialRandomColor.h"
#include "game/match/round/scenery/ObjectRotate.h"
#include "game/match/round/scenery/PlanarReflection.h"
#include "game/match/round/scenery/RopeController.h"
#include "game/match/round/scenery/Shake.h"
#include "game/match/round/scenery/TriggerVideo.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

// Takes `world`, the clock the tests drive, and the Logged check from the shared shell fixture.
class SceneryTest : public ShellTesting::ShellTest {};

// ---- the backdrop ----

constexpr const char* kCar = "SceneryTestCar";

// The backdrop component and its tiles, held as plain pointers for the checks; the struct owns
// none of them.
struct Backdrop {
    EndlessBackground* road = nullptr;
    Transform* tiles[3] = {};
};

// Three tiles 10 long in a row from z 0, moving at 4 a second; a tile whose z is below -10
// rejoins the row. Cars come at two points: index 0 the left lane, 1 the right.
Backdrop MakeBackdrop(bool spawn) {
    // SpawnCar instantiates by template name, so the name has to be registered before the first
    // car is due.
    Engine::Templates::Register(kCar, [] { return GameObject::Create("Car"); });
    Engine::World::BuildScope build;
    Backdrop b;
    GameObject* root = GameObject::Create("MenuMap");
    b.road = root->AddComponent<EndlessBackground>();
    for (int i = 0; i < 3; ++i) {
        GameObject* tile = GameObject::Create("Tile" + std::to_string(i));
        tile->transform()->SetPosition({0, 0, 10.0f * static_cast<float>(i)});
        GameObject* join = GameObject::Create("Join");
        join->transform()->SetParent(tile->transform(), false);
        // The join sits one tile length ahead, so a tile placed on it continues the row without a
        // gap or overlap.
        join->transform()->SetLocalPosition({0, 0, 10});
        b.tiles[i] = tile->transform();
        b.road->backgroundTiles.push_back(tile->transform());
    }
    b.road->speed = 4;
    b.road->endPosition = -10;
    b.road->spawnCars = spawn;
    b.road->cars = {{kCar}};
    for (int i = 0; i < 2; ++i) {
        GameObject* point = GameObject::Create("Spawn" + std::to_string(i));
        // The x positions tell the lanes apart in the checks, and the scale of 2 differs from a
        // new object's 1, so copying it is visible.
        point->transform()->SetPosition({i == 0 ? -2.0f : 2.0f, 0, 0});
        point->transform()->SetLocalScale({2, 2, 2});
        b.road->carSpawnPoints.push_back(point->transform());
    }
    return b;
}

TEST_F(SceneryTest, BackdropTilesSlideBackAndRejoinTheRowBehindTheTileBeforeThem) {
    Backdrop b = MakeBackdrop(false);
    world.Step(1);
    // Measured after one frame, so the distance below covers just the second that follows.
    const float first = b.tiles[0]->position().z;
    world.Advance(1);
    EXPECT_NEAR(b.tiles[0]->position().z, first - 4, 0.1f) << "speed x scaled time";
    // Tile 0 passes -10 after 2.5 s: it goes to the join of the last tile.
    world.StepUntil([&] { return b.tiles[0]->position().z > 0; }, 60 * 4);
    // When tile 0 drops below -10, tile 2 has come from 20 to about 10, so its join is near 20.
    // Both tiles then slide by the same step, which keeps them aligned.
    const float lastJoin = b.tiles[2]->GetChild(0)->position().z;
    EXPECT_NEAR(b.tiles[0]->position().z, lastJoin, 0.2f);
    // The row stays gapless: 10 apart, tile 0 now behind tile 2.
    EXPECT_NEAR(b.tiles[2]->position().z - b.tiles[1]->position().z, 10, 1e-3f);
    EXPECT_NEAR(b.tiles[0]->position().z - b.tiles[2]->position().z, 10, 0.2f);
    // Tile 1 rejoins behind tile 0, the tile before it.
    world.StepUntil([&] { return b.tiles[1]->position().z > b.tiles[0]->position().z; }, 60 * 4);
    // Tile 1 started at 10 and needs 20 units to pass -10, about 5 s at speed 4, which is some 2.5
    // s after tile 0.
    EXPECT_NEAR(b.tiles[1]->position().z - b.tiles[0]->position().z, 10, 0.2f);
}

TEST_F(SceneryTest, BackdropCarsDriveTheirLanesSpeedAndLiveFiveSeconds) {
    // A fixed seed makes the lane draws repeatable; the checks below need a car in both lanes
    // after 20 seconds.
    Engine::Random::InitState(3);
    Backdrop b = MakeBackdrop(true);
    world.Step(3);  // the first car comes at once
    const size_t first = b.road->leftLaneCars().size() + b.road->rightLaneCars().size();
    // The next car is at least 1 s away with the default spawnRate, so a few frames can show no
    // more than the first.
    EXPECT_EQ(first, 1u);
    world.Advance(20);
    // One car every 1 to 2 seconds, each gone 5 s after it came: 3 to 6 on the road.
    const size_t onRoad = b.road->leftLaneCars().size() + b.road->rightLaneCars().size();
    EXPECT_GE(onRoad, 2u);
    EXPECT_LE(onRoad, 6u);
    ASSERT_FALSE(b.road->leftLaneCars().empty());
    ASSERT_FALSE(b.road->rightLaneCars().empty());
    GameObject* left = b.road->leftLaneCars().front().Get();
    GameObject* right = b.road->rightLaneCars().front().Get();
    // Cars spawn unrotated and drive along z, so x still equals that of their spawn point.
    EXPECT_FLOAT_EQ(left->transform()->position().x, -2);
    EXPECT_FLOAT_EQ(right->transform()->position().x, 2);
    EXPECT_FLOAT_EQ(left->transform()->localScale().x, 2) << "the spawn point's scale";
    const float l0 = left->transform()->position().z, r0 = right->transform()->position().z;
    world.Advance(0.5f);
    // Half a second at the default lane speeds: 5 x 0.5 = 2.5 on the left and 1 x 0.5 = 0.5 on the
    // right.
    EXPECT_NEAR(left->transform()->position().z - l0, 2.5f, 0.1f);
    EXPECT_NEAR(right->transform()->position().z - r0, 0.5f, 0.1f);
    // A Ref turns false once its object is destroyed, where the plain pointer `left` would dangle.
    Engine::Ref<GameObject> watched(left);
    world.Advance(5);
    EXPECT_FALSE(watched) << "gone 5 s after it came";
}

// ---- shake ----

TEST_F(SceneryTest, AShakenUiElementStopsExactlyAtItsRest) {
    auto* bar = Engine::UI::RectTransform::Create("Bar");
    // A rest position away from zero shows that stopping returns the element to where it was and
    // not to the origin.
    bar->SetAnchoredPosition({30, -40});
    auto* shake = bar->gameObject()->AddComponent<Shake>();
    EXPECT_TRUE(shake->isUI());
    shake->ShakeUI(true);
    world.Advance(0.5f);
    const Vector2 moved = bar->anchoredPosition();
    EXPECT_TRUE(moved.x != 30 || moved.y != -40) << "it shook";
    // The sideways offset may reach 0.2 x 100 = 20 units, plus a little for rounding.
    EXPECT_LE(std::fabs(moved.x - 30), 0.2f * 100 + 1e-3f);
    shake->ShakeUI(false);
    // No frame passes between the stop and this check, so ShakeUI(false) itself has to restore the
    // position, and exactly.
    EXPECT_EQ(bar->anchoredPosition().x, 30);
    EXPECT_EQ(bar->anchoredPosition().y, -40);
    world.Advance(0.2f);
    EXPECT_EQ(bar->anchoredPosition().x, 30) << "held at rest";
}

TEST_F(SceneryTest, AShakenObjectMovesItsFirstChildAndPutsItBackAtTheOrigin) {
    GameObject* holder = GameObject::Create("Holder");
    // The holder is off the origin while its child rests at zero, so the checks can tell which of
    // the two was moved.
    holder->transform()->SetLocalPosition({5, 0, 0});
    GameObject* child = GameObject::Create("Model");
    child->transform()->SetParent(holder->transform(), false);
    auto* shake = holder->AddComponent<Shake>();
    EXPECT_FALSE(shake->isUI());
    EXPECT_EQ(shake->restingPosition().x, 5);
    shake->ShakeChild(true);
    world.Advance(0.5f);
    const Vector3 p = child->transform()->localPosition();
    EXPECT_GT(std::fabs(p.x) + std::fabs(p.y), 0);
    EXPECT_LE(std::fabs(p.x), 0.2f + 1e-4f);
    // The shake stays in the x-y plane; depth must not change.
    EXPECT_EQ(p.z, 0);
    shake->ShakeChild(false);
    EXPECT_EQ(child->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(holder->transform()->localPosition().x, 5) << "the holder itself stays";
}

// ---- lane props ----

TEST_F(SceneryTest, ARotatingPropTurnsPerFrameUntilItIsHitAndResetLetsItSpinAgain) {
    auto* prop = GameObject::Create("Prop")->AddComponent<ObjectRotate>();
    world.Step(2);
    EXPECT_EQ(prop->transform()->rotation(), Engine::Quaternion::identity());
    prop->Rotate();
    EXPECT_TRUE(Logged("Rotate"));
    // One long and one short frame: each has to add the same -20 degrees, which a turn scaled by
    // frame time would not.
    world.Step(1, 1.0f / 30);
    world.Step(1, 1.0f / 120);
    // -40 degrees about x after two frames, whatever their length.
    const Engine::Quaternion expected = Engine::Quaternion::Euler(-40, 0, 0);
    EXPECT_NEAR(Engine::Quaternion::Angle(prop->transform()->rotation(), expected), 0, 0.01f);
    prop->OnCollisionEnter(Engine::Collision{});
    const Engine::Quaternion stopped = prop->transform()->rotation();
    world.Step(3);
    EXPECT_EQ(prop->transform()->rotation(), stopped);
    // Rotate sets isRotating again but leaves hasCollided set, so Update still returns early.
    prop->Rotate();
    world.Step(2);
    EXPECT_EQ(prop->transform()->rotation(), stopped) << "stopped for good";
    prop->Reset();
    EXPECT_FALSE(prop->isRotating);
    EXPECT_FALSE(prop->hasCollided);
    prop->Rotate();
    world.Step(1);
    // One frame turns the prop by 20 degrees; the bound sits just under that to allow for
    // rounding.
    EXPECT_GT(Engine::Quaternion::Angle(prop->transform()->rotation(), stopped), 19.9f);
}

TEST_F(SceneryTest, ARopeFollowsItsNodes) {
    RopeController* rope = nullptr;
    std::vector<Transform*> nodes;
    {
        Engine::World::BuildScope build;
        rope = GameObject::Create("Rope")->AddComponent<RopeController>();
        rope->lineRenderer = rope->gameObject()->AddComponent<Engine::LineRenderer>();
        for (int i = 0; i < 3; ++i) {
            GameObject* node = GameObject::Create("Node" + std::to_string(i));
            node->transform()->SetPosition({0, static_cast<float>(i), 0});
            // The nodes must be in the list before the first step, because Start fixes the line's
            // point count from its size.
            rope->nodes.push_back(node->transform());
            nodes.push_back(node->transform());
        }
    }
    world.Step(1);
    ASSERT_EQ(rope->lineRenderer->positionCount(), 3);
    EXPECT_EQ(rope->lineRenderer->GetPosition(2), (Vector3{0, 2, 0}));
    nodes[1]->SetPosition({4, 1, 0});
    world.Step(1);
    EXPECT_EQ(rope->lineRenderer->GetPosition(1), (Vector3{4, 1, 0}));
}

TEST_F(SceneryTest, ATriggeredScreenShrinksAwayAndGoes) {
    GameObject* screen = GameObject::Create("Screen");
    auto* video = screen->AddComponent<TriggerVideo>();
    // Called by hand with no collider, so the reaction has to work without knowing what entered.
    video->OnTriggerEnter(nullptr);
    world.Advance(0.1f);
    EXPECT_TRUE(screen->activeSelf());
    // At 0.1 s the screen was still active; by 0.35 s in total it must be shrunk to nothing and
    // switched off.
    world.Advance(0.25f);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_NEAR(screen->transform()->localScale().x, 0, 1e-5f);
}

TEST_F(SceneryTest, ADelayedAnimationWaitsItsDelay) {
    GameObject* go = GameObject::Create("Sign");
    auto* animator = go->AddComponent<Engine::Animator>();
    auto* delayed = go->AddComponent<DelayedAnimation>();
    delayed->animator = animator;
    delayed->delay = 1.5f;
    world.Step(2);
    EXPECT_FALSE(animator->enabled());
    // About 1.2 s in, the 1.5 s delay is still running; the next 0.5 s takes it to about 1.7 s,
    // past the end.
    world.Advance(1.2f);
    EXPECT_FALSE(animator->enabled());
    world.Advance(0.5f);
    EXPECT_TRUE(animator->enabled());
}

TEST_F(SceneryTest, ARandomColourIsOneOfTheList) {
    // Red is enough to sort the default colors: the first entry and the three whites have 1, the
    // others 0.5 and 0.3, so six entries give three values.
    std::set<float> reds;
    for (int i = 0; i < 40; ++i) {
        GameObject* go = GameObject::Create("Car" + std::to_string(i));
        auto* renderer = go->AddComponent<Engine::MeshRenderer>();
        // A new material per object keeps one object's color from showing up on another.
        renderer->SetSharedMaterial(std::make_shared<Engine::Material>("Standard"));
        go->AddComponent<MaterialRandomColor>();
        world.Step(1);
        const Engine::Color c = renderer->sharedMaterial()->GetColor("_BaseColor");
        reds.insert(c.r);
        EXPECT_TRUE(c.r == 1 || c.r == 0.5f || c.r == 0.3f) << c.r;
    }
    EXPECT_EQ(reds.size(), 3u) << "every colour comes up";
}

// ---- the mirroring floor ----

TEST_F(SceneryTest, AMirroringFloorMirrorsTheMainCameraAboutItsHeight) {
    // A portrait size that is not square makes the texture's width differ from its height, so a
    // swapped aspect would fail below.
    Engine::Screen::SetSize(1080, 1920);
    GameObject* main = GameObject::Create("Main Camera");
    main->tag = "MainCamera";
    auto* mainCamera = main->AddComponent<Engine::Camera>();
    mainCamera->fieldOfView = 45;
    main->transform()->SetPosition({1, 3, -8});
    main->transform()->SetEulerAngles({20, 30, 0});

    GameObject* hubObject = GameObject::Create("GameManager");
    // InitCamera reads the camera from GameManager::Instance(), so the hub and its
    // ReflectionCamera must be in place before that call.
    auto* hub = hubObject->AddComponent<GameManager>();
    GameObject* mirrorObject = GameObject::Create("ReflectionCamera");
    mirrorObject->AddComponent<Engine::Camera>();
    // Starts inactive, so finding it active later proves that InitCamera switched it on.
    mirrorObject->SetActive(false);
    hub->ReflectionCamera = mirrorObject;

    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, 0.5f, 0});
    auto* reflection = floor->AddComponent<PlanarReflection>();
    // Set before InitCamera, which creates a square texture of this side, 256 x 256; the first
    // LateUpdate then resizes it to the screen's aspect.
    reflection->ReflectionResloution = 256;
    reflection->InitCamera();
    ASSERT_TRUE(reflection->ReflectionCamera);
    EXPECT_TRUE(mirrorObject->activeSelf()) << "taken into use";
    world.Step(1);

    Engine::Camera* mirror = reflection->ReflectionCamera.Get();
    EXPECT_FLOAT_EQ(mirror->fieldOfView, 45);
    const Vector3 p = mirror->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 0.5f - 3, 1e-5f);
    EXPECT_NEAR(p.z, -8, 1e-5f);
    // Mirroring flips the pitch and keeps the yaw: 20, 30, 0 becomes -20, 30, 0.
    const Engine::Quaternion expected = Engine::Quaternion::Euler(-20, 30, 0);
    EXPECT_NEAR(Engine::Quaternion::Angle(mirror->transform()->rotation(), expected), 0, 0.05f);
    ASSERT_NE(reflection->ReflectionRenderTexture, nullptr);
    // The camera must draw into the very texture the component holds, since InitCamera gave that
    // one to the floor's material.
    EXPECT_EQ(mirror->targetTexture, reflection->ReflectionRenderTexture);
    EXPECT_EQ(reflection->ReflectionRenderTexture->height(), 256);
    EXPECT_EQ(reflection->ReflectionRenderTexture->width(), 144);  // 256 x 1080 / 1920
    EXPECT_EQ(reflection->Resolution.x, 1080);
    EXPECT_EQ(reflection->Resolution.y, 1920);
}

}  // namespace
