/*
 * Builds the lane, its particle effects and the boxes maps are made of, and registers a builder
 * under each template name so the round can create them by name. RegisterLaneContent first sets
 * the world's gravity and names two layers, then registers the lane, pin and particle builders and
 * one builder per row of a table of map shapes. BuildLane refers to the pin and its particles by
 * template name, not by pointer, so those names must be registered by the time a rack is built.
 * Effect, Paint, Surface and Block are the shared helpers underneath.
 */
#include "content/lane/LaneContent.h"

#include <map>
#include <tuple>

#include "content/lane/LaneBuilders.h"
#include "content/lane/LaneGeometry.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/match/lane/FrameManager.h"
#include "game/match/lane/Lane.h"
#include "game/match/lane/PinListener.h"
#include "game/match/lane/SkillManager.h"
#include "game/match/round/PinType.h"
#include "game/match/round/scenery/PlanarReflection.h"

namespace Content::Lane {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Vector3;

namespace {

// Boxes of one size share their mesh.
std::shared_ptr<Engine::Mesh> BoxMesh(Vector3 size) {
    // The cache lives as long as the program and holds a reference to each mesh, so a mesh
    // outlives the maps that used it. The key is the exact size: 1.0 and 1.0001 give two meshes.
    static std::map<std::tuple<float, float, float>, std::shared_ptr<Engine::Mesh>> meshes;
    auto& slot = meshes[{size.x, size.y, size.z}];
    if (!slot) slot = Engine::Mesh::CreateBox(size);
    return slot;
}

}  // namespace

ParticleSystem* LaneBuilders::Effect(const std::string& name, Engine::Transform* parent,
                                     Color colour, int count, float speed) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* ps = go->AddComponent<ParticleSystem>();
    // Nothing is shown when the template is instantiated; the burst waits until some code plays
    // the system. Without a loop, one call to play gives one burst.
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 0.4f;
    ps->main.startLifetime = 0.6f;
    ps->main.startSpeed = speed;
    ps->main.startSize = 0.18f;
    ps->main.startColor = colour;
    ps->main.gravityModifier = 0.6f;
    // In world space, particles already in the air keep their own path when the parent moves on or
    // turns.
    ps->main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    // The steady rate is zero, so the particles come from the single burst at time 0:
    // Effect("Power", ..., 30, 6) gives 30 particles at speed 6.
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts.push_back({0, count, 1, 0.01f});
    ps->shape.shapeType = Engine::ParticleSystemShapeType::Sphere;
    ps->shape.radius = 0.2f;
    ps->sizeOverLifetime.enabled = true;
    return ps;
}

std::shared_ptr<Engine::Material> LaneBuilders::Paint(Color colour) {
    // Each call makes a new material, unlike the meshes, so recolouring one object leaves others
    // of the same colour as they were.
    auto material = std::make_shared<Engine::Material>("Standard");
    material->SetColor(colour);
    return material;
}

std::shared_ptr<Engine::PhysicMaterial> LaneBuilders::Surface(const std::string& name,
                                                              float friction, float bounciness) {
    auto surface = std::make_shared<Engine::PhysicMaterial>(name);
    surface->dynamicFriction = friction;
    // Static and dynamic friction are equal, so a body at rest starts to slide at the same grip
    // that slows it once it moves.
    surface->staticFriction = friction;
    surface->bounciness = bounciness;
    return surface;
}

GameObject* LaneBuilders::Block(const std::string& name, Engine::Transform* parent, Vector3 center,
                                Vector3 size, const std::string& tag,
                                const std::shared_ptr<Engine::PhysicMaterial>& surface,
                                Color colour) {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    // With false the new object keeps its local pose instead of its world pose, so the centre set
    // next is measured from the parent wherever that stands.
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(center);
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetSharedMaterial(surface);
    // The mesh is built at the full size and the transform's scale is left alone, so the look and
    // the collider agree and children added to the block are not stretched.
    go->AddComponent<Engine::MeshFilter>()->sharedMesh = BoxMesh(size);
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Paint(colour));
    return go;
}

GameObject* LaneBuilders::BuildPinParticles() {
    GameObject* root = GameObject::Create("PinParticles");
    Effect("Splinters", root->transform(), {1, 0.95f, 0.85f, 1}, 14, 4);
    Effect("Dust", root->transform(), {0.8f, 0.8f, 0.8f, 0.6f}, 8, 1.5f);
    return root;
}

