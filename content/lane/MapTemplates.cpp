#include <cmath>
#include <string>
#include <vector>

#include "content/lane/LaneBuilders.h"
#include "content/lane/LaneGeometry.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/match/lane/PinBasketTrigger.h"
#include "game/match/lane/objects/BallBasketTrigger.h"
#include "game/match/lane/objects/DisableBallTrigger.h"
#include "game/match/lane/objects/EffectZone.h"
#include "game/match/lane/objects/FinishLineTrigger.h"
#include "game/match/lane/objects/GarbageCollector.h"
#include "game/match/lane/objects/Gravity.h"
#include "game/match/lane/objects/LaneGate.h"
#include "game/match/lane/objects/LaneMiscTrigger.h"
#include "game/match/lane/objects/Mine.h"
#include "game/match/lane/objects/RackLock.h"
#include "game/match/round/Round.h"
#include "game/match/round/scenery/DelayedAnimation.h"
#include "game/match/round/scenery/ObjectRotate.h"
#include "game/match/round/scenery/PlanarReflection.h"
#include "game/match/round/scenery/RopeController.h"
#include "game/match/round/scenery/TriggerVideo.h"

namespace Content::Lane {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using G = LaneGeometry;

namespace {

const Color kWood{0.86f, 0.68f, 0.45f, 1};
const Color kGutter{0.25f, 0.26f, 0.3f, 1};
// Light enough that walls in the shade and the pit's inside still read as surfaces.
const Color kWall{0.28f, 0.3f, 0.38f, 1};
const Color kPit{0.32f, 0.31f, 0.36f, 1};
const Color kBumper{0.95f, 0.35f, 0.2f, 1};
const Color kPost{0.2f, 0.6f, 0.95f, 1};
const Color kHoop{1.0f, 0.45f, 0.1f, 1};
const Color kTreadmill{0.3f, 0.32f, 0.36f, 1};
const Color kWater{0.2f, 0.5f, 0.9f, 1};
const Color kGate{0.55f, 0.3f, 0.95f, 1};
const Color kMine{0.85f, 0.1f, 0.1f, 1};
const Color kGantry{0.75f, 0.2f, 0.55f, 1};
const Color kScreen{0.08f, 0.08f, 0.12f, 1};
const Color kPicture{0.2f, 0.85f, 0.95f, 1};
const Color kRope{0.95f, 0.8f, 0.15f, 1};
const Color kHole{0.02f, 0.02f, 0.03f, 1};
const Color kCrate{0.6f, 0.38f, 0.18f, 1};
const Color kSpinner{0.95f, 0.5f, 0.1f, 1};

Transform* Point(const std::string& name, Transform* parent, Vector3 local) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(local);
    return go->transform();
}

// The lane between two z values, `halfWidth` wide, its gutters out to the outer edge and
// the low walls beside them.
void Alley(Transform* root, float z0, float z1, float halfWidth,
           const std::shared_ptr<Engine::PhysicMaterial>& lane,
           const std::shared_ptr<Engine::PhysicMaterial>& side, const std::string& suffix) {
    const float length = z1 - z0;
    const float mid = (z0 + z1) / 2;
    LaneBuilders::Block("Lane" + suffix, root, {0, -0.5f, mid}, {2 * halfWidth, 1, length}, "Alley",
                        lane, kWood);
    const float gutter = G::kOuterEdge - halfWidth;
    for (int s = -1; s <= 1; s += 2) {
        const std::string side_name = s < 0 ? "Left" : "Right";
        LaneBuilders::Block("Gutter" + side_name + suffix, root,
                            {s * (halfWidth + gutter / 2), -G::kGutterDepth - 0.5f, mid},
                            {gutter, 1, length}, "Ground", side, kGutter);
    }
}

void SideWalls(Transform* root, float z0, float z1, float top,
               const std::shared_ptr<Engine::PhysicMaterial>& surface, const std::string& name) {
    const float bottom = -G::kPitDepth;
    for (int s = -1; s <= 1; s += 2)
        LaneBuilders::Block(
            name + (s < 0 ? "Left" : "Right"), root,
            {s * (G::kOuterEdge + G::kWallThickness / 2), (top + bottom) / 2, (z0 + z1) / 2},
            {G::kWallThickness, top - bottom, z1 - z0}, "Ground", surface, kWall);
}

// A slope of the given rise over [z0, z1], the whole lane wide.
void Slope(Transform* root, const std::string& name, float z0, float z1, float y0, float y1,
           const std::shared_ptr<Engine::PhysicMaterial>& surface) {
    const float run = z1 - z0;
    const float rise = y1 - y0;
    const float length = std::sqrt(run * run + rise * rise);
    const float angle = std::atan2(rise, run) * Engine::Mathf::Rad2Deg;
    constexpr float kThickness = 0.2f;
    GameObject* slope =
        LaneBuilders::Block(name, root, Vector3::zero(),
                            {2 * G::kLaneHalfWidth, kThickness, length}, "Alley", surface, kWood);
    // Turned so its top face runs from (z0, y0) to (z1, y1).
    Transform* t = slope->transform();
    t->SetLocalRotation(Engine::Quaternion::Euler({-angle, 0, 0}));
    const Vector3 up = t->localRotation() * Vector3::up();
    t->SetLocalPosition(Vector3(0, (y0 + y1) / 2, (z0 + z1) / 2) - up * (kThickness / 2));
}

// The "Ignore Raycast" layer: the lane objects' triggers must not stand in the way of the
// rays that look for the floor under the ball.
constexpr int kIgnoreRaycastLayer = 2;

// A trigger box at `center` with no look.
GameObject* Trigger(const std::string& name, Transform* parent, Vector3 center, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->layer = kIgnoreRaycastLayer;
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(center);
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return go;
}

// A box that is only seen (no collider): markings, hoops, signs.
GameObject* Decor(const std::string& name, Transform* parent, Vector3 center, Vector3 size,
                  Color colour) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(center);
    go->AddComponent<Engine::MeshFilter>()->sharedMesh = Engine::Mesh::CreateBox(size);
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(LaneBuilders::Paint(colour));
    return go;
}

