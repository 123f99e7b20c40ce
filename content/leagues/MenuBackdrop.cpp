/*
 * Assembles three independent object trees in code and hands their roots to the caller: a
 * scrolling road for the menu, a throw bar for the HUD and a camera for floor reflections. The
 * road and its cars are made of single-coloured boxes from one helper, while the bar uses the
 * shared menu widgets. Nothing here runs per frame; the builders set fields on components such as
 * EndlessBackground and ThrowBar, which hold the behaviour. The backdrop names its cars by
 * template key only, so the registration has to come before the first car is spawned.
 */
#include "content/leagues/MenuBackdrop.h"

#include <memory>
#include <string>

#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/match/ball/ThrowInputUI.h"
#include "game/match/round/ThrowBar.h"
#include "game/match/round/scenery/EndlessBackground.h"
#include "game/match/round/scenery/MaterialRandomColor.h"
#include "game/match/round/scenery/PlanarReflection.h"
#include "game/match/round/scenery/Shake.h"

namespace Content::Leagues {

using namespace Content::Menu::Widgets;
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Engine::UI::RectTransform;

namespace {

// The road runs along z beside the hall, behind the menu bowler as the menu camera sees it.
constexpr float kRoadX = -7;
constexpr float kRoadY = -0.6f;
constexpr float kTileLength = 30;
constexpr float kRoadWidth = 9;
constexpr int kTiles = 5;
constexpr float kFirstTileZ = 5;
constexpr float kRoadSpeed = 9;
constexpr float kRecycleZ = -25;  // a tile's far edge is then behind the camera
// Lane centres lie at x -7 - 2.2 = -9.2 and -7 + 2.2 = -4.8, inside a road that spans -11.5 to
// -2.5.
constexpr float kLaneOffset = 2.2f;

constexpr Color kAsphalt{0.22f, 0.23f, 0.27f, 1};
constexpr Color kVerge{0.3f, 0.55f, 0.3f, 1};
constexpr Color kMarking{0.95f, 0.92f, 0.8f, 1};
constexpr Color kGlass{0.15f, 0.2f, 0.3f, 1};

// The size goes into the mesh and not into the transform's scale, so children hung under a block
// keep plain units. Each block gets a material of its own, so recolouring one leaves the others
// alone.
GameObject* Block(const std::string& name, Transform* parent, Vector3 at, Vector3 size, Color c) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<Engine::MeshFilter>()->sharedMesh = Engine::Mesh::CreateBox(size);
    auto material = std::make_shared<Engine::Material>("Standard");
    material->SetColor(c);
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// Tiles stand one length apart, centre to centre: indexes 0 to 4 give z 5, 35, 65, 95 and 125, so
// their edges meet.
Transform* RoadTile(int index, Transform* parent) {
    GameObject* tile =
        Block("Tile" + std::to_string(index + 1), parent,
              {kRoadX, kRoadY, kFirstTileZ + kTileLength * static_cast<float>(index)},
              {kRoadWidth, 0.2f, kTileLength}, kAsphalt);
    // Child 0: where the next tile joins.
    GameObject* join = GameObject::Create("Join");
    // The join has to be attached before the verges and markings to be child 0. At 30 along z it
    // marks the next tile's centre, not the shared edge.
    join->transform()->SetParent(tile->transform(), false);
    join->transform()->SetLocalPosition({0, 0, kTileLength});
    for (int side : {-1, 1})
        Block(side < 0 ? "VergeLeft" : "VergeRight", tile->transform(),
              {side * (kRoadWidth / 2 + 3), -0.05f, 0}, {6, 0.2f, kTileLength}, kVerge);
    // Dashes sit at z -10, 0 and 10, so the spacing of 10 carries on across the seam to the next
    // tile. At y 0.11 a dash rests on the tile's top face at 0.1.
    for (int dash = 0; dash < 3; ++dash)
        Block("Marking" + std::to_string(dash + 1), tile->transform(),
              {0, 0.11f, -kTileLength / 2 + 5 + 10.0f * static_cast<float>(dash)},
              {0.25f, 0.02f, 4}, kMarking);
    return tile->transform();
}

// The car's origin is at ground level: the body spans 0.1 to 0.8 and the cabin starts at 0.775,
// sunk in slightly so that no gap shows. Only the body carries MaterialRandomColor.
GameObject* BuildCar() {
    GameObject* car = GameObject::Create(kMenuCar);
    GameObject* body =
        Block("Body", car->transform(), {0, 0.45f, 0}, {1.8f, 0.7f, 4}, Color::white());
    body->AddComponent<MaterialRandomColor>();
    Block("Cabin", car->transform(), {0, 1.05f, -0.3f}, {1.5f, 0.55f, 2}, kGlass);
    return car;
}

}  // namespace

void RegisterBackdropContent() {
    Engine::Templates::Register(kMenuCar, BuildCar);
}

GameObject* BuildMenuBackdrop() {
    GameObject* root = GameObject::Create("MenuMap");
    auto* backdrop = root->AddComponent<EndlessBackground>();
    for (int i = 0; i < kTiles; ++i)
        backdrop->backgroundTiles.push_back(RoadTile(i, root->transform()));
    backdrop->speed = kRoadSpeed;
    backdrop->endPosition = kRecycleZ;
    backdrop->cars = {{kMenuCar}};
    // The left lane's cars overtake; the right lane's crawl.
    backdrop->carSpeed = {5, 1};
    backdrop->spawnRate = {1, 2};
    // The two arrays pair up by index: one point in the left lane, two in the right. Their height
    // of -0.5 is the tiles' top face, where a car's origin belongs.
    const float laneXs[3] = {kRoadX - kLaneOffset, kRoadX + kLaneOffset, kRoadX + kLaneOffset};
    const float laneZs[3] = {4, 8, 20};
    for (int i = 0; i < 3; ++i) {
        GameObject* point = GameObject::Create("CarSpawn" + std::to_string(i + 1));
        point->transform()->SetParent(root->transform(), false);
        point->transform()->SetLocalPosition({laneXs[i], kRoadY + 0.1f, laneZs[i]});
        backdrop->carSpawnPoints.push_back(point->transform());
    }
    return root;
}

ThrowBar* BuildThrowBar(Transform* hud) {
    RectTransform* root = Holder("ThrowBar", hud, {900, 420}, {0, -420});
    auto* throwBar = root->gameObject()->AddComponent<ThrowBar>();
    root->gameObject()->AddComponent<ThrowInputUI>();

    RectTransform* bar = Box("Bar", root->transform(), {860, 120}, {0, 0}, kPanelDark,
                             Content::Menu::kRoundedSprite);
    bar->gameObject()->AddComponent<Shake>();
    throwBar->bar = bar->gameObject();
    Transform* b = bar->transform();
    // The zones from the outside in: miss, great, perfect.
    auto highlight = [b](const std::string& name, float width, Color c) {
        RectTransform* zone = Box(name, b, {width, 100}, {0, 0}, c, Content::Menu::kRoundedSprite);
        zone->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
        return zone->gameObject();
    };
    // Zones and highlights are stacked by creation order, the narrower over the wider. The great
    // zone therefore shows only from 22 to 120 units either side of the middle.
    throwBar->defaultHighlight = Hidden(highlight("DefaultHighlight", 840, kBadge));
    Box("GreatZone", b, {240, 100}, {0, 0}, Color(0.2f, 0.45f, 0.95f, 1),
        Content::Menu::kRoundedSprite);
    throwBar->greatHighlight = Hidden(highlight("GreatHighlight", 240, Color(0.45f, 0.7f, 1, 1)));
    Box("PerfectZone", b, {44, 100}, {0, 0}, kGreen, Content::Menu::kRoundedSprite);
    throwBar->perfectHighlight = Hidden(highlight("PerfectHighlight", 44, Color(0.6f, 1, 0.6f, 1)));
    // The cursor turns about the bar's foot.
    RectTransform* pivot = Holder("CursorPivot", b, {10, 10}, {0, -160});
    // The cursor stands 160 above a pivot that is 160 below the bar's centre, so unturned it is
    // centred on the bar.
    throwBar->cursor = pivot->transform();
    Box("Cursor", pivot->transform(), {14, 260}, {0, 160}, Color::white(),
        Content::Menu::kRoundedSprite);
    // Only the bar is switched off. The root stays active, because the input component and the
    // notices hang on it and not on the bar.
    bar->gameObject()->SetActive(false);

    auto notice = [&](const std::string& name, const std::string& text, Color c, float y) {
        RectTransform* n =
            Box(name, root->transform(), {520, 110}, {0, y}, c, Content::Menu::kRoundedSprite);
        Text("Text", n->transform(), text, 60, true);
        return Hidden(n->gameObject());
    };
    // The three ratings share one place, so they suit being shown one at a time. The hook notice
    // is 120 higher, which clears their height of 110.
    throwBar->perfectNotif = notice("PerfectNotif", "PERFECT!", kGreen, 200);
    throwBar->greatNotif = notice("GreatNotif", "GREAT!", Color(0.2f, 0.45f, 0.95f, 1), 200);
    throwBar->missNotif = notice("MissNotif", "MISS", kBadge, 200);
    throwBar->hookNotif = notice("HookNotif", "HOOK!", kAccent, 320);
    return throwBar;
}

GameObject* BuildReflectionCamera() {
    GameObject* go = GameObject::Create("ReflectionCamera");
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->depth = -1;
    // Mirrored, the sky lies below the floor: a darker blue reads as a polished surface.
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.12f, 0.16f, 0.3f, 1);
    // Seen from below the floor it mirrors, the floor would hide the whole scene.
    const int unreflected = Engine::LayerMask::NameToLayer(PlanarReflection::kUnreflectedLayerName);
    // A negative index means there is no such layer; the mask then stays as it is, since shifting
    // by a negative count is undefined. For layer 3 the mask would be ~8, everything but bit 3.
    if (unreflected >= 0) camera->cullingMask.value = ~(1 << unreflected);
    go->SetActive(false);
    return go;
}

}  // namespace Content::Leagues
