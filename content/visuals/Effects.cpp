// The ball items' trails and throw particles, the landing dust, the end-of-round confetti and
// the speed effect.
#include <memory>
#include <string>

#include "content/visuals/VisualsContent.h"
#include "content/visuals/VisualsParts.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/match/ball/visuals/EffectManager.h"

namespace Content::Visuals {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Transform;
using Engine::Vector3;

namespace {

// One row feeds two templates: the trail takes its name, colour and width, while the throw
// particles take a name and the same colour and ignore the width.
struct Rarity {
    const char* trail;
    const char* particles;
    Color colour;
    float width;
};
// RegisterVisualsContent walks this table and registers two templates per row, so a new row needs
// both names. Width and alpha climb together down the rows, from 0.7 and 0.55 to 1.1 and 0.85.
const Rarity kRarities[] = {
    {kTrailCommon, kThrowParticlesCommon, {0.9f, 0.95f, 1.0f, 0.55f}, 0.7f},
    {kTrailRare, kThrowParticlesRare, {0.3f, 0.65f, 1.0f, 0.7f}, 0.85f},
    {kTrailMythic, kThrowParticlesMythic, {0.8f, 0.35f, 1.0f, 0.8f}, 1.0f},
    {kTrailTournament, kThrowParticlesTournament, {1.0f, 0.8f, 0.2f, 0.85f}, 1.1f},
};

// Makes a new material on each call, so changing one effect's material leaves the others alone.
std::shared_ptr<Engine::Material> Glow() {
    return std::make_shared<Engine::Material>("Particles");
}

// Adds a particle system and its renderer to go. It does not play on awake, so whoever holds the
// effect has to start it. Burst looks up the component added here, so System must run first on the
// same object.
ParticleSystem* System(GameObject* go, Color colour) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startColor = colour;
    ps->main.playOnAwake = false;
    // The automatic seed is turned off so that the fixed one counts and the random ranges draw the
    // same sequence each time.
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 7;
    go->AddComponent<Engine::ParticleSystemRenderer>()->SetSharedMaterial(Glow());
    return ps;
}

GameObject* Trail(const Rarity& r) {
    GameObject* go = GameObject::Create(r.trail);
    auto* trail = go->AddComponent<Engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->minVertexDistance = 0.2f;
    trail->startWidth = r.width;
    trail->endWidth = 0;
    trail->startColor = r.colour;
    // Only alpha drops to zero, so the tail fades without changing hue: the rare trail goes from
    // (0.3, 0.65, 1.0, 0.7) to (0.3, 0.65, 1.0, 0).
    trail->endColor = Color(r.colour.r, r.colour.g, r.colour.b, 0);
    trail->SetSharedMaterial(Glow());
    // The renderer starts disabled, so a built trail draws nothing until it is switched on.
    trail->SetEnabled(false);
    return go;
}

// Sparks shed behind the ball, and a finer dust around them; the rates are the full ones,
// the ball visuals scale them with the ball's speed.
GameObject* ThrowParticles(const Rarity& r) {
    GameObject* go = GameObject::Create(r.particles);
    ParticleSystem* sparks = System(go, r.colour);
    sparks->main.startLifetime = Engine::MinMaxCurve(0.3f, 0.6f);
    sparks->main.startSpeed = Engine::MinMaxCurve(0.5f, 2.0f);
    sparks->main.startSize = Engine::MinMaxCurve(0.15f, 0.3f);
    // In world space the sparks stay where they were shed; in local space they would travel along
    // with the ball.
    sparks->main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    sparks->emission.rateOverTime = 40.0f;
    sparks->shape.shapeType = Engine::ParticleSystemShapeType::Sphere;
    sparks->shape.radius = 0.45f;
    sparks->sizeOverLifetime.enabled = true;
    GameObject* dust = GameObject::Create("Dust");
    dust->transform()->SetParent(go->transform(), false);
    ParticleSystem* fine = System(dust, Color(1, 1, 1, 0.5f));
    fine->main.startLifetime = 0.4f;
    fine->main.startSpeed = 0.3f;
    fine->main.startSize = 0.1f;
    fine->main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    fine->emission.rateOverTime = 25.0f;
    fine->shape.shapeType = Engine::ParticleSystemShapeType::Sphere;
    fine->shape.radius = 0.5f;
    return go;
}

// Turns a system made by System into a one-shot: looping and the steady rate are switched off,
// which leaves the single burst of count particles. The component is used unchecked, so go must
// already have one. Callers may override the values afterwards, as the confetti does with its
// duration.
ParticleSystem* Burst(GameObject* go, int count) {
    ParticleSystem* ps = go->GetComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0, count, 1, 0.01f}};
    return ps;
}

}  // namespace