// An effect placed in the map; a looping one streams instead of bursting.
Engine::ParticleSystem* Burst(const std::string& name, Transform* parent, Vector3 at, Color colour,
                              int count, float speed, bool loop) {
    Engine::ParticleSystem* ps = LaneBuilders::Effect(name, parent, colour, count, speed);
    ps->transform()->SetLocalPosition(at);
    if (loop) {
        ps->main.loop = true;
        ps->emission.rateOverTime = 30.0f;
        ps->emission.bursts.clear();
    }
    return ps;
}

// The throw's end on every map: the finish line across the lane, the catch zones in the
// gutters, behind the cushion, between the lanes and under the map.
void ThrowEnd(Transform* root, float approachHalf, bool specialFinishLine) {
    const float lineHalf = std::fmin(approachHalf, G::kLaneHalfWidth) - 0.2f;
    Trigger("FinishLine", root, {0, G::kFinishLineHeight / 2, G::kFinishLineZ},
            {2 * lineHalf, G::kFinishLineHeight, 0.5f})
        ->AddComponent<FinishLineTrigger>()
        ->isSpecialGameMode = specialFinishLine;
    const float gutterLength = G::kKickbackStart - G::kGutterCatchStart;
    const float gutterInner = approachHalf + 0.05f;
    const float gutterWidth = G::kOuterEdge - gutterInner;
    for (int s = -1; s <= 1; s += 2) {
        const std::string side = s < 0 ? "Left" : "Right";
        // Below the lane's surface: only a ball down in the gutter reaches it.
        Trigger("CatchGutter" + side, root,
                {s * (gutterInner + gutterWidth / 2), -G::kGutterDepth + 0.12f,
                 G::kGutterCatchStart + gutterLength / 2},
                {gutterWidth, 0.2f, gutterLength})
            ->AddComponent<GarbageCollector>();
        Trigger("CatchSide" + side, root, {s * G::kCatchSideX, 2, 40}, {0.1f, 12, 100})
            ->AddComponent<GarbageCollector>();
    }
    Trigger("CatchBehind", root, {0, 2, G::kCatchBehindZ + 1}, {2 * G::kCatchSideX, 12, 2})
        ->AddComponent<GarbageCollector>();
    Trigger("CatchBelow", root, {0, G::kCatchBelowY, 40}, {2 * G::kCatchSideX, 1, 120})
        ->AddComponent<GarbageCollector>();
}

