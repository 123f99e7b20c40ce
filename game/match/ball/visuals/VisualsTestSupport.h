#pragma once

// What the visuals' tests share: a participant like the game's (a root, the ball object with
// its rigid body and collider sets, the bowler figure as the root's second child) built from
// plain primitives, with a probe bone whose x shows the pose's clip time. Included by the
// *Test.cpp files only.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/ui/Label.h"
#include "game/match/ball/visuals/BallVisuals.h"
#include "game/match/ball/visuals/Character.h"
#include "game/match/round/IBall.h"
#include "game/match/round/OnlinePlayer.h"

namespace VisualsTesting {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// A ball whose events the test raises.
class TestBall : public IBall {
public:
    void InitPlayer(const std::shared_ptr<OnlinePlayer>&) override {}
    void SetInteractable(bool) override {}
    void SetEnabled(bool, bool) override {}
    void Reset(float, bool) override {}
};

struct Participant {
    GameObject* root = nullptr;
    GameObject* ball = nullptr;
    TestBall* events = nullptr;
    Engine::Rigidbody* body = nullptr;
    GameObject* figure = nullptr;
    Transform* hand = nullptr;
    Transform* probe = nullptr;  // its x is the posed clip's time
    Engine::Animation* anim = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::UI::Label* label = nullptr;
    GameObject* models[4] = {};
    Character* character = nullptr;
    BallVisuals* visuals = nullptr;

    Transform* Part(const std::string& path) const { return figure->transform()->Find(path); }
    Engine::Renderer* RendererOf(const std::string& path) const {
        Transform* t = Part(path);
        return t ? t->gameObject()->GetComponent<Engine::Renderer>() : nullptr;
    }
};

inline GameObject* Child(const std::string& name, Transform* parent, Vector3 at = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// A clip moving the probe's x from `from` at time 0 to `from` + 1 at time 1.
inline std::shared_ptr<Engine::AnimationClip> ProbeClip(const std::string& name, float from) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetCurve("Probe", "localPosition.x",
                   Engine::AnimationCurve::Linear(0, from, 1, from + 1));
    return clip;
}

// Root at the origin; the ball object at (0, 0.5, 0) with a second, unused figure; the used
// figure 0.75 to the left of the ball with its hand 1.3 above the ground.
inline Participant BuildParticipant() {
    Engine::World::BuildScope scope;
    Participant p;
    p.root = GameObject::Create("Participant");
    p.ball = Child("Ball", p.root->transform(), {0, 0.5f, 0});
    p.ball->tag = "Ball";
    p.body = p.ball->AddComponent<Engine::Rigidbody>();
    p.body->SetIsKinematic(true);
    p.events = p.ball->AddComponent<TestBall>();
    GameObject* colliders = Child("Colliders", p.ball->transform());
    for (const char* set : {"Ball", "Puck", "AmericanFootball"}) {
        GameObject* c = Child(set, colliders->transform());
        c->AddComponent<Engine::SphereCollider>();
        c->SetActive(std::string(set) == "Ball");
    }
    const char* modelNames[] = {"Flat", "Sphere", "Puck", "Football"};
    for (int i = 0; i < 4; ++i) {
        p.models[i] = Engine::CreatePrimitive(Engine::PrimitiveType::Sphere, modelNames[i]);
        p.models[i]->transform()->SetParent(p.ball->transform(), false);
    }

    p.figure = Child("Figure", p.root->transform(), {-0.75f, 0.5f, 0});
    GameObject* rig = Child("Rig", p.figure->transform());
    p.probe = Child("Probe", rig->transform())->transform();
    p.anim = rig->AddComponent<Engine::Animation>();
    p.anim->playAutomatically = false;
    p.anim->AddClip(ProbeClip("ThrowModified", 0), "ThrowModified");
    p.anim->AddClip(ProbeClip("IdleModified", 10), "IdleModified");
    p.animator = rig->AddComponent<Engine::Animator>();
    p.hand = Child("Hand", rig->transform(), {0, 0.8f, 0})->transform();
    for (const char* part :
         {Character::kBody, Character::kMaleHair, Character::kShirt, Character::kBodySuit,
          Character::kShoes, Character::kHands, Character::kGloves, Character::kFingerTips}) {
        GameObject* go = Engine::CreatePrimitive(Engine::PrimitiveType::Cube, part);
        go->transform()->SetParent(p.figure->transform(), false);
    }
    Transform* at = p.figure->transform();
    for (const char* bone : {"mixamorig:Hips", "mixamorig:Spine", "mixamorig:Spine1",
                             "mixamorig:Spine2", "mixamorig:Neck", "mixamorig:Head"})
        at = Child(bone, at)->transform();
    Engine::CreatePrimitive(Engine::PrimitiveType::Cube, "hair_female_1")
        ->transform()
        ->SetParent(at, false);
    p.label = Child("NameLabel", p.figure->transform())->AddComponent<Engine::UI::Label>();
    GameObject* spare = Child("SpareFigure", p.root->transform());

    p.character = p.ball->AddComponent<Character>();
    p.character->characters = {{p.figure, p.hand, p.anim, nullptr},
                               {spare, nullptr, nullptr, nullptr}};
    p.character->animationTimeRangeValue = {0.2f, 0.8f};
    p.character->animationPositionRangeValue = {-0.1f, 0.1f};
    p.character->nameLabel = p.label;

    p.visuals = p.ball->AddComponent<BallVisuals>();
    for (int i = 0; i < 4; ++i) p.visuals->ballModels.emplace_back(p.models[i]);
    p.visuals->ballFollowEffects = Child("FollowEffects", p.root->transform());
    p.visuals->landingParticles = Child("Landing", p.root->transform());
    return p;
}

inline std::shared_ptr<OnlinePlayer> Player(int id, bool local, const std::string& name = "") {
    auto player = std::make_shared<OnlinePlayer>();
    player->id = id;
    player->isLocalPlayer = local;
    player->playerName = name;
    return player;
}

}  // namespace VisualsTesting
