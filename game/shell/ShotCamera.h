#pragma once

#include "engine/core/Component.h"
#include "engine/storage/Record.h"

// The named shots of the camera rig.
enum class TargetPreset {
    Loading = 0,
    Idle = 1,
    IdleOpponent = 2,
    IdleZoomed = 3,
    AlleyEnd = 4,
    RoundEnd = 5,
    RoundEndLoser = 6,
    MainMenu = 7,
    InventoryMenu = 8,
    LargeAlleyEnd = 9,
    GameStartTransition = 10,
    CharacterCreation = 11,
    LootboxOpening = 12
};
ENGINE_ENUM(TargetPreset, Loading, Idle, IdleOpponent, IdleZoomed, AlleyEnd, RoundEnd,
            RoundEndLoser, MainMenu, InventoryMenu, LargeAlleyEnd, GameStartTransition,
            CharacterCreation, LootboxOpening)

// What the menus and the loot bag ask of the scene's camera rig: a move to one of its shots.
// The rig itself (CameraMovement) lives with the round, above the shell.
class ShotCamera : public Engine::Component {
public:
    virtual void MoveToTarget(TargetPreset preset, float duration, bool laneDelta = false) = 0;
};