EffectZone* Zone(const std::string& name, Transform* root, Vector3 center, Vector3 size,
                 EffectType type, float value) {
    GameObject* go = Trigger(name, root, center, size);
    auto* zone = go->AddComponent<EffectZone>();
    zone->effectType = type;
    zone->effectValue = value;
    return zone;
}

// A conveyor (z 10 to 20) speeding the ball up, then a hoop over the middle of the lane at
// z 40: a ball rolling through it counts two pins.
void Hoop(Transform* root) {
    EffectZone* belt = Zone("Conveyor", root, {0, 0.75f, 15}, {2 * G::kLaneHalfWidth, 1.5f, 10},
                            EffectType::Boost, 15);
    belt->treadmillPlane =
        Decor("Treadmill", belt->transform(), {0, -0.74f, 0}, {4.6f, 0.02f, 10}, kTreadmill);
    belt->planeIsActive = true;
    GameObject* basket = Trigger("Basket", root, {0, 0.6f, 40}, {1.6f, 1.2f, 0.6f});
    basket->AddComponent<BallBasketTrigger>()->points = 2;
    for (int s = -1; s <= 1; s += 2)
        Decor(s < 0 ? "HoopLeft" : "HoopRight", basket->transform(), {s * 0.9f, 0.3f, 0},
              {0.12f, 1.8f, 0.12f}, kHoop);
    Decor("HoopTop", basket->transform(), {0, 1.2f, 0}, {1.92f, 0.12f, 0.12f}, kHoop);
}

// A jump pad at z 14, a water stretch from z 24 to 32 that slows the ball, and from z 44 two
// side currents (each half of the lane pushes toward the other side) of which only the
// first the ball enters acts.
void Waterway(Transform* root) {
    EffectZone* pad = Zone("JumpPad", root, {0, 0.5f, 14}, {2 * G::kLaneHalfWidth, 1, 1},
                           EffectType::UpImpusle, 108);
    Decor("PadLook", pad->transform(), {0, -0.49f, 0}, {4.6f, 0.02f, 1}, kHoop);
    EffectZone* water =
        Zone("Water", root, {0, 0.5f, 28}, {2 * G::kLaneHalfWidth, 1, 8}, EffectType::Slow, 0.97f);
    Decor("WaterLook", water->transform(), {0, -0.49f, 0}, {4.6f, 0.02f, 8}, kWater);
    water->waterSplashEffect = Burst("Splash", root, {0, 0.1f, 24}, kWater, 24, 5, false);
    water->waterRippleEffect = Burst("Ripple", root, {0, 0.05f, 24}, kWater, 0, 1, true);
    const float half = G::kLaneHalfWidth / 2;
    EffectZone* toLeft = Zone("CurrentLeft", root, {half, 0.75f, 49}, {G::kLaneHalfWidth, 1.5f, 10},
                              EffectType::Left, 12);
    EffectZone* toRight = Zone("CurrentRight", root, {-half, 0.75f, 49},
                               {G::kLaneHalfWidth, 1.5f, 10}, EffectType::Right, 12);
    toLeft->connectedZones = {toRight};
    toRight->connectedZones = {toLeft};
    toLeft->treadmillPlane =
        Decor("Stream", toLeft->transform(), {0, -0.74f, 0}, {2.3f, 0.02f, 10}, kWater);
    toLeft->planeIsActive = true;
    toRight->treadmillPlane =
        Decor("Stream", toRight->transform(), {0, -0.74f, 0}, {2.3f, 0.02f, 10}, kWater);
    toRight->planeIsActive = true;
}

// A gate at z 20 that makes the ball three times as large, and a mine to either side of
// the middle at z 34.
void GiantGate(Transform* root) {
    GameObject* gate = Trigger("Gate", root, {0, 1.5f, 20}, {2 * G::kLaneHalfWidth, 3, 0.5f});
    gate->AddComponent<LaneGate>();
    for (int s = -1; s <= 1; s += 2)
        Decor(s < 0 ? "GatePostLeft" : "GatePostRight", gate->transform(),
              {s * (G::kLaneHalfWidth + 0.2f), 0.5f, 0}, {0.3f, 4, 0.3f}, kGate);
    Decor("GateTop", gate->transform(), {0, 2.5f, 0}, {2 * G::kLaneHalfWidth + 0.7f, 0.4f, 0.3f},
          kGate);
    for (int s = -1; s <= 1; s += 2) {
        GameObject* mine = Trigger(s < 0 ? "MineLeft" : "MineRight", root, {s * 1.2f, 0.3f, 34},
                                   {0.8f, 0.6f, 0.8f});
        auto* m = mine->AddComponent<Mine>();
        m->explosionParticles =
            Burst("Explosion", mine->transform(), {0, 0, 0}, {1, 0.6f, 0.1f, 1}, 30, 7, false);
        Decor("MineLook", mine->transform(), {0, -0.2f, 0}, {0.6f, 0.2f, 0.6f}, kMine);
    }
}

