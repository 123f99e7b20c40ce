#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
class ThrowBar;

namespace Content::Leagues {

constexpr const char* kMenuCar = "MenuCar";

// The car templates of the backdrop. Call it once at start-up.
void RegisterBackdropContent();

// The menu's moving backdrop, seen behind the menu bowler: a road of tiles flowing towards
// the camera with cars on its two lanes. Hidden when a match starts (the round's menuMap).
Engine::GameObject* BuildMenuBackdrop();

// The HUD's throw bar, hidden: a cursor over an arc with its zones and rating notices.
ThrowBar* BuildThrowBar(Engine::Transform* hud);

// The hub's reflection camera, off until a mirroring floor takes it.
Engine::GameObject* BuildReflectionCamera();

}  // namespace Content::Leagues
