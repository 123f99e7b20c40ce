// A participant's look: the bowler figure with its looks, the ball's four models and
// collider sets, the follow effects and the landing dust.
#include <memory>
#include <string>
#include <vector>

#include "content/visuals/BowlerModel.h"
#include "content/visuals/VisualTextures.h"
#include "content/visuals/VisualsContent.h"
#include "content/visuals/VisualsParts.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Label.h"
#include "game/match/ball/visuals/BallVisuals.h"
#include "game/match/ball/visuals/Character.h"
#include "game/match/round/IBall.h"
#include "game/shell/economy/SkinManager.h"

namespace Content::Visuals {

using Engine::Color;
using Engine::GameObject;
using Engine::Mesh;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The ball models are authored small and scaled up, so that on Character maps, where they
// take the figure's place at the scale the game gives them there, they stay ball-sized.
constexpr float kModelScale = BallVisuals::kCharacterModelScale;
// The sizes of the ball's collider sets (the participant template's, made here when missing).
constexpr float kBallRadius = 0.5f;
constexpr float kPuckRadius = 0.5f;
constexpr float kPuckHeight = 0.4f;
constexpr float kFootballRadius = 0.35f;
constexpr float kFootballLength = 1.1f;

// A sphere whose texture is laid flat, facing along z.
std::shared_ptr<Mesh> FlatSphere(float radius) {
    auto mesh = Mesh::CreateSphere(radius, 24, 16);
    std::vector<Vector2> uv;
    for (const Vector3& v : mesh->vertices())
        uv.push_back({0.5f - v.x / (2 * radius), 0.5f + v.y / (2 * radius)});
    mesh->SetUV(std::move(uv));
    return mesh;
}

GameObject* Model(const char* name, Transform* ball, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Engine::Material> material, bool shown) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(ball, false);
    go->transform()->SetLocalScale(Vector3::one() * kModelScale);
    go->AddComponent<Engine::MeshFilter>()->sharedMesh = std::move(mesh);
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    go->SetActive(shown);
    return go;
}

std::shared_ptr<Engine::Material> Lit(Color colour, float smoothness,
                                      std::shared_ptr<Engine::Texture> texture = nullptr) {
    auto material = std::make_shared<Engine::Material>("Standard");
    material->SetColor(colour);
    material->SetFloat("_Smoothness", smoothness);
    if (texture) material->SetMainTexture(std::move(texture));
    return material;
}

// A collider set below "Colliders"; one the template already has is left as authored (only
// switched on or off), a new one is returned for its shape.
template <class C>
C* ColliderSet(Transform* colliders, const char* name, bool active,
               const std::shared_ptr<Engine::PhysicMaterial>& surface) {
    if (Transform* existing = colliders->Find(name)) {
        existing->gameObject()->SetActive(active);
        return nullptr;
    }
    GameObject* go = GameObject::Create(name);
    go->tag = "Ball";
    go->transform()->SetParent(colliders, false);
    C* collider = go->AddComponent<C>();
    if (surface) collider->SetSharedMaterial(surface);
    go->SetActive(active);
    return collider;
}

void AddColliders(Transform* ball) {
    Transform* colliders = ball->Find("Colliders");
    if (!colliders) {
        GameObject* go = GameObject::Create("Colliders");
        go->transform()->SetParent(ball, false);
        colliders = go->transform();
    }
    // The new sets take the ball's own surface, when it has one.
    std::shared_ptr<Engine::PhysicMaterial> surface;
    if (Transform* own = colliders->Find("Ball"))
        if (auto* collider = own->gameObject()->GetComponent<Engine::Collider>())
            surface = collider->sharedMaterial();
    if (auto* sphere = ColliderSet<Engine::SphereCollider>(colliders, "Ball", true, surface))
        sphere->SetRadius(kBallRadius);
    if (auto* puck = ColliderSet<Engine::CylinderCollider>(colliders, "Puck", false, surface)) {
        puck->SetRadius(kPuckRadius);
        puck->SetHeight(kPuckHeight);
    }
    if (auto* football =
            ColliderSet<Engine::CapsuleCollider>(colliders, "AmericanFootball", false, surface)) {
        football->SetRadius(kFootballRadius);
        football->SetHeight(kFootballLength);
        football->SetDirection(2);
    }
}

GameObject* FindBall(GameObject* participant) {
    if (auto* ball = participant->GetComponentInChildren<IBall>(true)) return ball->gameObject();
    return participant;
}

}  // namespace

SkinPlayer SkinLook(int playerId) {
    if (SkinManager* skins = SkinManager::Instance()) return skins->GetSkinInfo(playerId);
    SkinPlayer none;
    none.id = playerId;
    return none;
}

void DecorateParticipant(GameObject* participant) {
    if (!participant) return;
    // Awake of what is added here reads the values set below, also outside a template build.
    Engine::World::BuildScope scope;
    GameObject* ballObject = FindBall(participant);
    Transform* ball = ballObject->transform();
    Transform* root = ball->parent();
    if (!root) {
        Engine::Debug::LogError("DecorateParticipant: the ball object \"" + ballObject->name +
                                "\" must sit under the participant's root");
        return;
    }

    // The models, below the ball object: 0 flat-textured, 1 sphere-textured, 2 puck,
    // 3 American football.
    const float r = kBallRadius / kModelScale;
    std::vector<Engine::Ref<GameObject>> models = {
        Model(kFlatBallModel, ball, FlatSphere(r), Lit(Color::white(), 0.8f), false),
        Model(kSphereBallModel, ball, Mesh::CreateSphere(r, 24, 16), Lit(Color::white(), 0.8f),
              true),
        Model(kPuckModel, ball,
              Mesh::CreateCylinder(kPuckRadius / kModelScale, kPuckHeight / kModelScale, 24),
              Lit(Color(0.06f, 0.06f, 0.07f), 0.35f), false),
        Model(kFootballModel, ball,
              Mesh::CreateCapsule(kFootballRadius / kModelScale, kFootballLength / kModelScale, 20,
                                  8),
              Lit(Color::white(), 0.25f, FootballTexture()), false)};
    models[3]->transform()->SetLocalEulerAngles({90, 0, 0});
    AddColliders(ball);

    // The bowler, the root's second child, standing to the left of the ball.
    BowlerModel bowler = BuildBowler(kFigure, root);
    Transform* figure = bowler.figure->transform();
    figure->SetSiblingIndex(1);
    figure->SetPosition(ball->position() - Vector3{kBesideBall, 0, 0});
    auto* character = ballObject->AddComponent<Character>();
    character->characters = {{bowler.figure, bowler.hand, bowler.anim, bowler.animator}};
    auto seeThrough = std::make_shared<Engine::Material>("Standard");
    seeThrough->SetFloat("_Smoothness", 0.2f);
    character->characterTransparentMaterial = seeThrough;
    character->animationTimeRangeValue = kThrowTimeRange;
    character->animationPositionRangeValue = kFingerTravelRange;
    character->nameLabel = bowler.nameLabel;
    character->skinSource = SkinLook;

    GameObject* follow = GameObject::Create(kBallFollowEffects);
    follow->transform()->SetParent(root, false);
    follow->transform()->SetLocalPosition(ball->localPosition());
    GameObject* landing = BuildLandingParticles(root);

    auto* visuals = ballObject->AddComponent<BallVisuals>();
    visuals->ballModels = std::move(models);
    visuals->ballFollowEffects = follow;
    visuals->landingParticles = landing;
    visuals->textureSource = [](const std::string& name) -> std::shared_ptr<Engine::Texture> {
        return ItemTexture(name);
    };
}

}  // namespace Content::Visuals