// Registers a trail and a particle builder for each rarity. The lambdas capture r by value, so
// each builder owns a copy of its row.
void RegisterVisualsContent() {
    for (const Rarity& r : kRarities) {
        Engine::Templates::Register(r.trail, [r] { return Trail(r); });
        Engine::Templates::Register(r.particles, [r] { return ThrowParticles(r); });
    }
}

GameObject* BuildLandingParticles(Transform* parent) {
    GameObject* root = GameObject::Create(kLandingParticles);
    root->transform()->SetParent(parent, false);
    GameObject* dust = GameObject::Create("Dust");
    dust->transform()->SetParent(root->transform(), false);
    // Tips the emitter's forward axis from horizontal to vertical; the confetti below is tipped
    // the other way.
    dust->transform()->SetLocalEulerAngles({-90, 0, 0});
    System(dust, Color(0.85f, 0.8f, 0.7f, 0.6f));
    ParticleSystem* ps = Burst(dust, 14);
    ps->main.startLifetime = Engine::MinMaxCurve(0.3f, 0.6f);
    ps->main.startSpeed = Engine::MinMaxCurve(1.0f, 3.0f);
    ps->main.startSize = Engine::MinMaxCurve(0.2f, 0.4f);
    ps->main.gravityModifier = 0.3f;
    ps->shape.angle = 70;
    ps->shape.radius = 0.3f;
    ps->sizeOverLifetime.enabled = true;
    return root;
}

// Builds the manager and hands it the systems it will play. The camera may be null: the streaks
// then hang under the manager's own root.
EffectManager* BuildEffects(Transform* camera, Vector3 podiumCentre) {
    GameObject* root = GameObject::Create("EffectManager");
    auto* effects = root->AddComponent<EffectManager>();
    const Color confetti[] = {{1, 0.3f, 0.3f}, {0.3f, 0.8f, 1}, {1, 0.85f, 0.2f}};
    // Offsets from the podium's centre, paired by index with the colours above; the loop's bound
    // of 3 has to match both arrays.
    const Vector3 places[] = {{-3, 7, 0}, {0, 8, 2}, {3, 7, 0}};
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("EndRoundConfetti" + std::to_string(i + 1));
        go->transform()->SetParent(root->transform(), false);
        // A world position, set after parenting: with the podium at (10, 0, 50) the first emitter
        // stands at (7, 7, 50).
        go->transform()->SetPosition(podiumCentre + places[i]);
        go->transform()->SetEulerAngles({90, 0, 0});
        System(go, confetti[i]);
        ParticleSystem* ps = Burst(go, 60);
        // Replaces the duration of 1 that Burst has just set, so this must come after that call.
        ps->main.duration = 3;
        ps->main.startLifetime = Engine::MinMaxCurve(2.5f, 4.0f);
        ps->main.startSpeed = Engine::MinMaxCurve(1.0f, 4.0f);
        ps->main.startSize = Engine::MinMaxCurve(0.15f, 0.3f);
        ps->main.gravityModifier = 0.15f;
        ps->main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
        ps->shape.angle = 45;
        ps->shape.radius = 1.5f;
        effects->endRoundParticles.emplace_back(ps);
    }
    // Streaks rushing past the camera while the local ball travels.
    GameObject* speed = GameObject::Create("SpeedEffect");
    speed->transform()->SetParent(camera ? camera : root->transform(), false);
    speed->transform()->SetLocalPosition({0, 0, 14});
    // Turned to face back at the camera from 14 ahead. A streak covers 26 * 0.5 = 13 units in its
    // life, so it dies about one unit short of the camera; change distance, speed and lifetime
    // together.
    speed->transform()->SetLocalEulerAngles({0, 180, 0});
    ParticleSystem* streaks = System(speed, Color(1, 1, 1, 0.45f));
    streaks->main.startLifetime = 0.5f;
    streaks->main.startSpeed = 26.0f;
    streaks->main.startSize = Engine::MinMaxCurve(0.04f, 0.09f);
    streaks->emission.rateOverTime = 70.0f;
    streaks->shape.shapeType = Engine::ParticleSystemShapeType::Box;
    streaks->shape.scale = {14, 9, 1};
    effects->speedEffectParticle = streaks;
    return effects;
}

}  // namespace Content::Visuals
