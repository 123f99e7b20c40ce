#pragma once

#include "engine/storage/Record.h"

// Where the local player stands in a match: the ball follows it (it plays only while
// Playing).
enum class PlayerState {
    Lobby = 0,
    Idle = 1,
    Playing = 2,
    Spectating = 3,
    Failed = 4,
    Finished = 5
};
ENGINE_ENUM(PlayerState, Lobby, Idle, Playing, Spectating, Failed, Finished)