// ---- Map_Funfair ----

// A video screen hung on two ropes from a gantry over the lane: the ball rolling under it
// goes through its trigger, and it shrinks away. The ropes follow its corners.
void VideoScreen(Transform* root) {
    constexpr float kZ = G::kFunfairScreenZ;
    GameObject* gantry = GameObject::Create("Gantry");
    gantry->transform()->SetParent(root, false);
    for (int s = -1; s <= 1; s += 2)
        Decor(s < 0 ? "GantryPostLeft" : "GantryPostRight", gantry->transform(),
              {s * 3.2f, 2.6f, kZ}, {0.25f, 5.2f, 0.25f}, kGantry);
    Decor("GantryBeam", gantry->transform(), {0, 5.3f, kZ}, {6.7f, 0.3f, 0.3f}, kGantry);

    // The trigger reaches down to the lane; the picture hangs above the ball's height.
    GameObject* screen = Trigger("VideoScreen", root, {0, 1.75f, kZ}, {3.0f, 3.3f, 0.4f});
    screen->AddComponent<TriggerVideo>();
    Decor("Frame", screen->transform(), {0, 0.8f, 0}, {2.6f, 1.5f, 0.08f}, kScreen);
    Decor("Picture", screen->transform(), {0, 0.8f, -0.05f}, {2.3f, 1.25f, 0.02f}, kPicture);

    for (int s = -1; s <= 1; s += 2) {
        const std::string side = s < 0 ? "Left" : "Right";
        GameObject* rope = GameObject::Create("Rope" + side);
        rope->transform()->SetParent(root, false);
        auto* line = rope->AddComponent<Engine::LineRenderer>();
        line->startWidth = line->endWidth = 0.09f;
        line->startColor = line->endColor = kRope;
        line->SetSharedMaterial(LaneBuilders::Paint(kRope));
        auto* controller = rope->AddComponent<RopeController>();
        controller->lineRenderer = line;
        // From the beam, through a sag, to the screen's top corner.
        controller->nodes = {Point("Anchor", rope->transform(), {s * 2.1f, 5.15f, kZ}),
                             Point("Sag", rope->transform(), {s * 1.8f, 4.1f, kZ - 0.05f}),
                             Point("Corner" + side, screen->transform(), {s * 1.25f, 1.55f, 0})};
    }

    // A pennant on the beam that starts to swing once the map has risen into place.
    GameObject* pennant =
        Decor("Pennant", gantry->transform(), {0, 5.9f, kZ}, {1.2f, 0.7f, 0.05f}, kSpinner);
    auto clip = std::make_shared<Engine::AnimationClip>("PennantSwing");
    clip->wrapMode = Engine::WrapMode::Loop;
    clip->SetCurve("", "localEulerAngles.z", Engine::AnimationCurve({{0, -12}, {1, 12}, {2, -12}}));
    auto controller = std::make_shared<Engine::AnimatorController>("Pennant");
    controller->AddState("Swing", clip, true);
    auto* animator = pennant->AddComponent<Engine::Animator>();
    animator->SetController(controller);
    auto* delayed = pennant->AddComponent<DelayedAnimation>();
    delayed->animator = animator;
    delayed->delay = G::kFunfairPennantDelay;
}

