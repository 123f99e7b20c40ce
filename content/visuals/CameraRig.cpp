// The camera rig's authored shots. The lane they are set for stands at the origin and runs
// along +z: the ball waits at (0, 0.5, 0) with the bowler to its left, the head pin stands at
// z 70, lanes are 8 apart along +x (nine of them for a league match), the podium stands on
// the first lane's deck at z 67 in front of its rack, its winners facing back up the lane.
#include <string>

#include "content/visuals/VisualsContent.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/match/round/CameraMovement.h"

namespace Content::Visuals {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Engine::Tweening::Ease;

namespace {

constexpr float kNearPlane = 0.1f;

struct Shot {
    TargetPreset preset;
    Vector3 position;
    Vector3 lookAt;
    Ease ease;
};

const Shot kShots[] = {
    {TargetPreset::Loading, {0, 15, -20}, {0, 0, 30}, Ease::OutCubic},
    {TargetPreset::Idle, {0.6f, 4.2f, -7.5f}, {0, 1, 14}, Ease::OutCubic},
    {TargetPreset::IdleOpponent, {0, 5, -9}, {0, 1, 14}, Ease::OutCubic},
    {TargetPreset::IdleZoomed, {0.4f, 3, -4.5f}, {0, 0.8f, 12}, Ease::OutCubic},
    // Close over the end of the lane: the rack fills half the width.
    {TargetPreset::AlleyEnd, {0, 4.5f, 57}, {0, 0.8f, 72}, Ease::OutCubic},
    // Inside the first lane's kickbacks, which would hide the podium from beside them.
    {TargetPreset::RoundEnd, {0, 3.6f, 59}, {0, 1.9f, 67}, Ease::InOutSine},
    {TargetPreset::RoundEndLoser, {1.5f, 2.8f, 60}, {0, 1.5f, 66}, Ease::InOutSine},
    // The menus look at the player's two menu bowlers, which stand beside the first lane
    // facing back up it, into the hall's light (the home one at (-5, 0, -3), the gallery
    // one at (-10, 0, -3)): the whole figure between the menu's panels and its play button.
    {TargetPreset::MainMenu, {-3.7f, 2.4f, -10.6f}, {-5, 2.3f, -3}, Ease::InOutSine},
    {TargetPreset::InventoryMenu, {-8.7f, 2.4f, -10.6f}, {-10, 2.3f, -3}, Ease::InOutSine},
    {TargetPreset::LargeAlleyEnd, {0, 12, 45}, {0, 0, 72}, Ease::OutCubic},
    {TargetPreset::GameStartTransition, {0, 25, -25}, {0, 0, 30}, Ease::InOutCubic},
    // Closer, the bowler high on the screen above character creation's choices.
    {TargetPreset::CharacterCreation, {-4.2f, 1.0f, -8.6f}, {-5, 0.1f, -3}, Ease::InOutSine},
    {TargetPreset::LootboxOpening, {0, 3, -10}, {0, 2, 0}, Ease::InOutSine},
};

// Offsets from the rolling ball: behind it, in line or a little to the right, away from the
// bowler (who stands to its left), and high enough that the camera passes well over the
// bowler's head as it catches up with the ball.
const Vector3 kFollowOffsets[] = {{0, 4.8f, -7.5f}, {1.2f, 5.2f, -8.5f}, {0.6f, 4.6f, -7}};

struct Travel {
    Vector3 from, fromLook, to, toLook;
};
// Slow moves high over the nine lanes (x 0 to 64) and along them, while the players gather:
// the hall from above, never down between the lanes' walls.
const Travel kTravels[] = {
    {{-12, 16, -8}, {24, 0, 40}, {12, 16, -8}, {40, 0, 40}},
    {{76, 14, 18}, {40, 0, 60}, {52, 14, 22}, {16, 0, 60}},
    {{32, 24, -16}, {32, 0, 40}, {32, 20, 16}, {32, 0, 72}},
    {{-8, 9, 50}, {32, 0, 72}, {72, 9, 50}, {32, 0, 72}},
};
// Around the podium, inside the first lane's kickbacks (x within 3.5 from z 64 on), so
// nothing stands between the camera and the three places.
const Travel kPodiumTravels[] = {
    {{-2.8f, 2.8f, 60}, {0, 1.8f, 67}, {2.8f, 2.8f, 60}, {0, 1.8f, 67}},
    {{0, 5, 56}, {0, 1.6f, 67}, {0, 3.2f, 60.5f}, {0, 1.9f, 67}},
    {{2.2f, 2.2f, 60.5f}, {0, 2, 67}, {-2.2f, 2.2f, 60.5f}, {0, 2, 67}},
};

Transform* Place(const std::string& name, Transform* parent, Vector3 at, Vector3 lookAt) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetPositionAndRotation(at, Quaternion::LookRotation(lookAt - at));
    return go->transform();
}

}  // namespace

void BuildCameraRig(CameraMovement* rig) {
    if (!rig) return;
    // The follow closes this share of the gap per second. At 1 the camera trails a ball
    // rolling at 8-10 units/s by that much again; at 3 it keeps about three units behind.
    rig->movementSpeed = 3;
    // The follow passes low over falling pins and the pit's edge: a close near plane keeps
    // them whole.
    if (auto* view = rig->GetComponent<Engine::Camera>()) view->nearClipPlane = kNearPlane;
    Transform* root = GameObject::Create("CameraShots")->transform();
    rig->cameraPositionMap.clear();
    for (const Shot& shot : kShots)
        rig->cameraPositionMap.push_back(
            {shot.preset,
             Place(Engine::EnumToString(shot.preset), root, shot.position, shot.lookAt),
             shot.ease});
    rig->ballFollowPositions.clear();
    int n = 0;
    for (const Vector3& offset : kFollowOffsets) {
        // Looking down the lane at the ball from the offset.
        rig->ballFollowPositions.emplace_back(
            Place("BallFollow" + std::to_string(++n), root, offset,
                  offset + Vector3{-offset.x * 0.02f, -offset.y, 14}));
    }
    const auto travels = [root](const Travel* list, int count, const std::string& prefix) {
        std::vector<TravellingPreset> out;
        for (int i = 0; i < count; ++i) {
            const Travel& t = list[i];
            const std::string name = prefix + std::to_string(i + 1);
            out.push_back({Place(name + "Start", root, t.from, t.fromLook),
                           Place(name + "End", root, t.to, t.toLook)});
        }
        return out;
    };
    rig->travellingPresets = travels(kTravels, static_cast<int>(std::size(kTravels)), "Travel");
    rig->podiumTravellingPresets =
        travels(kPodiumTravels, static_cast<int>(std::size(kPodiumTravels)), "PodiumTravel");
}

}  // namespace Content::Visuals
