/*
 * Gives the tween kinds fixed integer values and passes the same names to the engine's enum macro.
 */
#pragma once

#include "engine/storage/Record.h"

// The tween an Animate component plays (designer data stores the integers).
enum class AnimationType {
    // Stored data refers to these numbers, so renumbering would turn an existing entry into
    // another tween; 21 is the next free value.
    None = 0,
    MoveX = 1,
    MoveY = 2,
    RotateY = 3,
    RotateClockwise = 4,
    RotateCounterClockwise = 5,
    ButtonAnimation = 6,
    MoveYWithPause = 7,
    RotateClockwiseUp = 8,
    RotateCounterClockwiseUp = 9,
    MoveXReset = 10,
    MoveYLoop = 11,
    MoveXAndFadeLoopUI = 12,
    MoveYLoopRect = 13,
    MoveXLoop = 14,
    RotateZLoop = 15,
    RotateX = 16,
    RotateXYoyo = 17,
    MoveZ = 18,
    JumpingText = 19,
    Move = 20
};
// The names are repeated here by hand, so a new enumerator has to be added to both lists.
ENGINE_ENUM(AnimationType, None, MoveX, MoveY, RotateY, RotateClockwise, RotateCounterClockwise,
            ButtonAnimation, MoveYWithPause, RotateClockwiseUp, RotateCounterClockwiseUp,
            MoveXReset, MoveYLoop, MoveXAndFadeLoopUI, MoveYLoopRect, MoveXLoop, RotateZLoop,
            RotateX, RotateXYoyo, MoveZ, JumpingText, Move)
