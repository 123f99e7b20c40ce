#pragma once

#include "engine/storage/Record.h"

// The strength of a simulated opponent, drawn at its creation; High opponents may get
// additional pins.
enum class PlayerGameTier { Low = 0, Medium = 1, High = 2 };
ENGINE_ENUM(PlayerGameTier, Low, Medium, High)
