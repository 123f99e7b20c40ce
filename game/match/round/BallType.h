#pragma once

#include "engine/storage/Record.h"

// The kind of ball thrown on a map pack's maps.
enum class BallType { Ball = 0, Puck = 1, AmericanFootball = 2, Character = 3 };
ENGINE_ENUM(BallType, Ball, Puck, AmericanFootball, Character)