// Where on the reflection camera's picture a point of the floor shows its mirror image, for
// the shot the camera takes while the player aims: the main camera's screen position of the
// point, upside down (the reflection camera looks up from below the floor). The engine
// samples textures by mesh coordinates only, so the strip's mesh carries these.
Engine::Vector2 MirrorUv(Vector3 point, float aspect) {
    const Engine::Quaternion turn = Engine::Quaternion::Euler(G::kAimingCameraPitch, 0, 0);
    const Vector3 d = point - Vector3(0, G::kAimingCameraHeight, G::kAimingCameraZ);
    const float x = Vector3::Dot(d, turn * Vector3::right());
    const float y = Vector3::Dot(d, turn * Vector3::up());
    const float z = std::fmax(0.1f, Vector3::Dot(d, turn * Vector3::forward()));
    const float t = std::tan(G::kAimingCameraFov / 2 * Engine::Mathf::Deg2Rad);
    const float sx = 0.5f + 0.5f * x / (z * t * aspect);
    const float sy = 0.5f + 0.5f * y / (z * t);
    return {Engine::Mathf::Clamp01(sx), Engine::Mathf::Clamp01(1 - sy)};
}

// A flat grid over the strip, fine enough that the texture follows the perspective.
std::shared_ptr<Engine::Mesh> MirrorMesh(float halfWidth, float z0, float z1, float height) {
    constexpr int kAcross = 6, kAlong = 32;
    const float screenW = static_cast<float>(Engine::Screen::width());
    const float screenH = static_cast<float>(Engine::Screen::height());
    const float aspect = screenW > 0 && screenH > 0 ? screenW / screenH : 9.0f / 16.0f;
    std::vector<Vector3> vertices, normals;
    std::vector<Engine::Vector2> uv;
    for (int j = 0; j <= kAlong; ++j)
        for (int i = 0; i <= kAcross; ++i) {
            const Vector3 p(-halfWidth + 2 * halfWidth * static_cast<float>(i) / kAcross, height,
                            z0 + (z1 - z0) * static_cast<float>(j) / kAlong);
            vertices.push_back(p);
            normals.push_back(Vector3::up());
            uv.push_back(MirrorUv(p, aspect));
        }
    std::vector<int> triangles;
    for (int j = 0; j < kAlong; ++j)
        for (int i = 0; i < kAcross; ++i) {
            const int a = j * (kAcross + 1) + i;
            const int b = a + kAcross + 1;
            triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    auto mesh = std::make_shared<Engine::Mesh>("MirrorStrip");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// A polished strip on the approach that mirrors the local player's view. The lane under it
// and the strip itself are left out of the reflection camera's picture.
void MirrorStrip(Transform* root) {
    GameObject* strip = GameObject::Create("MirrorStrip");
    strip->layer = LaneBuilders::kUnreflectedLayer;
    strip->transform()->SetParent(root, false);
    strip->AddComponent<Engine::MeshFilter>()->sharedMesh =
        MirrorMesh(G::kLaneHalfWidth - 0.1f, G::kFunfairMirrorStart, G::kFunfairMirrorEnd, 0.008f);
    // Polished steel; on the local player's lane the reflection takes its texture.
    auto look = std::make_shared<Engine::Material>("Unlit");
    look->SetColor(G::kFunfairMirrorTint);
    strip->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(look);
    strip->AddComponent<PlanarReflection>();
    // The lane's own build: seen from below, any of it would cover what the strip mirrors.
    for (const char* part : {"LaneApproach", "GutterLeftApproach", "GutterRightApproach",
                             "LaneDeck", "GutterLeftDeck", "GutterRightDeck", "WallLeft",
                             "WallRight", "KickbackLeft", "KickbackRight", "Pit", "Cushion"})
        if (Transform* t = root->Find(part))
            t->gameObject()->layer = LaneBuilders::kUnreflectedLayer;
}

// A trapdoor at the lane's right edge: a ball rolling into it is out of play until the
// next phase.
void Trapdoor(Transform* root) {
    GameObject* hole =
        Trigger("Trapdoor", root, {G::kLaneHalfWidth - 0.5f, 0.2f, 36}, {0.9f, 0.3f, 1.6f});
    hole->AddComponent<DisableBallTrigger>();
    Decor("Hole", hole->transform(), {0, -0.19f, 0}, {0.9f, 0.01f, 1.6f}, kHole);
}

// A heavy crate beside the middle of the lane: twice the world's pull keeps it on the lane
// when the ball shoves it.
void Crate(Transform* root) {
    static const auto wood = LaneBuilders::Surface("Crate", 0.5f, 0.1f);
    GameObject* crate = LaneBuilders::Block("Crate", root, {-1.4f, 0.45f, 42}, {0.9f, 0.9f, 0.9f},
                                            "Untagged", wood, kCrate);
    auto* body = crate->AddComponent<Engine::Rigidbody>();
    body->SetMass(4);
    crate->AddComponent<Gravity>()->gravityForce = G::kFunfairCrateGravity;
}

// A paddle wheel over the lane's left side spinning about the lane's cross axis until the
// first thing hits it; a throw into the pocket passes beside it.
void Spinner(Transform* root) {
    static const auto paddle = LaneBuilders::Surface("Paddle", 0.2f, 0.4f);
    GameObject* hub = GameObject::Create("Spinner");
    hub->transform()->SetParent(root, false);
    hub->transform()->SetLocalPosition(
        {G::kFunfairSpinnerX, G::kFunfairSpinnerHeight, G::kFunfairSpinnerZ});
    auto* body = hub->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    LaneBuilders::Block("PaddleUp", hub->transform(), Vector3::zero(), {1.0f, 2.4f, 0.25f},
                        "Untagged", paddle, kSpinner);
    LaneBuilders::Block("PaddleAcross", hub->transform(), Vector3::zero(), {1.0f, 0.25f, 2.4f},
                        "Untagged", paddle, kSpinner);
    auto* spin = hub->AddComponent<ObjectRotate>();
    spin->rigidBody = body;
    spin->isRotating = true;
}

// The rack stands locked until the ball crosses the key behind the spinner.
void RackKey(Transform* root) {
    GameObject* key = Trigger("RackKey", root, {0, 0.8f, G::kFunfairRackKeyZ},
                              {2 * G::kLaneHalfWidth - 0.1f, 1.5f, 0.5f});
    key->AddComponent<LaneMiscTrigger>();
    key->AddComponent<RackLock>();
}

void Funfair(Transform* root) {
    VideoScreen(root);
    MirrorStrip(root);
    Trapdoor(root);
    Crate(root);
    Spinner(root);
    RackKey(root);
}

}  // namespace

GameObject* LaneBuilders::BuildMap(const MapShape& shape) {
    static const auto lane = Surface("Lane", G::kLaneFriction, 0);
    static const auto side = Surface("Gutter", 0.3f, 0.1f);
    static const auto kickback = Surface("Kickback", 0.2f, G::kKickbackBounciness);
    static const auto cushion = Surface("Cushion", 0.6f, 0.05f);
    static const auto bumper = Surface("Bumper", 0.1f, 0.5f);

    GameObject* root = GameObject::Create(shape.name);
    Transform* r = root->transform();
    auto* round = root->AddComponent<Round>();
    round->spawnPoint = Point("SpawnPoint", r, {0, G::kBallSpawnHeight, G::kSpawnZ});
    round->pinSpawnPoint = Point("PinSpawnPoint", r, {0, 0, G::kHeadPinZ});
    round->pinType = static_cast<PinType>(shape.pinType);

    // The approach (narrower on some maps), then the pin deck at the regulation width.
    const float approachHalf =
        shape.approachHalfWidth > 0 ? shape.approachHalfWidth : G::kLaneHalfWidth;
    Alley(r, G::kApproachStart, G::kKickbackStart, approachHalf, lane, side, "Approach");
    if (shape.ramp) {
        // Up 0.5 over 5, a plateau, down again: the ball rides over and rolls on.
        Slope(r, "RampUp", 30, 35, 0, 0.5f, lane);
        Slope(r, "RampTop", 35, 39, 0.5f, 0.5f, lane);
        Slope(r, "RampDown", 39, 44, 0.5f, 0, lane);
    }
    Alley(r, G::kKickbackStart, G::kDeckEnd, G::kLaneHalfWidth, lane, side, "Deck");
    SideWalls(r, G::kApproachStart, G::kKickbackStart, 0.4f, side, "Wall");
    SideWalls(r, G::kKickbackStart, G::kPitEnd, G::kKickbackHeight, kickback, "Kickback");

    const float pitWidth = 2 * (G::kOuterEdge + G::kWallThickness);
    Block("Pit", r, {0, -G::kPitDepth - 0.5f, (G::kDeckEnd + G::kPitEnd) / 2},
          {pitWidth, 1, G::kPitEnd - G::kDeckEnd}, "Ground", cushion, kPit);
    Block("Cushion", r, {0, (G::kKickbackHeight - G::kPitDepth) / 2, G::kPitEnd + 0.25f},
          {pitWidth, G::kKickbackHeight + G::kPitDepth, 0.5f}, "Ground", cushion, kPit);

    if (shape.bumpers) {
        // Rails over the gutters from the spawn point to the deck: no ball is lost.
        const float length = G::kKickbackStart - G::kSpawnZ;
        for (int s = -1; s <= 1; s += 2)
            Block(s < 0 ? "BumperLeft" : "BumperRight", r,
                  {s * (G::kLaneHalfWidth + 0.25f), 0.25f, G::kSpawnZ + length / 2},
                  {0.3f, 0.5f, length}, "Untagged", bumper, kBumper);
    }
    if (shape.slalom) {
        // Posts to either side of the middle, alternating: a straight throw passes.
        static const auto postMesh = Engine::Mesh::CreateCylinder(0.25f, 1.5f);
        const float zs[] = {18, 28, 38, 48, 58};
        for (int i = 0; i < 5; ++i) {
            GameObject* post = GameObject::Create("Post" + std::to_string(i + 1));
            post->transform()->SetParent(r, false);
            post->transform()->SetLocalPosition({(i % 2 ? -1.35f : 1.35f), 0.75f, zs[i]});
            auto* cyl = post->AddComponent<Engine::CylinderCollider>();
            cyl->SetRadius(0.25f);
            cyl->SetHeight(1.5f);
            cyl->SetSharedMaterial(bumper);
            post->AddComponent<Engine::MeshFilter>()->sharedMesh = postMesh;
            post->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Paint(kPost));
        }
    }
    if (shape.canPyramid) {
        // Four cans, three on them, two, one: a stack on the head pin's place.
        Transform* pattern = Point("Pyramid", r, {0, 0, G::kHeadPinZ + 1.5f});
        const float spacing = 2 * G::kCanRadius + 0.04f;
        for (int row = 0; row < 4; ++row) {
            const int count = 4 - row;
            for (int k = 0; k < count; ++k) {
                const float x =
                    (static_cast<float>(k) - static_cast<float>(count - 1) / 2) * spacing;
                round->pinPattern.emplace_back(
                    Point("Can" + std::to_string(row) + std::to_string(k), pattern,
                          {x, static_cast<float>(row) * G::kCanHeight, 0}));
            }
        }
        round->hasPinPattern = true;
    }
    if (shape.patternRows > 0) {
        // A wide, tight triangle of slightly smaller pins on the regulation deck: many pins
        // fall to one good throw.
        constexpr float kSpacing = 0.56f;
        constexpr float kScale = 0.85f;
        Transform* pattern = Point("PatternRack", r, {0, 0, G::kHeadPinZ});
        for (int row = 0; row < shape.patternRows; ++row)
            for (int k = 0; k <= row; ++k) {
                Transform* spot =
                    Point("Pin" + std::to_string(row) + "_" + std::to_string(k), pattern,
                          {kSpacing * (static_cast<float>(k) - static_cast<float>(row) * 0.5f), 0,
                           kSpacing * static_cast<float>(row)});
                spot->SetLocalScale(Vector3::one() * kScale);
                round->pinPattern.emplace_back(spot);
            }
        round->hasPinPattern = true;
    }
    if (shape.pockets) {
        // The pit catches the pool balls: each one rolling in counts once.
        GameObject* pocket = GameObject::Create("Pocket");
        pocket->transform()->SetParent(r, false);
        pocket->transform()->SetLocalPosition(
            {0, -G::kPitDepth + 0.6f, (G::kDeckEnd + G::kPitEnd) / 2});
        auto* box = pocket->AddComponent<Engine::BoxCollider>();
        box->SetSize({2 * G::kOuterEdge, 1.2f, G::kPitEnd - G::kDeckEnd});
        box->SetIsTrigger(true);
        pocket->AddComponent<PinBasketTrigger>();
    }
    if (shape.hoop) Hoop(r);
    if (shape.waterway) Waterway(r);
    if (shape.giantGate) GiantGate(r);
    if (shape.funfair) Funfair(r);
    ThrowEnd(r, approachHalf, shape.specialFinishLine);
    if (shape.sticky)
        for (const char* surface : {"LaneApproach", "RampUp", "RampTop", "RampDown"})
            if (Transform* t = r->Find(surface)) t->gameObject()->layer = kStickyLayer;
    return root;
}

}  // namespace Content::Lane