GameObject* LaneBuilders::BuildLane() {
    GameObject* root = GameObject::Create("Lane");
    root->AddComponent<::Lane>();
    root->AddComponent<FrameManager>();
    auto* pins = root->AddComponent<PinListener>();
    // A template name stands in for the prefab here, which lets the lane be built without building
    // a pin first.
    pins->pinPrefab = {kPinTemplate};
    pins->particlesPrefab = {kPinParticles};
    // Rows past the fourth (larger racks): gold, then silver, in turn.
    pins->pinColors = {{1.0f, 0.78f, 0.2f, 1}, {0.75f, 0.78f, 0.82f, 1}};
    pins->pinPadding = 1.4f;
    // Four rows of one, two, three and four pins make the usual rack of ten.
    pins->numberOfPinRows = 4;
    pins->currentPinMass = 1;

    auto* skills = root->AddComponent<SkillManager>();
    // The skill effects hang under one child of the lane, so they go when the lane is destroyed.
    GameObject* effects = GameObject::Create("SkillEffects");
    effects->transform()->SetParent(root->transform(), false);
    Engine::Transform* at = effects->transform();
    skills->powerParticleSystem = Effect("Power", at, {1, 0.3f, 0.1f, 1}, 30, 6);
    skills->bounceParticleSystem = Effect("Bounce", at, {0.3f, 0.8f, 1, 1}, 20, 4);
    skills->growParticleSystem = Effect("Grow", at, {0.4f, 1, 0.4f, 1}, 20, 3);
    skills->pinSeekerParticleSystem = Effect("Homing", at, {1, 0.9f, 0.2f, 1}, 20, 3);
    skills->windfallParticleSystem = Effect("Windfall", at, {0.7f, 0.9f, 1, 1}, 24, 3);
    skills->nitroParticleSystem = Effect("Nitro", at, {1, 0.5f, 0, 1}, 30, 5);
    skills->stickyParticleSystem = Effect("Sticky", at, {0.8f, 0.3f, 1, 1}, 12, 1);
    skills->restackParticleSystem = Effect("Restack", at, {1, 1, 1, 1}, 24, 2);
    skills->topDeckParticleSystem = Effect("TopDeck", at, {1, 0.85f, 0.3f, 1}, 30, 3);
    skills->doubleParticleSystem = Effect("Double", at, {0.5f, 0.7f, 1, 1}, 20, 3);
    return root;
}

void RegisterLaneContent() {
    // The lanes are built at 4.59 units to the metre; bodies fall as they would on Earth.
    Engine::Physics::SetGravity({0, -LaneGeometry::kGravity, 0});
    Engine::LayerMask::Define(LaneBuilders::kStickyLayer, SkillManager::kStickyLayer);
    Engine::LayerMask::Define(LaneBuilders::kUnreflectedLayer,
                              PlanarReflection::kUnreflectedLayerName);
    Engine::Templates::Register(kLaneTemplate, &LaneBuilders::BuildLane);
    Engine::Templates::Register(kPinTemplate, &LaneBuilders::BuildPin);
    Engine::Templates::Register(kPinParticles, &LaneBuilders::BuildPinParticles);

    using Shape = LaneBuilders::MapShape;
    // MapShape holds the pin type as a plain int, hence the casts here and in the table.
    const int pin = static_cast<int>(PinType::Pin);
    // A field left out of a row keeps the default from MapShape, so a row names just what sets its
    // map apart. The designated names must follow the order in which the struct declares them.
    const Shape maps[] = {
        {.name = kMapClassic, .pinType = pin},
        {.name = kMapBumpers, .pinType = pin, .bumpers = true},
        {.name = kMapNarrow, .pinType = pin, .approachHalfWidth = 1.5f},
        {.name = kMapRamp, .pinType = pin, .ramp = true, .sticky = true},
        {.name = kMapSlalom, .pinType = pin, .slalom = true},
        {.name = kMapCans, .pinType = static_cast<int>(PinType::Can)},
        {.name = kMapCanPyramid, .pinType = static_cast<int>(PinType::Can), .canPyramid = true},
        {.name = kMapPoolRack, .pinType = static_cast<int>(PinType::PoolBall), .pockets = true},
        {.name = kMapHoops, .pinType = pin, .hoop = true},
        {.name = kMapWaterway, .pinType = pin, .waterway = true, .sticky = true},
        {.name = kMapGiantGate, .pinType = pin, .giantGate = true, .sticky = true},
        {.name = kMapFunfair, .pinType = pin, .funfair = true},
        {.name = kMapHundredPins, .pinType = pin, .patternRows = 9, .specialFinishLine = true},
    };
    // The lambda copies the shape. The table is a local array that is gone when this function
    // returns, while the registered builder runs later, so capturing by reference would leave it
    // dangling.
    for (const Shape& shape : maps)
        Engine::Templates::Register(shape.name, [shape] { return LaneBuilders::BuildMap(shape); });
}

}  // namespace Content::Lane
