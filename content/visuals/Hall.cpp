// The hall around the lanes: what the camera sees beyond and between them. Seen only, no
// colliders, so the lanes' physics and the floor rays under the ball never meet it. Lanes
// stand 8 apart along +x from the origin (nine for a league match), each from its approach
// at z -6 to its pit's cushion at z 84.5, walls down to y -1.6.
#include <string>

#include "content/visuals/VisualsContent.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/round/scenery/PlanarReflection.h"

namespace Content::Visuals {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

// Far enough on every side that no shot of the lanes or the podium sees its edge.
constexpr float kLeft = -120, kRight = 190, kBack = -120, kFront = 260;
constexpr float kDeepFloor = -1.65f;  // under the pits and the lanes' walls
constexpr float kApproachEnd = -6;    // where the first lane block starts
constexpr float kFirstLaneEdge = -3.8f;
constexpr float kBackWallZ = 92;
constexpr float kBackWallHeight = 40;

// Mid-tone and cool, so it reads as the hall under the light and in the shade, never as the
// lanes' wood or the camera's clear colour.
constexpr Color kCarpet{0.36f, 0.33f, 0.42f, 1};
constexpr Color kDeck{0.46f, 0.44f, 0.5f, 1};
constexpr Color kBackWall{0.5f, 0.52f, 0.62f, 1};

void Slab(const std::string& name, Transform* parent, Vector3 min, Vector3 max, Color colour) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition((min + max) * 0.5f);
    go->AddComponent<Engine::MeshFilter>()->sharedMesh = Engine::Mesh::CreateBox(max - min);
    auto material = std::make_shared<Engine::Material>("Standard");
    material->SetColor(colour);
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
}

// Shows the hall while the match's HUD is up: the menus keep the open backdrop they are
// composed on.
class HallWithHud : public Engine::Component {
public:
    Engine::Ref<GameObject> hud;
    Engine::Ref<GameObject> geometry;
    void LateUpdate() override {
        const bool shown = hud && hud->activeInHierarchy();
        if (geometry && geometry->activeSelf() != shown) geometry->SetActive(shown);
    }
};

}  // namespace

GameObject* BuildHall(GameObject* hud) {
    GameObject* hall = GameObject::Create("Hall");
    GameObject* geometry = GameObject::Create("Geometry");
    geometry->transform()->SetParent(hall->transform(), false);
    auto* toggle = hall->AddComponent<HallWithHud>();
    toggle->hud = hud;
    toggle->geometry = geometry;
    geometry->SetActive(hud && hud->activeInHierarchy());
    Transform* t = geometry->transform();
    // The floor every gap between lanes and every pit looks down onto.
    Slab("Floor", t, {kLeft, kDeepFloor - 1, kBack}, {kRight, kDeepFloor, kFront}, kCarpet);
    // Level with the lanes behind their approaches, and beside the first lane, where the menu
    // bowlers stand.
    Slab("ApproachDeck", t, {kLeft, -1, kBack}, {kRight, 0, kApproachEnd}, kDeck);
    Slab("SideDeck", t, {kLeft, -1, kApproachEnd}, {kFirstLaneEdge, 0, kBackWallZ}, kDeck);
    // Behind the pits, up past every shot's view.
    Slab("BackWall", t, {kLeft, kDeepFloor - 1, kBackWallZ},
         {kRight, kBackWallHeight, kBackWallZ + 1}, kBackWall);
    // A lane's mirror is drawn by a camera below the floor: seen from there the floors would
    // hide everything it mirrors.
    const int unreflected = Engine::LayerMask::NameToLayer(PlanarReflection::kUnreflectedLayerName);
    if (unreflected >= 0)
        for (const char* floor : {"Floor", "ApproachDeck", "SideDeck"})
            t->Find(floor)->gameObject()->layer = unreflected;
    return hall;
}

}  // namespace Content::Visuals
