#include "content/tutorial/TutorialContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/lane/LaneBuilders.h"
#include "content/lane/LaneContent.h"
#include "content/lane/LaneGeometry.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/match/lane/TutorialTrigger.h"
#include "game/match/modes/LeagueAssets.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/PinType.h"
#include "game/match/round/TutorialManager.h"
#include "game/shell/GameUIManager.h"

namespace Content::Tutorial {

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::GameObject;
using Engine::Keyframe;
using Engine::Transform;
using Engine::Vector3;
using Engine::UI::RectTransform;
using G = Content::Lane::LaneGeometry;

const Color kGateColour{0.2f, 0.9f, 0.45f, 1};
const Color kPadColour{0.2f, 0.9f, 0.45f, 0.6f};
constexpr const char* kHandSprite = "Tutorial/Hand";

// The gates of each step, over the lesson's lane (lane coordinates: x across, z along).
// Step 1 is the sideways slide: a pad beside the ball, within its slide to the right
// (2.5 at most). Step 2 is the throw: two arches the whole lane wide, so that one throw
// anywhere down the lane passes both. Step 3 is the aimed throw: one narrow arch to the
// right, which a ball rolled from the middle misses.
struct GateShape {
    Vector3 center;
    Vector3 size;
    bool pad = false;  // a mark on the floor instead of an arch
};
const std::vector<std::vector<GateShape>>& StepGates() {
    static const std::vector<std::vector<GateShape>> steps = {
        {{{1.8f, 0.75f, G::kSpawnZ}, {0.8f, 1.5f, 1.6f}, true}},
        {{{0, 1.0f, 20}, {2 * G::kOuterEdge, 3.0f, 0.6f}},
         {{0, 1.0f, 40}, {2 * G::kOuterEdge, 3.0f, 0.6f}}},
        {{{1.5f, 1.0f, 35}, {1.2f, 2.0f, 0.6f}}},
    };
    return steps;
}
// Passes needed per step: one slide, one throw through both arches, one aimed throw.
const std::vector<int> kStepGateCounts = {1, 2, 1};

void Look(const std::string& name, Transform* parent, Vector3 center, Vector3 size, Color colour) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(center);
    go->AddComponent<Engine::MeshFilter>()->sharedMesh = Engine::Mesh::CreateBox(size);
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
        Content::Lane::LaneBuilders::Paint(colour));
}

void BuildGate(const std::string& name, Transform* step, const GateShape& shape,
               TutorialManager* tutorial) {
    GameObject* gate = GameObject::Create(name);
    gate->transform()->SetParent(step, false);
    gate->transform()->SetLocalPosition(shape.center);
    auto* box = gate->AddComponent<Engine::BoxCollider>();
    box->SetSize(shape.size);
    box->SetIsTrigger(true);
    gate->AddComponent<TutorialTrigger>()->tutorialManager = tutorial;

    Transform* at = gate->transform();
    const Vector3 s = shape.size;
    const float floor = -shape.center.y;
    if (shape.pad) {
        Look("Pad", at, {0, floor + 0.01f, 0}, {s.x, 0.02f, s.z}, kPadColour);
        return;
    }
    // An arch: two posts at the gate's sides and a bar over them.
    constexpr float kPost = 0.15f;
    const float top = floor + s.y + kPost;
    for (int side = -1; side <= 1; side += 2)
        Look(side < 0 ? "PostLeft" : "PostRight", at,
             {side * (s.x / 2 + kPost / 2), (floor + top) / 2, 0}, {kPost, top - floor, kPost},
             kGateColour);
    Look("Bar", at, {0, top - kPost / 2, 0}, {s.x + 2 * kPost, kPost, kPost}, kGateColour);
}

// The hand's clips move the finger (child "Finger") over the holder, in canvas pixels: the
// holder stands where the bowler's hand is on screen.
std::shared_ptr<AnimationClip> HandClip(const std::string& name, std::vector<Keyframe> xs,
                                        std::vector<Keyframe> ys) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->wrapMode = Engine::WrapMode::Loop;
    clip->SetCurve("Finger", "localPosition.x", AnimationCurve(std::move(xs)));
    clip->SetCurve("Finger", "localPosition.y", AnimationCurve(std::move(ys)));
    return clip;
}

