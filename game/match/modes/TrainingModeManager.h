#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/match/round/MapPack.h"

class CameraMovement;
class GameUIManager;
class IBall;
class ILaneDriver;
class Multiplayer;
class Player;

// A practice game from the menu: the local player alone on one lane, frame after frame of a
// phase without end, with the score panel counting. No matchmaking screen, no opponent, no
// turn timer and nothing reported to the SDK; the player leaves through the menu's scene
// reload, by the menu-return button shown with the lane. The 0.5 s step is a delayed call filed
// under this object. Main thread only.
class TrainingModeManager : public Engine::Component {
public:
    static constexpr float kTransitionDelay = 0.5f;  // the wipe covers the screen by then
    static constexpr float kCameraDuration = 0.75f;
    static constexpr int kEndlessPhase = -1;

    // ---- authored ----
    Engine::Template lanePrefab;
    Engine::Ref<Multiplayer> multiplayer;
    std::shared_ptr<const MapPack> mapPack;
    Engine::Ref<GameUIManager> uiManager;
    Engine::Ref<Engine::GameObject> menuMap;  // may be unset
    Engine::Ref<Engine::GameObject> trainingModeButton;
    // The HUD's way back to the menu (bound to the hub's menu reload), shown with the lane.
    Engine::Ref<Engine::GameObject> menuReturnButton;
    Engine::Ref<CameraMovement> cameraMovement;  // the hub's when unset

    // ---- state ----
    Engine::Ref<ILaneDriver> lane;
    Engine::Ref<Engine::GameObject> laneObject;
    Engine::Ref<IBall> ball;
    Engine::Ref<Player> player;

    void Start() override;

    // The menu button's action.
    void TransitionToGame();

private:
    void StartPractice();
    CameraMovement* Camera();

    bool started_ = false;
};
