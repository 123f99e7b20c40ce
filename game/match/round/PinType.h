#pragma once

#include "engine/storage/Record.h"

// What a map's rack is made of.
enum class PinType { Pin = 0, Can = 1, PoolBall = 2, None = 3 };
ENGINE_ENUM(PinType, Pin, Can, PoolBall, None)