Engine::Animation* BuildHand(Transform* uiRoot, GameUIManager* ui) {
    RectTransform* holder = RectTransform::Create(kHandObject, uiRoot);
    holder->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    holder->SetSizeDelta({0, 0});
    holder->SetAnchoredPosition({0, -620});
    // A pointing hand whose fingertip is the point the clips move.
    RectTransform* finger = RectTransform::Create("Finger", holder->transform());
    finger->SetSizeDelta({200, 200});
    finger->SetPivot({0.42f, 0.95f});
    auto* hand = finger->gameObject()->AddComponent<Engine::UI::Image>();
    hand->sprite = kHandSprite;
    hand->raycastTarget = false;

    auto* anim = holder->gameObject()->AddComponent<Engine::Animation>();
    anim->playAutomatically = false;
    // To the right and back: the ball follows the finger sideways.
    anim->AddClip(HandClip(TutorialManager::HandClipName(0),
                           {{0, 0}, {0.9f, 280}, {1.3f, 280}, {1.6f, 0}}, {{0, 0}, {1.6f, 0}}),
                  TutorialManager::HandClipName(0));
    // Straight up, quickly, then back down to the ball.
    anim->AddClip(HandClip(TutorialManager::HandClipName(1), {{0, 0}, {1.4f, 0}},
                           {{0, 0}, {0.3f, 0}, {0.65f, 520}, {1.1f, 520}, {1.4f, 0}}),
                  TutorialManager::HandClipName(1));
    // Sideways to aim, then up.
    anim->AddClip(
        HandClip(TutorialManager::HandClipName(2), {{0, 0}, {0.8f, 240}, {1.9f, 240}, {2.2f, 0}},
                 {{0, 0}, {1.0f, 0}, {1.35f, 520}, {1.9f, 520}, {2.2f, 0}}),
        TutorialManager::HandClipName(2));
    holder->gameObject()->SetActive(false);

    // Below the loading wipe, which covers the lesson's start.
    if (ui && ui->loadingScreen && ui->loadingScreen->transform()->parent() == uiRoot)
        holder->transform()->SetSiblingIndex(ui->loadingScreen->transform()->GetSiblingIndex());
    return anim;
}

}  // namespace

void RegisterTutorialContent() {
    using Shape = Content::Lane::LaneBuilders::MapShape;
    const Shape shape{.name = kTutorialMap, .pinType = static_cast<int>(PinType::Pin)};
    Engine::Templates::Register(kTutorialMap,
                                [shape] { return Content::Lane::LaneBuilders::BuildMap(shape); });
}

TutorialManager* BuildTutorial(GameUIManager* ui, Transform* uiRoot, Multiplayer* multiplayer) {
    GameObject* root = GameObject::Create("TutorialManager");
    auto* tutorial = root->AddComponent<TutorialManager>();
    const auto& steps = StepGates();
    for (size_t i = 0; i < steps.size(); ++i) {
        GameObject* step = GameObject::Create("TutorialStep" + std::to_string(i + 1));
        step->transform()->SetParent(root->transform(), false);
        for (size_t g = 0; g < steps[i].size(); ++g)
            BuildGate(steps[i].size() == 1 ? "Gate" : "Gate" + std::to_string(g + 1),
                      step->transform(), steps[i][g], tutorial);
        step->SetActive(false);
        tutorial->tutorialSteps.emplace_back(step);
    }
    tutorial->stepGateCounts = kStepGateCounts;
    tutorial->lanePrefab = {Content::Lane::kLaneTemplate};
    tutorial->multiplayer = multiplayer;
    tutorial->mapPack = LeagueAssets::Default()->FindMapPack(kTutorialMapPack);
    if (!tutorial->mapPack)
        Engine::Debug::LogError(std::string("Tutorial: no map pack \"") + kTutorialMapPack + "\"");
    tutorial->uiManager = ui;
    if (uiRoot) tutorial->anim = BuildHand(uiRoot, ui);
    return tutorial;
}

}  // namespace Content::Tutorial
